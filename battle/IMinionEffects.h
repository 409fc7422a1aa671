#pragma once
// IMinionEffects: what a minion reads of the status effects it carries (its
// effect applier): the heal and damage per second, the shield, stun and
// freeze counts, with a per-frame advance and a reset at spawn and death.
// The minion owns one (SetEffectApplier); without one it carries nothing.
#include "data/ZUDouble.h"

class IMinionEffects {
public:
    virtual ~IMinionEffects() = default;

    // Every effect ends, sums and counts go to zero.
    virtual void Reset() = 0;
    // Effects advance and expire.
    virtual void DoUpdate() = 0;

    virtual bool Is_Healing() const = 0;
    virtual ZUDouble GetHPS() const = 0;
    virtual bool Is_DamagedEffect() const = 0;
    virtual ZUDouble GetDPS() const = 0;
    virtual int GetStunCount() const = 0;
    virtual int GetFreezeCount() const = 0;
    virtual int GetShieldPhysicCount() const = 0;
    virtual int GetShieldMagicCount() const = 0;
};
