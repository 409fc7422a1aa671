#pragma once
// ZUEffectApplier: one minion's running status effects and their aggregates
// (heal and damage per second, shield, stun and freeze counts, speed-class
// offset). The minion makes one, calls DoUpdate every frame and reads the
// aggregates as plain values; they are recomputed from the list whenever it
// changes, never per frame.
//
// The applier does not own its effects (the host's pool does) and returns
// each one exactly once: an effect leaves the list whenever it is returned,
// and the counter kinds (UNSTUN, ...) end each countered effect once even
// when several counters of one kind run.
#include <vector>

#include "battle/IMinionEffects.h"
#include "data/ZUDouble.h"
#include "engine/Handle.h"

class ZUEffect;

class ZUEffectApplier : public IMinionEffects {
public:
    void Init();
    // Returns every effect to its pool, empties the list and zeroes the sums
    // and counters (the speed offset waits for the next recomputation).
    void Reset() override;
    // Advances each effect once, over a copy of the list, so an effect that
    // ends does not make the next one skip its frame.
    void DoUpdate() override;
    // Appends the effect (once) and recomputes.
    void ApplyEffect(ZUEffect* effect) override;
    // Removes the effect when listed; recomputes in either case.
    void DisApplyEffect(ZUEffect* effect) override;
    ZUEffect* GetEffectFromId(int idAbility) const override;

    bool Is_Healing() const override { return m_heal_per_sec.IsBigger(ZUDouble()); }
    bool Is_DamagedEffect() const override { return m_damage_per_sec.IsBigger(ZUDouble()); }
    ZUDouble GetHPS() const override { return m_heal_per_sec; }
    ZUDouble GetDPS() const override { return m_damage_per_sec; }
    bool Is_Shield_Physic() const { return m_shield_Physic > 0; }
    bool Is_Shield_Magic() const { return m_shield_Magic > 0; }
    bool Is_Stun() const { return m_isState_Stun > 0; }
    bool Is_Freeze() const { return m_isState_Freeze > 0; }
    int GetAdditionalIndexSpeed() const { return m_additional_indexSpeed; }
    int GetStunCount() const override { return m_isState_Stun; }
    int GetFreezeCount() const override { return m_isState_Freeze; }
    int GetShieldPhysicCount() const override { return m_shield_Physic; }
    int GetShieldMagicCount() const override { return m_shield_Magic; }
    // The listed effects that still exist, in the order they were accepted.
    std::vector<ZUEffect*> GetEffects() const;
    bool Contains(const ZUEffect* effect) const;

private:
    void CalcEffects();
    void CalcPostEffects();
    void Remove(const ZUEffect* effect);

    std::vector<engine::Ref<ZUEffect>> m_effectList;
    int m_additional_indexSpeed = 0;
    ZUDouble m_heal_per_sec;
    ZUDouble m_damage_per_sec;
    int m_shield_Physic = 0;
    int m_shield_Magic = 0;
    int m_isState_Stun = 0;
    int m_isState_Freeze = 0;
};
