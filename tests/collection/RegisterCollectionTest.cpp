// What the collection registers into an App: the roster on the battle
// controller's object, where the battle looks for its deck link, and the
// roster's replies.
#include "server/LambdaFixture.h"

#include "collection/RegisterCollection.h"
#include "collection/ZUDeckController.h"
#include "collection/ZURelicController.h"
#include "shell/GameRegistry.h"
#include "shell/main/IDeckLink.h"
#include "shell/main/IRelicLink.h"

namespace collection_testing {
namespace {

using RegisterCollectionTest = server_testing::LambdaFixture;

// Registers the collection into a fresh registry and builds the controllers, then looks the deck
// link up by interface, as a caller that knows only IDeckLink would. Registration must come before
// Build(), which makes the objects from the registered builders.
TEST_F(RegisterCollectionTest, TheRosterSitsUnderTheBattleControllerAndOwnsItsReplies)
{
    GameRegistry registry(H().app());
    // Counted beforehand, so the check is on the one builder added and holds whatever the registry
    // starts with.
    const size_t builders = registry.Controllers().Count();
    RegisterCollection(registry);
    EXPECT_EQ(registry.Controllers().Count(), builders + 1);
    EXPECT_TRUE(registry.Replies().Has("sell_minion"));
    EXPECT_TRUE(registry.Replies().Has("withdraw_medal"));

    engine::GameObject& gc = registry.Controllers().Build();
    auto* link = gc.get_in_children<IDeckLink>();
    ASSERT_NE(link, nullptr);
    EXPECT_NE(dynamic_cast<ZUDeckController*>(link), nullptr);
    EXPECT_EQ(gc.get<IDeckLink>(), nullptr) << "on a child object, not the controller itself";
}

} // namespace
} // namespace collection_testing

namespace collection_testing {
namespace {

// The relic link must also be found among the controller's children and not on the controller
// itself, and the cast checks that ZURelicController is what answers to it.
TEST_F(RegisterCollectionTest, TheRelicCollectionSitsBesideTheRosterAndOwnsItsReply)
{
    GameRegistry registry(H().app());
    RegisterCollection(registry);
    EXPECT_TRUE(registry.Replies().Has("buy_relic_slot"));
    engine::GameObject& gc = registry.Controllers().Build();
    auto* link = gc.get_in_children<IRelicLink>();
    ASSERT_NE(link, nullptr);
    EXPECT_NE(dynamic_cast<ZURelicController*>(link), nullptr);
    EXPECT_EQ(gc.get<IRelicLink>(), nullptr);
}

} // namespace
} // namespace collection_testing
