/*
 * Gates clicks on can_interact and derives the look from the transition and current state.
 */
#include "engine/ui/Button.h"

namespace engine {

bool Button::click()
{
    if (!can_interact())
        return false;
    on_click.invoke();
    return true;
}

Color Button::current_tint() const
{
    if (m_transition != ButtonTransition::ColorTint)
        return Color::white();
    // Tested before pressed, so a button made non-interactable while held shows the disabled tint.
    if (!interactable())
        return m_colors.disabled;
    if (pressed())
        return m_colors.pressed;
    return m_colors.normal;
}

std::string Button::current_sprite() const
{
    if (m_transition != ButtonTransition::SpriteSwap)
        return {};
    return pressed() && interactable() ? m_pressedSprite : m_normalSprite;
}

} // namespace engine
