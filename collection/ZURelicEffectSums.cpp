/*
 * Keeps one saturating sum per relic effect kind and combines them into a minion's HP, attack and
 * defence percentages. Add and Get check the raw kind, so a bad one from data does no harm to the
 * table. The three GetEffect methods differ only in the slot table they hand to SumOf, which reads
 * the sums back through Get. The display helpers are static and use none of the sums.
 */
#include "collection/ZURelicEffectSums.h"

#include <algorithm>
#include <limits>

#include <spdlog/fmt/fmt.h>

namespace {

using E = Defs::RELIC_EFFECT;

// Where one statistic's sums lie: general, ranged, melee, then by species.
struct EffectSlots {
    E common, ranged, melee;
    // The position is the species' index, so each table must keep the order human, elf, orc,
    // undead.
    std::array<E, 4> bySpecies;
};
constexpr EffectSlots HP_SLOTS{E::HP_INCREASE, E::RANGER_HP_INCREASE, E::MELEE_HP_INCREASE,
                               {E::HUMAN_HP_INCREASE, E::ELF_HP_INCREASE, E::ORC_HP_INCREASE, E::UNDEAD_HP_INCREASE}};
constexpr EffectSlots ATK_SLOTS{
    E::ATK_INCREASE, E::RANGER_ATK_INCREASE, E::MELEE_ATK_INCREASE,
    {E::HUMAN_ATK_INCREASE, E::ELF_ATK_INCREASE, E::ORC_ATK_INCREASE, E::UNDEAD_ATK_INCREASE}};
constexpr EffectSlots DEF_SLOTS{
    E::DEF_INCREASE, E::RANGER_DEF_INCREASE, E::MELEE_DEF_INCREASE,
    {E::HUMAN_DEF_INCREASE, E::ELF_DEF_INCREASE, E::ORC_DEF_INCREASE, E::UNDEAD_DEF_INCREASE}};

int32_t Saturate(int64_t v)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t SumOf(const ZURelicEffectSums& sums, const EffectSlots& slots, Defs::SPECIES species, bool isRanger)
{
    // Widened to 64 bits because sums near the int32 limit would overflow when added. With general
    // 10, melee 5 and species 20, a melee minion gets 35.
    int64_t sum = int64_t{sums.Get(slots.common)} + sums.Get(isRanger ? slots.ranged : slots.melee);
    const int s = Defs::Index(species);
    if (s >= 0 && s < static_cast<int>(slots.bySpecies.size()))
        sum += sums.Get(slots.bySpecies[static_cast<size_t>(s)]);
    return Saturate(sum);
}

} // namespace

bool ZURelicEffectSums::Add(int32_t kind, int32_t value)
{
    if (kind < 0 || kind >= COUNT)
        return false;
    int32_t& sum = m_values[static_cast<size_t>(kind)];
    // The clamp must see the true total, hence the widening: 2147483647 + 1 stays 2147483647. What
    // is clipped is lost, so adding a value and then its negative need not give back the old sum.
    sum = Saturate(int64_t{sum} + value);
    return true;
}

int32_t ZURelicEffectSums::Get(int32_t kind) const
{
    return kind >= 0 && kind < COUNT ? m_values[static_cast<size_t>(kind)] : 0;
}

int32_t ZURelicEffectSums::GetEffectHP(Defs::SPECIES species, bool isRanger) const
{
    return SumOf(*this, HP_SLOTS, species, isRanger);
}

int32_t ZURelicEffectSums::GetEffectAtk(Defs::SPECIES species, bool isRanger) const
{
    return SumOf(*this, ATK_SLOTS, species, isRanger);
}

int32_t ZURelicEffectSums::GetEffectDef(Defs::SPECIES species, bool isRanger) const
{
    return SumOf(*this, DEF_SLOTS, species, isRanger);
}

Formula::SpecEffects ZURelicEffectSums::GetSpecEffects(Defs::SPECIES species, bool isRanger) const
{
    // Passed by position, so the order HP, attack, defence must match SpecEffects.
    return {GetEffectHP(species, isRanger), GetEffectAtk(species, isRanger), GetEffectDef(species, isRanger)};
}

bool ZURelicEffectSums::IsDecreaseKind(int32_t re)
{
    switch (static_cast<E>(re)) {
    case E::QUEST_TIME_DECREASE:
    case E::QUEST_OPEN_DECREASE:
    case E::QUEST_UPGRADE_COST_DECREASE:
    case E::SPAWN_TIME_DECREASE:
    case E::COST_MINION_UPGRADE_DECREASE:
        return true;
    default:
        return false;
    }
}

std::string ZURelicEffectSums::GetDisplayEffectValue(int32_t re, int32_t value)
{
    if (!IsDecreaseKind(re))
        return fmt::format("{0}", value);
    // d counts tenths of a percent: 500 splits into 50 and 0 and reads "50.0".
    const int32_t d = Formula::ConvertDisplayDecreasePercent1000(value);
    return fmt::format("{0}.{1}", d / 10, d % 10);
}
