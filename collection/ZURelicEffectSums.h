#pragma once
// The 27 relic effect sums of one side, indexed by RELIC_EFFECT, in whole
// percent points: an increase kind raises a quantity by that many percent, a
// decrease kind divides it by (1 + e / 100). The relic controller keeps the
// player's (equipped relics, rebirth bonus, quest buffs), the enemy roster
// the PVP opponent's; both read a minion's three percentages here.
#include <array>
#include <cstdint>
#include <string>

#include "data/Defs.h"
#include "data/Formula.h"

class ZURelicEffectSums {
public:
    static constexpr int COUNT = Defs::Index(Defs::RELIC_EFFECT::MAX);

    // Every sum back to 0.
    void Clear() { m_values.fill(0); }
    // Adds value to the sum of kind; false, and nothing added, for a kind
    // outside 0..26 (bad data or an old save must not write past the table).
    // A sum saturates at the int range.
    bool Add(int32_t kind, int32_t value);
    // The sum of kind; 0 outside the table.
    int32_t Get(int32_t kind) const;
    int32_t Get(Defs::RELIC_EFFECT kind) const { return Get(Defs::Index(kind)); }
    const std::array<int32_t, COUNT>& Values() const { return m_values; }

    // For one minion: the general sum + the ranged or melee sum + the
    // species' sum (none for a species outside HUMAN..UNDEAD).
    int32_t GetEffectHP(Defs::SPECIES species, bool isRanger) const;
    int32_t GetEffectAtk(Defs::SPECIES species, bool isRanger) const;
    int32_t GetEffectDef(Defs::SPECIES species, bool isRanger) const;
    Formula::SpecEffects GetSpecEffects(Defs::SPECIES species, bool isRanger) const;

    // The text of one effect value without the percent sign: decrease kinds
    // (quest time, opening, upgrade, spawn time, minion level-up) show the
    // real reduction with one decimal ("50.0" for 100), the others the value.
    static std::string GetDisplayEffectValue(int32_t re, int32_t value);
    static bool IsDecreaseKind(int32_t re);

    bool operator==(const ZURelicEffectSums&) const = default;

private:
    std::array<int32_t, COUNT> m_values{};
};
