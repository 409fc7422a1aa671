// Bolts: the homing flight at a fixed speed, the hit within one step, sitting
// on the target until the return, and the poison and heal bolts' values.
#include "ProjectileFixture.h"

#include "engine/anim/Animator.h"
#include "weapons/ZUBolt.h"
#include "weapons/ZUHealBolt.h"

using Defs::TYPE_EFFECT;
using Defs::ZUALLY_TYPE;

namespace {

// At this step a bolt of speed 600 covers 10 units, which gives the tests round positions to
// check.
constexpr double kFrame = 1.0 / 60.0;

TEST_F(ProjectileTest, ABoltFliesTenUnitsAFrameAndHitsWithinOneStep)
{
    TestMinion& target = Minion("target", ZUALLY_TYPE::ENEMY, {305, 0});
    auto* bolt = Shoot<ZUBolt>(BOLT, &target);
    ASSERT_NE(bolt, nullptr);
    ASSERT_FLOAT_EQ(bolt->GetSpeed(), 600.0f);
    for (int frame = 1; frame <= 30; ++frame) {
        h.step(kFrame);
        ASSERT_NEAR(bolt->GetPos().x, 10.0f * frame, 1e-3f) << frame;
    }
    EXPECT_DOUBLE_EQ(target.Hp(), 100000.0);
    EXPECT_FALSE(bolt->IsOverlaped());
    // 5 units away: less than a step, so it hits without moving.
    h.step(kFrame);
    EXPECT_TRUE(bolt->IsOverlaped());
    EXPECT_NEAR(bolt->GetPos().x, 300.0f, 1e-3f);
    EXPECT_DOUBLE_EQ(target.Hp(), 100000.0 - 100.0);
    EXPECT_EQ(host->directAttacks, 1);
    // From then on it sits on the core, wherever the target goes.
    target.Place({305, 0}, {330, 20});
    for (int frame = 0; frame < 10; ++frame)
        h.step(kFrame);
    EXPECT_EQ(bolt->GetPos(), (Vector2{330, 20}));
    // The count is still one after ten more frames on the target: a bolt that has hit follows
    // without striking again.
    EXPECT_EQ(host->directAttacks, 1);
}

TEST_F(ProjectileTest, ABoltReturnsItsDelayAfterTheHitAndFollowsARunningTarget)
{
    TestMinion& target = Minion("target", ZUALLY_TYPE::ENEMY, {100, 0});
    auto* bolt = Shoot<ZUBolt>(BOLT, &target);
    // Runs away at 900 per second: the bolt (600) never catches it.
    for (int frame = 1; frame <= 60; ++frame) {
        // The target moves before the bolt does, 15 units against 10, so the gap grows by 5 a
        // frame: from 100 to 400 after 60 frames, with the target at 1000 and the bolt at 600.
        target.Place(target.GetPos(), target.GetPos() + Vector2{15, 0});
        h.step(kFrame);
    }
    EXPECT_FALSE(bolt->IsOverlaped());
    EXPECT_DOUBLE_EQ(target.Hp(), 100000.0);
    EXPECT_NEAR(bolt->GetPos().x, 600.0f, 0.1f);
    // It stops: caught within a few frames, back 0.4 s after.
    while (!bolt->IsOverlaped())
        h.step(kFrame);
    EXPECT_DOUBLE_EQ(target.Hp(), 100000.0 - 100.0);
    // The two waits bracket the delay: 0.35 s is short of 0.4 s, and 0.45 s in total is past it.
    h.advance(0.35);
    EXPECT_EQ(owner->returns, 0);
    h.advance(0.1);
    EXPECT_EQ(owner->returns, 1);
    EXPECT_FALSE(bolt->game_object().active_self());
    EXPECT_FALSE(bolt->IsMoving());
}

TEST_F(ProjectileTest, ABoltWhoseTargetWasReusedHitsItsLastPlaceWithoutDamage)
{
    TestMinion& target = Minion("target", ZUALLY_TYPE::ENEMY, {200, 0});
    auto* bolt = Shoot<ZUBolt>(BOLT, &target);
    h.step(kFrame);
    target.Spawn(ZUALLY_TYPE::ENEMY, 500); // a new life
    // The new life is moved to 600 so that the two outcomes differ: a bolt still homing on the
    // object would fly there, while one that noticed the change ends near 200, the last place of
    // the target it was shot at.
    target.Place({200, 0}, {600, 0});
    while (bolt->IsMoving() && !bolt->IsOverlaped())
        h.step(kFrame);
    // The tolerance is one step, since a hit is taken within a step of the goal without moving
    // onto it.
    EXPECT_NEAR(bolt->GetPos().x, 200.0f, 10.0f);
    EXPECT_DOUBLE_EQ(target.Hp(), 500.0);
    EXPECT_EQ(host->directAttacks, 0);
    h.advance(0.5);
    EXPECT_EQ(owner->returns, 1);
}

TEST_F(ProjectileTest, ABoltWithNothingToFlyAtGoesStraightBack)
{
    auto* bolt = Shoot<ZUBolt>(BOLT, nullptr);
    ASSERT_NE(bolt, nullptr);
    // The return happens inside the shot itself, before a frame has passed, so the caller gets
    // back a weapon that is already home.
    EXPECT_FALSE(bolt->IsMoving());
    EXPECT_EQ(owner->returns, 1);
}

TEST_F(ProjectileTest, APoisonBoltHitsAndPoisonsATenthForTwoSeconds)
{
    TestMinion& minion = Minion("minion", ZUALLY_TYPE::ENEMY, {100, 0});
    // The defence tells the two values apart: it lowers the direct hit, while the poison stays a
    // tenth of the raw attack, 1000 / 10 = 100 per second.
    minion.SetDefencesForTest(200, 0);
    PlainActor& tower = Make<PlainActor>("tower", ZUALLY_TYPE::ENEMY, {100, 50});
    const double before = minion.Hp();
    Fly(Shoot<ZUBolt>(BOLT_POISON, &minion, {0, 0}, 1000));
    const double hit = before - minion.Hp();
    EXPECT_GT(hit, 0.0);
    EXPECT_LT(hit, 1000.0); // the defence took its share
    ASSERT_EQ(minion.applier.GetEffects().size(), 1u);
    ZUEffect* poison = minion.applier.GetEffects()[0];
    EXPECT_EQ(poison->GetEffectType(), TYPE_EFFECT::POISON);
    EXPECT_FLOAT_EQ(poison->GetDuration(), 2.0f);
    EXPECT_DOUBLE_EQ(minion.applier.GetDPS().GetDouble(), 100.0);
    // A tower carries no effects: the hit only.
    const int pooled = host->PooledAbilities();
    Fly(Shoot<ZUBolt>(BOLT_POISON, &tower, {0, 0}, 1000));
    EXPECT_DOUBLE_EQ(tower.Hp(), 100000.0 - 1000.0);
    EXPECT_EQ(host->PooledAbilities(), pooled);
    h.advance(2.5);
    EXPECT_FALSE(minion.applier.Is_DamagedEffect());
    ExpectPoolsIntact();
}

TEST_F(ProjectileTest, AHealBoltHealsItsAttackPerSecondForThreeSecondsAndDealsNoDamage)
{
    TestMinion& ally = Minion("ally", ZUALLY_TYPE::ALLIANCE, {100, 0});
    auto* bolt = Shoot<ZUHealBolt>(HEAL_BOLT, &ally, {0, 0}, 500);
    EXPECT_FLOAT_EQ(bolt->GetHealDuration(), 3.0f);
    Fly(bolt);
    EXPECT_EQ(host->directAttacks, 0);
    // The ally starts unhurt, so its health can show that no damage was done but not that it was
    // healed; the healing is checked on the effect instead.
    EXPECT_DOUBLE_EQ(ally.Hp(), 100000.0);
    ASSERT_EQ(ally.applier.GetEffects().size(), 1u);
    ZUEffect* heal = ally.applier.GetEffects()[0];
    EXPECT_EQ(heal->GetEffectType(), TYPE_EFFECT::HEAL);
    EXPECT_EQ(heal->GetValue().m_atkF, 500);
    EXPECT_EQ(heal->GetValue().m_atkJ, 0);
    EXPECT_FLOAT_EQ(heal->GetDuration(), 3.0f);
    h.advance(3.5);
    EXPECT_TRUE(ally.applier.GetEffects().empty());
    ExpectPoolsIntact();
}

} // namespace
