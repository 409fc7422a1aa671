#include "economy/RegisterEconomy.h"

#include "economy/ZUQuestController.h"
#include "economy/ZUQuestReplies.h"
#include "economy/screens/QuestScreens.h"
#include "economy/ZUShopController.h"
#include "economy/ZUShopReplies.h"
#include "economy/screens/ShopScreens.h"
#include "engine/Objects.h"
#include "shell/GameRegistry.h"
#include "state/ZUUpgradeController.h"

void RegisterEconomy(GameRegistry& registry)
{
    QuestScreens::Register(registry.Resources());
    ZUQuestReplies::Register(registry.Replies());
    // The quests and their own timer table, below the battle controller.
    registry.Controllers().Add([](engine::GameObject& gameController) {
        engine::GameObject& quests = engine::create_object("ZUQuestController", &gameController);
        quests.add_component<ZUUpgradeController>();
        quests.add_component<ZUQuestController>();
    });
    ShopScreens::Register(registry.Resources());
    ZUShopReplies::Register(registry.Replies());
    // The shop and its own timer table, below the battle controller.
    registry.Controllers().Add([](engine::GameObject& gameController) {
        engine::GameObject& shop = engine::create_object("ZUShopController", &gameController);
        shop.add_component<ZUUpgradeController>();
        shop.add_component<ZUShopController>();
    });
}
