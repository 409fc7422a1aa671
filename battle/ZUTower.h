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
#include "battle/ZUShootingActor.h"
#include "engine/Handle.h"

class ZUGameController;

namespace engine {
class AudioSource;
} // namespace engine

class ZUTower : public ZUShootingActor<ZUBaseActor> {
public:
    enum class STATE : int { IDLE = 0, ATTACK = 1, RELAX = 2, SPAWN = 3, SPAWN_RELAX = 4, DIE = 5, FREEZE = 6, MAX = 7 };
    enum class TYPE_TOWER : int { MAGIC = 0, CANNON = 1, GUARD_3 = 2, MAX = 3 };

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
    int GetState() const;
    bool IsAttacking() const { return m_isAttacking; }
    bool IsRelaxForAttack() const { return m_isRelaxForAttack; }
    bool IsLeft() const;
    void SetHead(bool isLeft);

protected:
    virtual void AddStates();
    void Run_Range() override;
    void MakeDie() override;
    void ToState(STATE s);
    ZUGameController* GC() const override;

    engine::Ref<ZUGameController> m_gcC;
    engine::Ref<engine::AudioSource> m_audioSource;
    bool m_canRangeAttack = true;
    std::string m_sound_destroy;
};
