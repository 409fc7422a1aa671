#pragma once
// ZUTower: a stationary enemy actor on one of the map's tower places. It
// takes as candidate the last detectable enemy within its reach in the
// battle's list of living actors, plays "attack" and fires a pooled weapon
// at the animation's "atk" event; the pause between shots runs on the
// "Delay_Relax" and "Delay_Attacking" timers. It acts only while the battle
// fights, takes damage by the ordinary rules and dies once, staying as a
// wreck until the battle is rebuilt.
//
// Template-set: the reach, the relax duration, the magic flag, the weapon
// index, the destroy sound, the ranged flag (read by the barrack only).
#include <string>

#include "battle/ZUBaseActor.h"
#include "battle/ZUPoolsScript.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "engine/Task.h"
#include "weapons/IWeapon.h"
#include "weapons/ZUWeapon.h"

class ZUGameController;

namespace engine {
class AudioSource;
class SkeletonAnimation;
} // namespace engine

class ZUTower : public ZUBaseActor, public IWeapon {
public:
    enum class STATE : int { IDLE = 0, ATTACK = 1, RELAX = 2, SPAWN = 3, SPAWN_RELAX = 4, DIE = 5, FREEZE = 6, MAX = 7 };
    enum class TYPE_TOWER : int { MAGIC = 0, CANNON = 1, GUARD_3 = 2, MAX = 3 };

    static constexpr float DELAY_ATTACKING = 0.3f;

    // What a template sets.
    struct Template {
        float reach = 500.0f;
        float relax = 1.5f;
        bool isMagicAtk = false;
        bool canRangeAttack = true;
        int rangeIndex = 0;
        std::string soundDestroy = "sound/tower_destroy";
    };
    void SetTemplate(const Template& t);

    virtual void InitTowerInfo(ZUGameController* gc, Vector2 posSpawn, int currLev);
    void TrashRangeWeapon(ZUWeapon* range) override;
    ZUBaseActor* hasDetectedEnemy() const { return m_candidate.Get(); }
    int GetState() const;
    bool IsAttacking() const { return m_isAttacking; }
    bool IsRelaxForAttack() const { return m_isRelaxForAttack; }
    int GetPoolCount() const { return m_skillPool.GetCount(m_rangeIndex); }
    bool IsLeft() const;
    void SetHead(bool isLeft);

    // Timer methods (called by name).
    void Delay_Relax() { m_isRelaxForAttack = false; }
    void Delay_Attacking() { m_isAttacking = false; }

    const engine::MethodTable* method_table() const override;

protected:
    void update() override;
    virtual void AddStates();
    virtual void UpdateState_idle();
    void UpdateState_attack();
    void UpdateState_relax();
    virtual void Run_Range();
    void HandleEvent(const std::string& name);
    void HandleEnd(const std::string& name);
    void MakeDie();
    void ToState(STATE s);
    void PlayAttack();
    engine::Task DelayIdle();
    ZUGameController* GC() const;
    void StartTimer(const char* func, float dur);

    engine::Ref<ZUGameController> m_gcC;
    engine::Ref<engine::SkeletonAnimation> m_player;
    engine::Ref<engine::AudioSource> m_audioSource;
    ZUPoolsScript<ZUWeapon> m_skillPool;
    ZUActorRef m_candidate;
    bool m_isAttacking = false;
    bool m_isRelaxForAttack = false;
    bool m_canRangeAttack = true;
    int m_rangeIndex = 0;
    std::string m_sound_destroy;
    bool m_isConnected = false;
};
