#pragma once
// Base of the controls a player acts on (Button, Toggle, InputField,
// Dropdown, Slider). A control reacts only while it can interact: its object
// is active in the hierarchy, the component is enabled and interactable is on.
// A non-interactable control still takes the hit (it blocks what lies below)
// but does nothing and shows its disabled colour.
#include "engine/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Selectable : public Component, public PointerHandler {
public:
    Selectable();

    bool interactable() const { return m_interactable; }
    void set_interactable(bool on) { m_interactable = on; }
    bool can_interact() const;
    // A touch went down on it and has not ended yet.
    bool pressed() const { return m_pressed; }

    void on_pointer_down(const PointerEvent&) override { m_pressed = true; }
    void on_pointer_up(const PointerEvent&) override { m_pressed = false; }

protected:
    void on_disable() override { m_pressed = false; }

private:
    bool m_interactable = true;
    bool m_pressed = false;
};

} // namespace engine
