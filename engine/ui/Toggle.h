#pragma once
// An on/off switch. set_is_on fires on_value_changed only on a change. In a
// group, turning a member on first turns every other on member off (each
// fires false, member order), then fires true for the new one. Handlers may
// change toggles again, nested: a change made inside a handler wins, and the
// outer change stops announcing a state its toggle no longer has.
// set_without_notify is for builders setting the first state.
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable {
public:
    ~Toggle() override;

    Event<bool> on_value_changed;

    bool is_on() const { return m_isOn; }
    void set_is_on(bool on);
    void set_without_notify(bool on) { m_isOn = on; }

    ToggleGroup* group() const { return m_group.get(); }
    // Joins (null: leaves) a group, last in member order. A toggle that is on
    // when joining a group that already has an on member is turned off quietly.
    void set_group(ToggleGroup* group);

    // A player's click: if it can interact, flips, except that an on member of
    // a group without allow_switch_off stays on. False when it could not interact.
    bool click();
    void on_pointer_click(const PointerEvent&) override { click(); }

private:
    Ref<ToggleGroup> m_group;
    bool m_isOn = false;
};

} // namespace engine
