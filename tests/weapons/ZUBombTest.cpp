// Bombs: the lead of the cannon bomb and its blast (portals included, the
// own side spared), the pumpkin's landing height, and the bomber's blast on
// the frame it is fired.
#include "ProjectileFixture.h"

#include <cmath>

#include "engine/anim/SpriteRenderer.h"
#include "weapons/ZUBomb.h"
#include "weapons/ZUBombman.h"

using Defs::ZUALLY_TYPE;

namespace {

TEST_F(ProjectileTest, ABombLeadsAWalkingTargetAndBlastsEveryEnemyInItsRadius)
{
    TestMinion& target = Minion("target", ZUALLY_TYPE::ENEMY);
    target.SetSpeedIndex(3); // 100 units per second
    target.Place({310, 0}, {300, 0}); // walking toward the shooter
    auto* bomb = Shoot<ZUBomb>(BOMB, &target, {0, 0}, 1000);
    ASSERT_NE(bomb, nullptr);
    const float flight = 2.0f * std::sqrt(2.0f * 60.0f / 2000.0f);
    EXPECT_NEAR(bomb->GetSupposeEndPos().x, 300.0f - flight * 100.0f, 0.01f);
    EXPECT_FLOAT_EQ(bomb->GetGroundY(), 0.0f);
    // With the lead, the aim is 300 - 49 = 251.01; the bomb flies 1.025 times that far, to about
    // 257.3. The bystanders are placed around this landing point, not around the aim.
    const float landX = bomb->GetSupposeEndPos().x * 1.025f;

    // Around the landing point: a portal and a far enemy, and an ally.
    PlainActor& portal = Portal({landX + 40, 0});
    TestMinion& far = Minion("far", ZUALLY_TYPE::ENEMY, {landX + 200, 0});
    TestMinion& ally = Minion("ally", ZUALLY_TYPE::ALLIANCE, {landX, 10});
    // Moved after the launch, which has already fixed the landing point. The target now stands 20
    // units from it and the portal 40, both within the blast; the far enemy at 200 is outside.
    target.Place({300, 0}, {landX - 20, 0}); // it walked into the blast
    Fly(bomb);
    EXPECT_NEAR(bomb->GetPos().x, landX, 1.5f);
    EXPECT_FLOAT_EQ(bomb->GetPos().y, 0.0f);
    EXPECT_DOUBLE_EQ(target.Hp(), 100000.0 - 1000.0);
    EXPECT_DOUBLE_EQ(portal.Hp(), 100000.0 - 1000.0);
    EXPECT_DOUBLE_EQ(far.Hp(), 100000.0);
    EXPECT_DOUBLE_EQ(ally.Hp(), 100000.0);
    // One shake for the blast, not one for each of the two actors it damaged.
    EXPECT_EQ(camera->shakes, 1);
    EXPECT_EQ(bomb->game_object().get<engine::SpriteRenderer>()->sprite(), "skill/skill_3_ground");
    ZUHit* hit = bomb->GetHit();
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->game_object().active_self());
    EXPECT_NEAR(hit->game_object().world_position().x, bomb->GetPos().x, 1e-3f);
    // The 2.0 s fade returns it.
    h.advance(1.9);
    EXPECT_EQ(owner->returns, 0);
    h.advance(0.2);
    EXPECT_EQ(owner->returns, 1);
    // Reused, it flies its own picture, opaque.
    auto* again = Shoot<ZUBomb>(BOMB, &target);
    auto* sprite = again->game_object().get<engine::SpriteRenderer>();
    // The landing swapped in the ground picture and the fade made it transparent, so a launch has
    // to set both back.
    EXPECT_EQ(sprite->sprite(), "skill/skill_3");
    EXPECT_FLOAT_EQ(sprite->color().a, 1.0f);
}

