#include "economy/RegisterEconomy.h"

#include "economy/ZUDailyQuestController.h"
#include "economy/ZUDailyQuestReplies.h"
#include "economy/ZUQuestController.h"
#include "economy/ZUQuestReplies.h"
#include "economy/screens/DailyQuestScreens.h"
#include "economy/screens/QuestScreens.h"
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
    DailyQuestScreens::Register(registry.Resources());
    ZUDailyQuestReplies::Register(registry.Replies());
    // The daily quests and their refill timer, below the battle controller.
    registry.Controllers().Add([](engine::GameObject& gameController) {
        engine::GameObject& daily = engine::create_object("ZUDailyQuestController", &gameController);
        daily.add_component<ZUUpgradeController>();
        daily.add_component<ZUDailyQuestController>();
    });
}
