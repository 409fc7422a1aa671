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
    DailyQuestScreens::Register(registry.Resources());
    ZUDailyQuestReplies::Register(registry.Replies());
    AddWithTimers<ZUDailyQuestController>(registry, "ZUDailyQuestController");
}
