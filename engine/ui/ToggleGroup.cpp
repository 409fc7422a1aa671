/*
 * Holds the members as handles in joining order and builds every list from the live ones. Handles
 * whose toggle is gone are skipped on reading and dropped at the next join or leave.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::members() const
{
    std::vector<Toggle*> out;
    for (auto& m : m_members)
        if (auto* t = m.get())
            out.push_back(t);
    return out;
}

std::vector<Toggle*> ToggleGroup::active_toggles() const
{
    std::vector<Toggle*> out;
    for (Toggle* t : members())
        if (t->is_on())
            out.push_back(t);
    return out;
}

void ToggleGroup::set_all_off()
{
    for (Toggle* t : members())
        t->set_is_on(false);
}

void ToggleGroup::add_member(Toggle& toggle)
{
    std::erase_if(m_members, [](const Ref<Toggle>& r) { return !r; });
    // No duplicate check here: Toggle::set_group leaves the old group first, even when rejoining
    // the same one.
    m_members.emplace_back(&toggle);
}

void ToggleGroup::remove_member(Toggle& toggle)
{
    Ref<Toggle> r(&toggle);
    std::erase_if(m_members, [&](const Ref<Toggle>& m) { return m == r || !m; });
}

} // namespace engine
