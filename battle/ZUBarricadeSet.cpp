/*
 * Links barricades so that the death of one reaches the others by a named call.
 */
#include "battle/ZUBarricadeSet.h"

#include <algorithm>

#include "battle/ZUBarricade.h"
#include "engine/Objects.h"

void ZUBarricadeSet::AddBarricade(ZUBarricade* bb)
{
    if (!bb)
        return;
    const engine::Ref<ZUBarricade> ref(bb);
    if (std::find(m_barrcadeSet.begin(), m_barrcadeSet.end(), ref) == m_barrcadeSet.end())
        m_barrcadeSet.push_back(ref);
}

void ZUBarricadeSet::NotifyBarricadeDie(ZUBarricade* bb)
{
    // A reference whose barricade is gone yields null and is skipped, as is the one reporting its
    // death.
    for (const auto& ref : m_barrcadeSet)
        if (ZUBarricade* other = ref.get(); other && other != bb)
            engine::send(&other->game_object(), "DieSelf");
}
