/*
 * Connects a button's click to the popup manager, which is looked up at each click; without one
 * the click does nothing.
 */
#include "shell/main/PopupButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "shell/PopupManager.h"

namespace PopupButton {

void Bind(engine::Component& owner, POPUP popup, uint32_t itemId, engine::Value argument)
{
    auto* button = owner.game_object().get<engine::Button>();
    if (!button)
        return;
    button->on_click.remove_all();
    // Captures copies, since Bind's parameters are gone by the time of a click.
    button->on_click.add([popup, itemId, argument] {
        if (PopupManager* pm = PopupManager::Instance())
            pm->Show(popup, itemId, argument);
    }, engine::Ref<engine::Object>(&owner));
}

} // namespace PopupButton
