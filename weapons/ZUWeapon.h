#pragma once
// ZUWeapon: the base of everything an actor or a spell fires (arrows, bolts,
// bombs, rays, spots, zones...). A weapon is a component of a scene object
// made from the template "skill/skill_{N}" and lives in its owner's pool:
//
//   SetHost(host); InitInfo(N, owner)   once, right after creation
//   SetAtk(F, J, dur); ResetInfo(...)   each shot, after the owner took it
//   ... flight, hit, visuals ...
//   Trash()                             hands it back to m_trasher
//
// The weapon does not own its attacker or target: both are held for the life
// they had when fired, so a target that died and was reused reads as gone.
// An owner or host that is gone does not stop the weapon: a weapon without
// an owner to return to just deactivates itself.
#include "battle/ZUBase.h"
#include "battle/ZUBaseActor.h"
#include "battle/ZULifeRef.h"
#include "data/Vector2.h"
#include "data/WValue.h"
#include "engine/Handle.h"
#include "weapons/IWeapon.h"
#include "weapons/IWeaponHost.h"
#include "weapons/ZUEffectData.h"

class ZUWeapon : public ZUBase {
public:
    ~ZUWeapon() override = default;

    // The battle this weapon fights in; set by its maker before InitInfo.
    void SetHost(IWeaponHost* host) { m_gc = host; }
    IWeaponHost* GetHost() const { return m_gc.get(); }

    // Once per weapon: its skill index and the owner it returns to.
    virtual void InitInfo(int index, IWeapon* trasher);
    // Fires the weapon from posStart (the base only keeps target and attacker).
    virtual void ResetInfo(ZUBaseActor* target, ZUBaseActor* attacker, Vector2 posStart);
    // The core circles of target and weapon overlap or touch.
    virtual bool DetectCollision();
    virtual void ApplyAttack() {}

    void SetAtk(int atkF, int atkJ, float dur);
    int GetSkillIndex() const { return m_skillIndex; }
    WValue GetValue() const { return m_value; }
    float GetDuration() const { return m_duration; }
    bool IsMoving() const { return m_isMoving; }
    ZUBaseActor* GetTarget() const { return m_target.Get(); }
    ZUBaseActor* GetAttacker() const { return m_attacker.Get(); }
    IWeapon* GetTrasher() const { return m_trasher.get(); }

protected:
    virtual void ToExplosion() { Trash(); }
    // Back to the owner (or just deactivated when the owner is gone). A
    // weapon that is already back (inactive) is not returned again.
    void Trash();
    // Runs a direct ability of the effect on the target in the attacker's
    // name; skipped silently when there is no host, no target, no attacker
    // (reused meanwhile), the target carries no effects (not a minion) or no
    // ability can be had.
    void GiveDirectEffect(const ZUEffectData& effectData);
    // Half the weapon's attack (x 500, one unit down) as F and J.
    ZUDouble HalfAttack() const;
    // The weapon's attack straight on its target in the attacker's name,
    // magic when the attacker attacks by magic; skipped without a host or a
    // target (an attacker that is gone still lets the hit land).
    void AttackTargetDirect();
    // Ends the flight and hands the weapon back.
    void StopAndTrash();
    // StopAndTrash delay seconds later: through the weapon's own "Delay_bolt"
    // on the battle's timers, so a rebuild ends it; at once without a host.
    void StopAndTrashAfter(float delay);

    int m_skillIndex = 0;
    engine::Ref<IWeaponHost> m_gc;
    WValue m_value;
    float m_duration = 0.0f;
    bool m_isMoving = false;
    engine::Ref<IWeapon> m_trasher;
    ZUActorRef m_attacker;
    ZUActorRef m_target;
};
