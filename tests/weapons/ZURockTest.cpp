// Rocks: the area hit around the rock at its target, the stun around the
// attacker's attack point (not the rock), the weak camera shake, the fade
// and return after 1 s, and a reused rock that starts opaque.
#include "ProjectileFixture.h"

#include <cmath>

#include "engine/anim/SpriteRenderer.h"
#include "weapons/ZURock.h"

using Defs::TYPE_EFFECT;
using Defs::ZUALLY_TYPE;

namespace {

// Builds a small battlefield for each test and throws rocks through the pooled owner, then reads
// health, effects, camera shakes and return counters. The area damage is checked straight after
// the throw, whereas the stun and the shake are checked one step later, so that step must stay
// between them. Tests advance time through h.step and Run, and the return counters in owner add up
// over a test.
constexpr int ROCK = 36;
constexpr float DT = 0.05f;

class RockTest : public ProjectileTest {
protected:
    RockTest()
    {
        h.build([this] {
            thrower = &Minion("thrower", ZUALLY_TYPE::ALLIANCE, {0, 0});
            // The attack point is 60 ahead of the thrower.
            host->attackCircles[thrower] = {{60, 0}, 50.0f};
            target = &Minion("target", ZUALLY_TYPE::ENEMY, {300, 0});
            besideTarget = &Minion("beside target", ZUALLY_TYPE::ENEMY, {380, 0});
            // This minion is 60 from the centre of a circle of radius 50 and is still expected to
            // be stunned; it is 180 from the target, outside the rock's radius of 100.
            atAttackPoint = &Minion("at attack point", ZUALLY_TYPE::ENEMY, {120, 0});
            friendOfTarget = &Minion("friend", ZUALLY_TYPE::ALLIANCE, {310, 0});
        });
        h.step();
    }
    // Gives null both when nothing was fired and when the weapon is not a ZURock, so callers
    // assert on the result before using it.
    ZURock* Throw(ZUBaseActor* from, ZUBaseActor* to, float dur)
    {
        ZUWeapon* w = nullptr;
        h.build([&] { w = owner->Fire(host, ROCK, to, from, {0, 40}, 100, dur); });
        return dynamic_cast<ZURock*>(w);
    }
    void Run(float seconds)
    {
        // Rounding matters because the division can land just under a whole number; truncating
        // would then drop a step.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / DT)); ++i)
            h.step(DT);
    }
    static float Alpha(ZUWeapon* w) { return w->game_object().get<engine::SpriteRenderer>()->color().a; }

    TestMinion* thrower = nullptr;
    TestMinion* target = nullptr;
    TestMinion* besideTarget = nullptr;
    TestMinion* atAttackPoint = nullptr;
    TestMinion* friendOfTarget = nullptr;
};

TEST_F(RockTest, ItHitsAroundTheTargetAndStunsAroundTheAttackPoint)
{
    ZURock* rock = Throw(thrower, target, 2.0f);
    ASSERT_NE(rock, nullptr);
    ASSERT_FLOAT_EQ(rock->GetRadius(), 100.0f);
    EXPECT_EQ(rock->GetPos(), target->GetPos());
    const double full = 100000.0;
    EXPECT_DOUBLE_EQ(target->Hp(), full - 100.0);
    EXPECT_DOUBLE_EQ(besideTarget->Hp(), full - 100.0);
    EXPECT_DOUBLE_EQ(atAttackPoint->Hp(), full);
    EXPECT_DOUBLE_EQ(friendOfTarget->Hp(), full);
    h.step(DT);
    EXPECT_TRUE(HasEffect(*atAttackPoint, TYPE_EFFECT::STUN));
    EXPECT_FALSE(HasEffect(*target, TYPE_EFFECT::STUN)) << "240 from the attack point";
    EXPECT_FALSE(HasEffect(*besideTarget, TYPE_EFFECT::STUN));
    EXPECT_EQ(camera->weakShakes, 1);

    Run(1.0f);
    EXPECT_EQ(owner->returnsByIndex[ROCK], 1);
    EXPECT_TRUE(HasEffect(*atAttackPoint, TYPE_EFFECT::STUN));
    // The stun was given for 2 s: the first 1.05 s leave it running, and a further 1.1 s make 2.15
    // s.
    Run(1.1f);
    EXPECT_FALSE(HasEffect(*atAttackPoint, TYPE_EFFECT::STUN));
    ExpectPoolsIntact();
}

TEST_F(RockTest, ARockOfATowerHitsAndShakesButStunsNobody)
{
    // The fixture's shooter is a plain actor, as a tower is.
    ZURock* rock = Throw(shooter, target, 0.0f);
    ASSERT_NE(rock, nullptr);
    EXPECT_DOUBLE_EQ(target->Hp(), 100000.0 - 100.0);
    h.step(DT);
    for (TestMinion* m : {target, besideTarget, atAttackPoint})
        EXPECT_FALSE(HasEffect(*m, TYPE_EFFECT::STUN));
    EXPECT_EQ(camera->weakShakes, 1);
    Run(1.0f);
    EXPECT_EQ(owner->returnsByIndex[ROCK], 1);
    ExpectPoolsIntact();
}

TEST_F(RockTest, AReusedRockStartsOpaqueAndFadesAgain)
{
    ZURock* first = Throw(thrower, target, 0.0f);
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(Alpha(first), 1.0f);
    Run(0.5f);
    // Half of the 1 s fade has passed, and the tolerance of 0.1 leaves room for about two steps of
    // 0.05.
    EXPECT_NEAR(Alpha(first), 0.5f, 0.1f);
    Run(0.6f);
    ASSERT_EQ(owner->returnsByIndex[ROCK], 1);
    EXPECT_LT(Alpha(first), 0.1f);

    // Both rocks of the batch are used before one is reused.
    ZURock* second = Throw(thrower, target, 0.0f);
    ZURock* third = Throw(thrower, target, 0.0f);
    ASSERT_TRUE(second == first || third == first);
    EXPECT_FLOAT_EQ(Alpha(first), 1.0f);
    Run(0.5f);
    EXPECT_NEAR(Alpha(first), 0.5f, 0.1f) << "the fade is not undone by the opaque start";
    Run(0.6f);
    // One return from the first throw plus one for each of the two later ones.
    EXPECT_EQ(owner->returnsByIndex[ROCK], 3);
    ExpectPoolsIntact();
}

} // namespace
