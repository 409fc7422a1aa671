/*
 * Adds the PVP entry to a main screen that already has its battle view: first the button with its
 * localised caption, then the panel.
 */
#include "modes/screens/PvpScreens.h"

#include <spdlog/spdlog.h>

#include "economy/screens/EconomyScreenParts.h"
#include "engine/ui/Button.h"
#include "modes/screens/PvpPanelBuilder.h"
#include "shell/screens/ScreenParts.h"

namespace PvpScreens {

void BuildInMainScreen(engine::GameObject& mainScreen)
{
    // The view must exist before this call. Without it the error is logged and neither the button
    // nor the panel is built.
    engine::GameObject* view = mainScreen.find_child("BattleView");
    if (!view) {
        spdlog::error("PvpScreens: the main screen has no battle view");
        return;
    }
    // Beside the daily-quest button.
    engine::GameObject& obj = EconomyScreenParts::Box(BUTTON_NAME, *view, {0.0f, 1.0f}, {184.0f, -60.0f}, {110.0f, 70.0f});
    obj.add_component<engine::Image>().set_sprite("ui/button");
    obj.add_component<engine::Button>();
    ScreenParts::Label("Text", obj, {0.0f, 0.0f}, {110.0f, 70.0f}, 18.0f, ScreenParts::Localized("uiLeagueTitle"))
        .set_best_fit(true);
    PvpPanelBuilder::BuildPvpPanel(mainScreen);
}

} // namespace PvpScreens
