#pragma once
// ZUMagicVolley: the base of the spells that shoot a volley of their own
// pooled weapons: one shot every interval (at most one a frame), each at a
// random enemy minion of the caster. A shot that finds no target or an empty
// pool fires nothing; the count still falls. The volley ends on the first
// step after the count reaches zero.
#include "battle/ZULifeRef.h"
#include "battle/ZUPoolScript.h"
#include "weapons/IWeapon.h"
#include "weapons/ZUMagicSpell.h"
#include "weapons/ZUWeapon.h"

class ZUMagicVolley : public ZUMagicSpell, public IWeapon {
public:
    void TrashRangeWeapon(ZUWeapon* range) override;

    bool IsMagicing() const { return _isMagicing; }
    int GetPoolCount() const { return m_rangePool.GetCount(); }

protected:
    explicit ZUMagicVolley(float interval) : m_interval(interval) {}

    // Makes up to count weapons of the skill, owned by this spell, into the
    // pool; stops at the first the maker cannot make.
    void FillPool(int indexSkill, int count);
    // Begins a volley of count shots by attacker at the attack (atkF, atkJ).
    void StartVolley(ZUBaseActor* attacker, int count, int atkF, int atkJ);
    // Aims one weapon, already active and armed, at target.
    virtual void Aim(ZUWeapon& weapon, ZUBaseActor* target, ZUBaseActor* caster) = 0;

    int ShotsLeft() const { return m_shotsLeft; }
    void SetShotsLeft(int count) { m_shotsLeft = count; }
    int AtkF() const { return _atkF; }
    int AtkJ() const { return _atkJ; }

    void update() override;

private:
    void Fire();

    ZUPoolScript<ZUWeapon> m_rangePool;
    const float m_interval;
    int m_shotsLeft = 0;
    int _atkF = 0;
    int _atkJ = 0;
    bool _isMagicing = false;
    ZUActorRef _attacker;
    float _elapse = 0.0f;
};
