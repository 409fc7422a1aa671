// Meteors: the fall from above onto where the target stood when fired, the
// blast at impact, the return 2 s later, and the stun meteor's area stun.
#include "ProjectileFixture.h"

#include "engine/anim/SpriteRenderer.h"
#include "weapons/ZUMeteo.h"

using Defs::ZUALLY_TYPE;

namespace {

// These tests fire a meteor, step it until IsOverlaped reports the impact, and then check whom the
// blast reached and when the weapon comes home. The impact point is fixed when the shot is fired,
// but the victims are those standing there when it lands, so minions are added or moved during the
// fall. The second test adds the stun area, which appears after the blast when the target is a
// minion and not when it is a portal.
TEST_F(ProjectileTest, AMeteorFallsOnWhereItsTargetStoodAndReturnsTwoSecondsLater)
{
    TestMinion& runner = Minion("runner", ZUALLY_TYPE::ENEMY);
    // The runner is on the move, so a shot that aimed ahead of it would end beyond x = 300.
    runner.SetSpeedIndex(3);
    runner.Place({290, 0}, {300, 0});
    auto* meteo = Shoot<ZUMeteo>(METEO, &runner, {300, 0}, 700);
    ASSERT_NE(meteo, nullptr);
    EXPECT_EQ(meteo->GetPos(), (Vector2{300, 400}));
    EXPECT_EQ(meteo->GetPosEnd(), (Vector2{300, 0}));
    // Added after the shot, so the blast must look for its victims on landing and not use a list
    // made at firing.
    TestMinion& stander = Minion("stander", ZUALLY_TYPE::ENEMY, {320, 0});
    PlainActor& portal = Portal({260, 0});
    TestMinion& ally = Minion("ally", ZUALLY_TYPE::ALLIANCE, {300, 0});
    // The runner is gone by the time it lands.
    runner.Place({300, 0}, {600, 0});
    while (!meteo->IsOverlaped())
        h.step(1.0 / 60.0);
    EXPECT_NEAR(meteo->GetPos().x, 300.0f, 1e-3f);
    // 800 / 60 is about 13.3: at impact the meteor may still be a little above its end point, and
    // the next frame sets it there exactly.
    EXPECT_LT(meteo->GetPos().y, 800.0f / 60.0f);
    EXPECT_DOUBLE_EQ(runner.Hp(), 100000.0);
    EXPECT_DOUBLE_EQ(stander.Hp(), 100000.0 - 700.0);
    EXPECT_DOUBLE_EQ(portal.Hp(), 100000.0 - 700.0);
    EXPECT_DOUBLE_EQ(ally.Hp(), 100000.0);
    EXPECT_EQ(camera->shakes, 1);
    ZUHit* hit = meteo->GetHit();
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->game_object().active_self());
    // The hit hangs on the root rather than on the meteor and shows at the ground, while the
    // meteor itself is hidden by an alpha of 0.
    EXPECT_EQ(hit->game_object().parent(), host->root.get());
    EXPECT_FLOAT_EQ(hit->game_object().world_position().y, 0.0f);
    EXPECT_FLOAT_EQ(meteo->game_object().get<engine::SpriteRenderer>()->color().a, 0.0f);
    h.step(1.0 / 60.0);
    EXPECT_EQ(meteo->GetPos(), (Vector2{300, 0}));
    // About 1.92 s since the impact, so still out; 0.15 s more passes the 2 s.
    h.advance(1.9);
    EXPECT_EQ(owner->returns, 0);
    h.advance(0.15);
    EXPECT_EQ(owner->returns, 1);
    EXPECT_FALSE(hit->game_object().active_self());
    // Reused, it is seen again.
    auto* again = Shoot<ZUMeteo>(METEO, &stander);
    EXPECT_FLOAT_EQ(again->game_object().get<engine::SpriteRenderer>()->color().a, 1.0f);
}

TEST_F(ProjectileTest, AStunMeteorStunsTheMinionsInItsBlastButNotOnAPortal)
{
    TestMinion& target = Minion("target", ZUALLY_TYPE::ENEMY, {300, 0});
    TestMinion& near = Minion("near", ZUALLY_TYPE::ENEMY, {330, 0});
    // 300 from the impact and so out of the blast, while near is 30 away. The ally is only 10 away
    // and is spared for its side.
    TestMinion& far = Minion("far", ZUALLY_TYPE::ENEMY, {600, 0});
    TestMinion& ally = Minion("ally", ZUALLY_TYPE::ALLIANCE, {300, 10});
    auto* first = Shoot<ZUMeteo>(METEO_STUN, &target, {300, 0}, 100, 1.5f);
    while (!first->IsOverlaped())
        h.step(1.0 / 60.0);
    // The stun needs one more frame after the impact to reach the minions.
    h.step(1.0 / 60.0);
    EXPECT_TRUE(target.applier.Is_Stun());
    EXPECT_TRUE(near.applier.Is_Stun());
    EXPECT_FALSE(far.applier.Is_Stun());
    EXPECT_FALSE(ally.applier.Is_Stun());
    EXPECT_DOUBLE_EQ(near.Hp(), 100000.0 - 100.0);
    // The area lasts the duration, and a stun given at its end as long.
    h.advance(3.1);
    EXPECT_FALSE(target.applier.Is_Stun());

    // At a portal: the blast only.
    PlainActor& portal = Portal({600, 200});
    // Read after the first stun area is over. The same number after the second impact shows that
    // no ability was taken for another one.
    const int pooled = host->PooledAbilities();
    TestMinion& guard = Minion("guard", ZUALLY_TYPE::ENEMY, {620, 200});
    auto* meteo = Shoot<ZUMeteo>(METEO_STUN, &portal, {600, 200}, 100, 1.5f);
    while (!meteo->IsOverlaped())
        h.step(1.0 / 60.0);
    h.step(1.0 / 60.0);
    EXPECT_DOUBLE_EQ(portal.Hp(), 100000.0 - 100.0);
    EXPECT_DOUBLE_EQ(guard.Hp(), 100000.0 - 100.0);
    // The guard is 20 from the portal and was hurt by the blast, so it is the choice of target,
    // not distance, that keeps it from being stunned.
    EXPECT_FALSE(guard.applier.Is_Stun());
    EXPECT_EQ(host->PooledAbilities(), pooled);
    // Longer than the 2 s a meteor takes to come home, so everything should be back when the pools
    // are checked.
    h.advance(2.5);
    ExpectPoolsIntact();
}

} // namespace