TEST_F(ProjectileTest, ABombAimedBelowItsStartRisesOnlyItsBaseHeight)
{
    TestMinion& target = Minion("target", ZUALLY_TYPE::ENEMY, {300, 0});
    auto* bomb = Shoot<ZUBomb>(BOMB, &target, {0, 100});
    float top = 0.0f;
    while (bomb->IsMoving()) {
        h.step(0.001);
        top = std::max(top, bomb->GetPos().y);
    }
    // From a start at y 100 the top is 100 + 60 = 160. The 100 units down to the aim add nothing
    // to the rise; they merely lengthen the fall.
    EXPECT_NEAR(top, 160.0f, 1.0f);
    EXPECT_FLOAT_EQ(bomb->GetPos().y, 0.0f);
}

TEST_F(ProjectileTest, APumpkinLandsAtTheHeightOfItsTargetsCoreAndLeavesNoMark)
{
    TestMinion& target = Minion("target", ZUALLY_TYPE::ENEMY, {300, 0});
    // The core sits 40 above the target's position, which is where the two kinds part: the pumpkin
    // takes 0 + 40 as its ground line, the bomb the position's own y of 0.
    target.SetCore({0, 40}, 10);
    auto* pumpkin = Shoot<ZUBomb>(PUMPKIN, &target, {0, 0}, 100);
    auto* bomb = Shoot<ZUBomb>(BOMB, &target, {0, 0}, 100);
    EXPECT_FLOAT_EQ(pumpkin->GetGroundY(), 40.0f);
    EXPECT_FLOAT_EQ(bomb->GetGroundY(), 0.0f);
    Fly(pumpkin);
    Fly(bomb);
    EXPECT_FLOAT_EQ(pumpkin->GetPos().y, 40.0f);
    EXPECT_FLOAT_EQ(bomb->GetPos().y, 0.0f);
    EXPECT_EQ(pumpkin->game_object().get<engine::SpriteRenderer>()->sprite(), "");
    EXPECT_DOUBLE_EQ(target.Hp(), 100000.0 - 200.0);
}

TEST_F(ProjectileTest, TheBomberBlastsOnTheFrameItIsFiredAndIsOnlyPutAway)
{
    TestMinion& near = Minion("near", ZUALLY_TYPE::ENEMY, {50, 0});
    TestMinion& far = Minion("far", ZUALLY_TYPE::ENEMY, {200, 0});
    PlainActor& portal = Portal({-40, 0});
    TestMinion& ally = Minion("ally", ZUALLY_TYPE::ALLIANCE, {10, 0});
    auto* bomb = Shoot<ZUBombman>(BOMBMAN, &near, {0, 0}, 300);
    ASSERT_NE(bomb, nullptr);
    // No frame has passed.
    EXPECT_DOUBLE_EQ(near.Hp(), 100000.0 - 300.0);
    EXPECT_DOUBLE_EQ(portal.Hp(), 100000.0 - 300.0);
    EXPECT_DOUBLE_EQ(far.Hp(), 100000.0);
    EXPECT_DOUBLE_EQ(ally.Hp(), 100000.0);
    EXPECT_EQ(camera->shakes, 1);
    ASSERT_NE(bomb->GetHit(), nullptr);
    EXPECT_TRUE(bomb->GetHit()->game_object().active_self());
    h.advance(0.9);
    EXPECT_TRUE(bomb->game_object().active_self());
    // The fade takes about a second: at 0.9 s the object is still active but more than half
    // transparent, and at 1.1 s it is switched off.
    EXPECT_LT(bomb->game_object().get<engine::SpriteRenderer>()->color().a, 0.5f);
    h.advance(0.2);
    EXPECT_FALSE(bomb->game_object().active_self());
    // The bomb switches itself off without a return to the owner, so it stays with its holder
    // instead of going back to the pool.
    EXPECT_EQ(owner->returns, 0);
    // Its holder uses the same weapon again, opaque.
    bomb->game_object().set_active(true);
    // The fade left the object inactive, so it is activated before ResetInfo sets it off. The
    // second blast again falls within the call itself, which brings the loss to 600 without a
    // step.
    bomb->ResetInfo(&near, shooter, {0, 0});
    EXPECT_DOUBLE_EQ(near.Hp(), 100000.0 - 600.0);
    EXPECT_FLOAT_EQ(bomb->game_object().get<engine::SpriteRenderer>()->color().a, 1.0f);
}

} // namespace
