/*
 * Lists the effects on one target and derives the aggregates from that list. ApplyEffect and
 * DisApplyEffect change the list and call CalcEffects, which rebuilds the aggregates from zero and
 * ends with CalcPostEffects, where counter kinds cancel what they counter. DoUpdate advances the
 * effects and recomputes only if it dropped some itself. Effects can leave the list in the middle
 * of these calls, so the walks use the copy from GetEffects.
 */
#include "weapons/ZUEffectApplier.h"

#include <algorithm>

#include "weapons/ZUEffect.h"

using Defs::TYPE_EFFECT;

void ZUEffectApplier::Init() { m_effectList.clear(); }

void ZUEffectApplier::Reset()
{
    // The copy keeps the effects reachable after the list is cleared; clearing first means none is
    // still listed while it is being returned.
    std::vector<ZUEffect*> effects = GetEffects();
    m_effectList.clear();
    for (ZUEffect* effect : effects)
        effect->TrashEffect();
    m_heal_per_sec.Clear();
    m_damage_per_sec.Clear();
    m_shield_Physic = 0;
    m_shield_Magic = 0;
    m_isState_Stun = 0;
    m_isState_Freeze = 0;
}

std::vector<ZUEffect*> ZUEffectApplier::GetEffects() const
{
    std::vector<ZUEffect*> out;
    out.reserve(m_effectList.size());
    for (const auto& ref : m_effectList)
        if (ZUEffect* effect = ref.get())
            out.push_back(effect);
    return out;
}

bool ZUEffectApplier::Contains(const ZUEffect* effect) const
{
    if (!effect)
        return false;
    return std::any_of(m_effectList.begin(), m_effectList.end(),
                       [effect](const engine::Ref<ZUEffect>& ref) { return ref.get() == effect; });
}

void ZUEffectApplier::Remove(const ZUEffect* effect)
{
    auto it = std::find_if(m_effectList.begin(), m_effectList.end(),
                           [effect](const engine::Ref<ZUEffect>& ref) { return ref.get() == effect; });
    if (it != m_effectList.end())
        m_effectList.erase(it);
}

void ZUEffectApplier::DoUpdate()
{
    bool dropped = false;
    for (ZUEffect* effect : GetEffects()) {
        // Ended earlier in this walk (by a counter effect): not ours any more.
        if (!Contains(effect))
            continue;
        effect->DoUpdate();
        // An effect that returned itself without going through DisApplyEffect
        // (its target gone) must not stay listed, or a later Reset would
        // return it a second time while someone else uses it.
        if (!effect->IsRunning() && Contains(effect)) {
            Remove(effect);
            // Only noted here, so several drops in one walk cost a single recomputation after it.
            // An effect that left through DisApplyEffect has been recomputed there and does not
            // set this.
            dropped = true;
        }
    }
    // Effects destroyed with a battle tree drop out as well.
    size_t before = m_effectList.size();
    // The references do not keep their effects alive, so one whose effect was destroyed reads as
    // null and is erased.
    std::erase_if(m_effectList, [](const engine::Ref<ZUEffect>& ref) { return !ref.get(); });
    if (dropped || before != m_effectList.size())
        CalcEffects();
}

void ZUEffectApplier::ApplyEffect(ZUEffect* effect)
{
    if (!effect || Contains(effect))
        return;
    // Listed before the recomputation so that the new effect takes part in it. A STUN that arrives
    // while an UNSTUN runs is counted, cancelled and returned before this method ends, which is
    // why ZUEffect::Run checks IsRunning's flag afterwards.
    m_effectList.emplace_back(effect);
    CalcEffects();
}

void ZUEffectApplier::DisApplyEffect(ZUEffect* effect)
{
    Remove(effect);
    CalcEffects();
}

ZUEffect* ZUEffectApplier::GetEffectFromId(int idAbility) const
{
    // If several listed effects share the id, the one accepted first is returned.
    for (ZUEffect* effect : GetEffects())
        if (effect->GetIdAbility() == idAbility)
            return effect;
    return nullptr;
}

// Starting from zero means that removing an effect needs no subtraction. For example, two STUN,
// one SPEED_UP and two SPEED_DOWN give a stun count of 2 and a speed offset of 1 - 2 = -1.
void ZUEffectApplier::CalcEffects()
{
    m_heal_per_sec.Clear();
    m_damage_per_sec.Clear();
    m_additional_indexSpeed = 0;
    m_shield_Physic = 0;
    m_shield_Magic = 0;
    m_isState_Stun = 0;
    m_isState_Freeze = 0;
    for (ZUEffect* effect : GetEffects()) {
        WValue v = effect->GetValue();
        switch (effect->GetEffectType()) {
        case TYPE_EFFECT::HEAL:
            m_heal_per_sec.Add(ZUDouble(v.m_atkF, v.m_atkJ));
            break;
        case TYPE_EFFECT::POISON:
        case TYPE_EFFECT::DAMAGE:
            // POISON and DAMAGE share one sum, and several of them add up. The pair is a number
            // and a power of 1000, so 5 and 1 add 5000 per second.
            m_damage_per_sec.Add(ZUDouble(v.m_atkF, v.m_atkJ));
            break;
        case TYPE_EFFECT::SHIELD_PHYSIC:
            ++m_shield_Physic;
            break;
        case TYPE_EFFECT::SHIELD_MAGIC:
            ++m_shield_Magic;
            break;
        case TYPE_EFFECT::STUN:
            ++m_isState_Stun;
            break;
        case TYPE_EFFECT::FREEZE:
            ++m_isState_Freeze;
            break;
        case TYPE_EFFECT::SPEED_UP:
            ++m_additional_indexSpeed;
            break;
        case TYPE_EFFECT::SPEED_DOWN:
            --m_additional_indexSpeed;
            break;
        default:
            break;
        }
    }
    // Has to follow the whole loop: a countered effect listed after its counter would otherwise be
    // added again once the counter had cleared the aggregate.
    CalcPostEffects();
}

void ZUEffectApplier::CalcPostEffects()
{
    std::vector<ZUEffect*> effects = GetEffects();
    std::vector<ZUEffect*> trash;
    auto countered = [&](TYPE_EFFECT kind) {
        for (ZUEffect* e : effects)
            // Two counters of one kind must not end an effect twice.
            if (e->GetEffectType() == kind && std::find(trash.begin(), trash.end(), e) == trash.end())
                trash.push_back(e);
    };
    // The counter itself stays listed until its own time ends, so it also cancels effects of its
    // kind that arrive later.
    for (ZUEffect* effect : effects) {
        switch (effect->GetEffectType()) {
        case TYPE_EFFECT::UNSPEED_DOWN:
            m_additional_indexSpeed = 0;
            countered(TYPE_EFFECT::SPEED_DOWN);
            break;
        case TYPE_EFFECT::UNSTUN:
            m_isState_Stun = 0;
            countered(TYPE_EFFECT::STUN);
            break;
        case TYPE_EFFECT::UNPOISON:
            m_damage_per_sec.Clear();
            countered(TYPE_EFFECT::POISON);
            break;
        case TYPE_EFFECT::UNFREEZE:
            m_isState_Freeze = 0;
            countered(TYPE_EFFECT::FREEZE);
            break;
        default:
            break;
        }
    }
    // Effects are ended only after the walk, so no entry is pooled while the list copy is still
    // being read. Each is unlisted before it is returned, because the pool may then give it to
    // another target.
    for (ZUEffect* effect : trash) {
        Remove(effect);
        effect->TrashEffect();
    }
}
