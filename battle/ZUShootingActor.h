#pragma once
// ZUShootingActor<Base>: the shooting cycle shared by the towers and the boss
// portals. It takes as candidate the last detectable enemy in reach each
// frame, locks on it, plays "attack" and fires a pooled weapon at the
// animation's "atk" event; the pause between shots runs on the "Delay_Relax"
// and "Delay_Attacking" timers. Base is the actor class the shooter extends
// (ZUBaseActor for towers, ZUPortal for boss portals); both instantiations
// are made in the source file.
//
// The derived class owns its state machine; its IDLE, ATTACK and RELAX
// states must use the numbers below.
#include <string>

#include "battle/ZUBaseActor.h"
#include "battle/ZUPoolsScript.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "engine/Task.h"
#include "weapons/IWeapon.h"
#include "weapons/ZUWeapon.h"

class ZUGameController;
class ZUPortal;

namespace engine {
class AudioSource;
class SkeletonAnimation;
} // namespace engine

template <class Base>
class ZUShootingActor : public Base, public IWeapon {
public:
    static constexpr float DELAY_ATTACKING = 0.3f;

    void TrashRangeWeapon(ZUWeapon* range) override;
    ZUBaseActor* hasDetectedEnemy() const { return m_candidate.Get(); }
    int GetPoolCount() const { return m_skillPool.GetCount(m_rangeIndex); }

    // Timer methods (called by name).
    void Delay_Relax() { m_isRelaxForAttack = false; }
    void Delay_Attacking() { m_isAttacking = false; }

    const engine::MethodTable* method_table() const override;

protected:
    static constexpr int STATE_IDLE = 0;
    static constexpr int STATE_ATTACK = 1;
    static constexpr int STATE_RELAX = 2;

    // The battle the shooter fights in (none outside one).
    virtual ZUGameController* GC() const = 0;
    // Fires at the "atk" event.
    virtual void Run_Range() = 0;
    // Called by the frame step once the hit points reach 0. Over ZUPortal
    // (the boss) this is the portal's own MakeDie, over ZUBaseActor a new
    // one, so it cannot say `override` for both.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winconsistent-missing-override"
#endif
    virtual void MakeDie() = 0;
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

    // Only while alive and the battle fights: the state step, death at 0 hit
    // points, then the new candidate.
    void update() override;
    virtual void UpdateState_idle();
    void UpdateState_attack();
    void UpdateState_relax();

    // Takes a weapon from the pool and sends it at the target from the range
    // spawn point, mirrored when facing left.
    void ShootAtTarget(bool isLeft, int atkF, int atkJ, float duration);
    // Listens to the player's "atk" events and "attack" ends (once).
    void ConnectPlayer();
    void HandleEvent(const std::string& name);
    void HandleEnd(const std::string& name);
    engine::Task DelayIdle();
    void PlayAttack();
    void StartTimer(const char* func, float dur);
    // The wreck: the sound, no target, "die" half-faded, then the real death.
    void MakeWreck(engine::AudioSource* audio, const std::string& sound, int dieState);

    engine::Ref<engine::SkeletonAnimation> m_player;
    ZUPoolsScript<ZUWeapon> m_skillPool;
    ZUActorRef m_candidate;
    bool m_isAttacking = false;
    bool m_isRelaxForAttack = false;
    int m_rangeIndex = 0;
    bool m_isConnected = false;

private:
    void ToShotState(int s);
};

extern template class ZUShootingActor<ZUBaseActor>;
