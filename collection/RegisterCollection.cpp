/*
 * Connects the minion and relic parts to the registry in two ways: a callback that builds their
 * controllers under a given game controller object, and direct registration of reply handlers and
 * screens.
 */
#include "collection/RegisterCollection.h"

#include "collection/ZUDeckController.h"
#include "collection/ZUCollectionReplies.h"
#include "collection/ZUDeckReplies.h"
#include "collection/ZURelicController.h"
#include "collection/ZURelicReplies.h"
#include "collection/screens/CollectionScreens.h"
#include "collection/screens/MinionScreens.h"
#include "collection/screens/RelicScreens.h"
#include "engine/Objects.h"
#include "shell/GameRegistry.h"

void RegisterCollection(GameRegistry& registry)
{
    // The callback captures nothing and receives its parent as an argument, so it may run after
    // this function has returned.
    registry.Controllers().Add([](engine::GameObject& gameController) {
        engine::create_object("DeckController", &gameController).add_component<ZUDeckController>();
        engine::create_object("RelicController", &gameController).add_component<ZURelicController>();
    });
    ZUDeckReplies::Register(registry.Replies());
    ZURelicReplies::Register(registry.Replies());
    ZUCollectionReplies::Register(registry.Replies());
    CollectionScreens::Register(registry.Resources());
    MinionScreens::Register(registry.Resources());
    RelicScreens::Register(registry.Resources());
}
