/*
 * Flips a toggle and keeps its group in step, a click and a group's switch-off both ending in
 * set_is_on. The new state is stored before any handler runs, so nested calls see it.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

Toggle::~Toggle()
{
    if (auto* g = m_group.get())
        g->remove_member(*this);
}

void Toggle::set_is_on(bool on)
{
    if (m_isOn == on)
        return;
    m_isOn = on;
    if (on) {
        if (auto* g = m_group.get()) {
            // members() returns a copy, so a handler that joins or leaves the group does not
            // disturb this loop.
            for (Toggle* other : g->members()) {
                if (other == this || !other->is_on())
                    continue;
                other->set_is_on(false);
                // A handler turned this one off again: its "on" is over.
                if (!m_isOn)
                    return;
            }
        }
    }
    if (m_isOn != on)
        return;
    on_value_changed.invoke(on);
}

void Toggle::set_group(ToggleGroup* group)
{
    if (auto* old = m_group.get())
        old->remove_member(*this);
    m_group = group;
    if (!group)
        return;
    // Tested before joining, or this toggle would find itself on and always switch off.
    if (m_isOn && group->any_on())
        m_isOn = false;
    group->add_member(*this);
}

bool Toggle::click()
{
    if (!can_interact())
        return false;
    ToggleGroup* g = m_group.get();
    if (m_isOn && g && !g->allow_switch_off())
        return true;
    set_is_on(!m_isOn);
    return true;
}

} // namespace engine
