// Every actor on the field says what it stands for to the window: its side
// by colour (the player's blue, the enemy's red), its kind by shape, its
// rank by pips, set again when a pooled actor comes back for a side.
#include <gtest/gtest.h>

#include "battle/ZUBaseActor.h"
#include "battle/ZUGameController.h"
#include "battle/ZUMinion.h"
#include "battle/ZUPortal.h"
#include "battle/ZUPortalBoss.h"
#include "battle/ZUTower.h"
#include "battle/debug/HeadlessBattle.h"
#include "engine/GameObject.h"
#include "engine/anim/PlaceholderLook.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SpriteRenderer.h"

namespace battle_test {
namespace {

using Shape = engine::PlaceholderLook::Shape;

// When there is a skeleton below the actor, only the skeleton's own object is asked, and the
// result is returned even if it carries no look. The walk over the children serves actors without
// a skeleton: it skips null children and gives the first look found in child order. Null means
// that no look was found, so the caller has to check before reading from it.
const engine::PlaceholderLook* LookOf(ZUBaseActor& actor)
{
    if (auto* s = actor.game_object().get_in_children<engine::SkeletonAnimation>(true))
        return s->game_object().get<engine::PlaceholderLook>();
    for (engine::GameObject* child : actor.game_object().children())
        if (auto* look = child ? child->get_in_children<engine::PlaceholderLook>(true) : nullptr)
            return look;
    return nullptr;
}

TEST(ActorLook, SidesKindsAndRanksShowOnTheActorsBodies)
{
    HeadlessBattle::Options options;
    options.contentDir = ZU_TEST_CONTENT_DIR;
    options.seed = 50;
    options.stage = 200; // a boss stage with a tower
    options.deckLevel = 60;
    HeadlessBattle battle(options);
    bool sawAlly = false, sawEnemy = false, sawTower = false, sawBoss = false;
    // The loop takes at most 1200 steps and ends early once both sides' minions, a tower and a
    // boss have been seen.
    for (int frame = 0; frame < 60 * 20 && !(sawAlly && sawEnemy && sawTower && sawBoss); ++frame) {
        battle.Step();
        for (ZUBaseActor* actor : battle.GC().Get_AllAliveActors()) {
            const engine::PlaceholderLook* look = LookOf(*actor);
            ASSERT_NE(look, nullptr) << actor->game_object().name();
            const bool ally = actor->GetAllyIndex() == Defs::ZUALLY_TYPE::ALLIANCE;
            if (ally)
                EXPECT_GT(look->tint.b, look->tint.r) << actor->game_object().name();
            else
                EXPECT_GT(look->tint.r, look->tint.b) << actor->game_object().name();
            // The boss is tested before ZUPortal because the first matching cast decides: a boss
            // that also passes as a ZUPortal would otherwise be held to the round shape.
            if (dynamic_cast<ZUPortalBoss*>(actor)) {
                EXPECT_EQ(look->shape, Shape::Diamond);
                EXPECT_GT(look->rank, 0);
                sawBoss = true;
            } else if (dynamic_cast<ZUPortal*>(actor)) {
                EXPECT_EQ(look->shape, Shape::Round);
            } else if (dynamic_cast<ZUTower*>(actor)) {
                EXPECT_EQ(look->shape, Shape::Tall);
                sawTower = true;
            } else if (auto* minion = dynamic_cast<ZUMinion*>(actor)) {
                // The look's rank is one above the minion's, so a minion of rank 0 still shows
                // rank 1.
                EXPECT_EQ(look->rank, minion->GetRank() + 1);
                (ally ? sawAlly : sawEnemy) = true;
            }
        }
    }
    // These flags keep the checks in the loop from passing just because an actor of that kind
    // never appeared.
    EXPECT_TRUE(sawAlly);
    EXPECT_TRUE(sawEnemy);
    EXPECT_TRUE(sawTower);
    EXPECT_TRUE(sawBoss);
}

} // namespace
} // namespace battle_test
