#pragma once
// A set of toggles of which at most one is on. Membership is set by the
// builder (Toggle::set_group), in member order, whatever the members' active
// flags. Without allow_switch_off, clicking the on member keeps it on.
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allow_switch_off() const { return m_allowSwitchOff; }
    void set_allow_switch_off(bool on) { m_allowSwitchOff = on; }

    // Live members in member order.
    std::vector<Toggle*> members() const;
    std::vector<Toggle*> active_toggles() const;
    bool any_on() const { return !active_toggles().empty(); }
    // Turns every member off (each that was on fires false).
    void set_all_off();

private:
    friend class Toggle;
    void add_member(Toggle& toggle);
    void remove_member(Toggle& toggle);

    std::vector<Ref<Toggle>> m_members;
    bool m_allowSwitchOff = false;
};

} // namespace engine
