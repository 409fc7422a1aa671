#include "economy/RegisterEconomy.h"

#include "economy/BoxController.h"
#include "economy/BoxReplies.h"
#include "economy/ZUDailyQuestController.h"
#include "economy/ZUDailyQuestReplies.h"
#include "economy/ZUQuestController.h"
#include "economy/ZUQuestReplies.h"
#include "economy/screens/DailyQuestScreens.h"
#include "economy/screens/QuestScreens.h"
#include "economy/ZUShopController.h"
#include "economy/ZUShopReplies.h"
#include "economy/screens/ShopScreens.h"
#include "economy/tutorial/TutorialScreens.h"
#include "engine/Objects.h"
#include "shell/GameRegistry.h"
#include "state/ZUUpgradeController.h"

namespace {

// A controller and its own timer table on a child object of the battle
// controller.
template <class Controller>
void AddWithTimers(GameRegistry& registry, const char* name)
{
    registry.Controllers().Add([name](engine::GameObject& gameController) {
        engine::GameObject& obj = engine::create_object(name, &gameController);
        obj.add_component<ZUUpgradeController>();
        obj.add_component<Controller>();
    });
}

} // namespace

void RegisterEconomy(GameRegistry& registry)
{
    QuestScreens::Register(registry.Resources());
    ZUQuestReplies::Register(registry.Replies());
    AddWithTimers<ZUQuestController>(registry, "ZUQuestController");
    ShopScreens::Register(registry.Resources());
    ZUShopReplies::Register(registry.Replies());
    AddWithTimers<ZUShopController>(registry, "ZUShopController");
    DailyQuestScreens::Register(registry.Resources());
    ZUDailyQuestReplies::Register(registry.Replies());
    AddWithTimers<ZUDailyQuestController>(registry, "ZUDailyQuestController");
    BoxController::RegisterTemplates(registry.Resources());
    BoxReplies::Register(registry.Replies());
    AddWithTimers<BoxController>(registry, "BoxController");
    TutorialScreens::Register(registry);
}
