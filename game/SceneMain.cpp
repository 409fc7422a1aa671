// Scene 1, "UI10": the main scene: the UI root "IdleGameUI" with the main
// screen (header, tabs, panels), the value-change hub, the popup and overlay
// layers with the PopupManager in front, and the battle controller's object
// with the controllers the subsystems registered (GameControllers).
#include "engine/Objects.h"
#include "engine/ui/Canvas.h"
#include "server/AdMobHandler.h"
#include "server/ZULambdaAPI.h"
#include "server/ZUTapJoyHandler.h"
#include "server/ZUVungleManager.h"
#include "shell/GameControllers.h"
#include "shell/PopupManager.h"
#include "shell/ZUValueChangeDetector.h"
#include "shell/main/MainScreenBuilder.h"
#include "game/GameScenes.h"
#include "weapons/screens/MagicScreens.h"
#include "modes/screens/DungeonScreens.h"
#include "economy/screens/ShopScreens.h"
#include "economy/screens/DailyQuestScreens.h"
#include "collection/screens/MinionScreens.h"
#include "modes/screens/PvpScreens.h"
#include "economy/tutorial/TutorialScreens.h"
#include "collection/screens/RelicScreens.h"
#include "economy/screens/BoxScreens.h"

namespace GameScenes {

void BuildMainScene()
{
    // Kept from the first scene; made here only when this scene is loaded
    // directly (tools, tests).
    if (!engine::find_first<ZULambdaAPI>())
        engine::create_object("ZULambdaAPI").add_component<ZULambdaAPI>();

    AdMobHandler::Instance();
    // The offer-wall client's object; the main screen's button finds its handler.
    engine::create_object("TapjoyClient").add_component<ZUTapJoyHandler>();
    engine::create_object("VungleManager").add_component<ZUVungleManager>();

    engine::GameObject& ui = engine::create_object(UI_ROOT);
    ui.add_component<engine::Canvas>();
    GameControllers::Current().Build();
    engine::create_object("ZUValueChangeDetector", &ui).add_component<ZUValueChangeDetector>();
    BuildMainScreen(ui);
    if (engine::GameObject* mainScreen = ui.find_child("MainScreen")) {
        MagicScreens::BuildInMainScreen(*mainScreen);
        DungeonScreens::BuildInMainScreen(*mainScreen);
        ShopScreens::BuildInMainScreen(*mainScreen);
        DailyQuestScreens::BuildInMainScreen(*mainScreen);
        MinionScreens::BuildInMainScreen(*mainScreen);
        RelicScreens::BuildInMainScreen(*mainScreen);
        PvpScreens::BuildInMainScreen(*mainScreen);
        TutorialScreens::BuildInMainScreen(*mainScreen);
        BoxScreens::BuildInMainScreen(*mainScreen);
    }
    // Last: the popup and overlay layers lie in front of the screens.
    PopupManager::Create(ui);
}

} // namespace GameScenes
