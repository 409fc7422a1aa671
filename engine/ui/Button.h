#pragma once
// A button. on_click fires when a press and release land on it (or click()
// is called) while it can interact: active in the hierarchy, enabled and
// interactable at the release. Builder bindings (on_click.bind*) stay when the
// screen removes its run-time listeners (on_click.remove_all()).
//
// Looks: a colour-tint transition (normal, highlighted, pressed, disabled
// tints over the target graphic) or a sprite swap (normal and pressed sprite);
// the window draws current_tint() / current_sprite().
#include <string>

#include "engine/Event.h"
#include "engine/ui/Color.h"
#include "engine/ui/Selectable.h"

namespace engine {

struct ColorBlock {
    Color normal = Color::white();
    Color highlighted{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

enum class ButtonTransition { None, ColorTint, SpriteSwap };

class Button : public Selectable {
public:
    Event<> on_click;

    // Fires on_click if the button can interact; false when it could not.
    bool click();

    ButtonTransition transition() const { return m_transition; }
    void set_transition(ButtonTransition t) { m_transition = t; }
    const ColorBlock& colors() const { return m_colors; }
    void set_colors(const ColorBlock& colors) { m_colors = colors; }
    const std::string& normal_sprite() const { return m_normalSprite; }
    const std::string& pressed_sprite() const { return m_pressedSprite; }
    void set_sprites(std::string normal, std::string pressed)
    {
        m_normalSprite = std::move(normal);
        m_pressedSprite = std::move(pressed);
    }

    // The tint the transition puts over the target graphic now.
    Color current_tint() const;
    // The sprite a sprite swap shows now (empty without sprite swap).
    std::string current_sprite() const;

    void on_pointer_click(const PointerEvent&) override { click(); }

private:
    ColorBlock m_colors;
    std::string m_normalSprite;
    std::string m_pressedSprite;
    ButtonTransition m_transition = ButtonTransition::ColorTint;
};

} // namespace engine
