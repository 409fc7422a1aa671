#pragma once
// IMinionEffects: the status effects a minion carries, as the minion uses
// them: effects taken in and removed, a per-frame advance, a reset at spawn
// and death, and the sums it reads (heal and damage per second, shield, stun
// and freeze counts). ZUEffectApplier is the real one; tests may set counts
// by hand.
#include "data/ZUDouble.h"

class ZUEffect;

class IMinionEffects {
public:
    virtual ~IMinionEffects() = default;

    // Every effect ends, sums and counts go to zero.
    virtual void Reset() = 0;
    // Effects advance and expire.
    virtual void DoUpdate() = 0;
    virtual void ApplyEffect(ZUEffect* effect) = 0;
    virtual void DisApplyEffect(ZUEffect* effect) = 0;
    // The running effect an ability of that id started, or null.
    virtual ZUEffect* GetEffectFromId(int idAbility) const = 0;

    virtual bool Is_Healing() const = 0;
    virtual ZUDouble GetHPS() const = 0;
    virtual bool Is_DamagedEffect() const = 0;
    virtual ZUDouble GetDPS() const = 0;
    virtual int GetStunCount() const = 0;
    virtual int GetFreezeCount() const = 0;
    virtual int GetShieldPhysicCount() const = 0;
    virtual int GetShieldMagicCount() const = 0;
};
