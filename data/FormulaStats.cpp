// Unit statistics: the part of Formula that reads the level curve of the
// static data.
#include "data/Formula.h"
#include "data/ZUDataManager.h"

namespace Formula {
namespace {
// Rebuilds the level curve's pair as a ZUDouble, the L that PerMille scales.
ZUDouble LevelBase(int32_t reinforce, int32_t level)
{
    const ZU_DB::NumJisu pair = ZUDataManager::Instance().GetLevelBaseValue(reinforce, level);
    return ZUDouble(pair.F(), pair.J());
}

// L x k / 1000, on its own copy of L.
ZUDouble PerMille(const ZUDouble& l, int32_t k)
{
    ZUDouble v = l;
    // The shift takes the 1000 back out, so k = 2000 doubles L and k = 30 leaves 3 % of it.
    v.Multiple(k);
    v.ShiftUnitDown(1);
    return v;
}

// The spec arrives by value, so the raise works on its own copy; both defences take the same def
// effect.
SpecMinion Raised(SpecMinion spec, const SpecEffects& effects)
{
    spec.hpNum.IncreaseEffect(effects.hp);
    spec.atkNum.IncreaseEffect(effects.atk);
    spec.defPhysicNum.IncreaseEffect(effects.def);
    spec.defMagicNum.IncreaseEffect(effects.def);
    return spec;
}

// Boss portals and towers share this: reinforce is fixed at 0 and def fills both defences. The
// braces fill SpecMinion by position, so a change to its field order would mix up the statistics
// here and in GetSpec.
SpecMinion FromLevel(int32_t level, int32_t hp, int32_t atk, int32_t def)
{
    const ZUDouble l = LevelBase(0, level);
    return {PerMille(l, hp), PerMille(l, atk), PerMille(l, def), PerMille(l, def)};
}
} // namespace

SpecMinion GetSpec(int32_t index, int32_t reinforce, int32_t level)
{
    const ZU_DB::MinionParam& row = ZUDataManager::Instance().GetMinionInfo(index);
    // L is read once and then scaled by the row's four bases.
    const ZUDouble l = LevelBase(reinforce, level);
    return {PerMille(l, row.HpBase()), PerMille(l, row.AtkBase()), PerMille(l, row.DefPhysicBase()),
            PerMille(l, row.DefMagicBase())};
}

SpecMinion GetSpecOrigin(int32_t index, int32_t reinforce, int32_t level) { return GetSpec(index, reinforce, level); }

SpecMinion GetSpecRelicEffected(int32_t index, int32_t reinforce, int32_t level, const SpecEffects& effects)
{
    return Raised(GetSpec(index, reinforce, level), effects);
}

// Computes exactly as GetSpecRelicEffected does; the effects passed by the caller are what make it
// the enemy's.
SpecMinion GetSpecEnemyRelicEffected(int32_t index, int32_t reinforce, int32_t level, const SpecEffects& effects)
{
    return Raised(GetSpec(index, reinforce, level), effects);
}

SpecMinion GetPortalSpec(int32_t level)
{
    SpecMinion spec;
    spec.hpNum = PerMille(LevelBase(0, level), 2000);
    return spec; // a portal has no attack and no defence
}

SpecMinion GetPortalBossSpec(int32_t level) { return FromLevel(level, 5000, 30, 8); }

SpecMinion GetTowerlSpec(int32_t level) { return FromLevel(level, 1750, 30, 2); }

ZUDouble GetProperAtk(int32_t baseAtk, int32_t level) { return PerMille(LevelBase(0, level), baseAtk); }

} // namespace Formula
