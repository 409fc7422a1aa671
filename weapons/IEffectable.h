#pragma once
// IEffectable: the target side of a status effect. Minions implement it (with
// a ZUEffectApplier); towers, portals and other actors never carry effects,
// so "is a minion" for the weapons means "implements IEffectable".
#include "data/Vector2.h"

class ZUEffect;

class IEffectable {
public:
    virtual ~IEffectable() = default;

    // True when the target took the effect into its applier; false when it
    // refuses it (dead, rising, or immune to that kind).
    virtual bool ApplyEffect(ZUEffect* effect) = 0;
    // Hands the effect to the applier's DisApplyEffect while alive.
    virtual void DisApplyEffect(ZUEffect* effect) = 0;
    virtual Vector2 GetPos() const = 0;
    virtual Vector2 GetLocalPos_Core() const = 0;
    virtual Vector2 GetLocalPos_PhysicShield() const = 0;
    virtual Vector2 GetLocalPos_HpBar() const = 0;
    // 1 for a dungeon boss, 0 otherwise.
    virtual int GetEffectSize() const = 0;
    virtual bool IsAlive() const = 0;
    // The applier's first effect started by that ability, or null (area
    // abilities find the effects they keep up by it).
    virtual ZUEffect* GetEffectFromId(int idAbility) = 0;
};
