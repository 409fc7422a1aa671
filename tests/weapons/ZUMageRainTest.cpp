// Mage rain: shots rain on the target's spot until the duration is over,
// one area hit then, everything back 1.1 s later; duration 0 hits in the
// first frame and shows no shot.
#include "WeaponFixture.h"

#include <cmath>

#include "weapons/ZUMageRain.h"

using Defs::ZUALLY_TYPE;

namespace {

// Both the index the rain is fired with and the key under which the owner counts its returns.
constexpr int RAIN = 42;
constexpr float DT = 0.05f;

// A shot is out while its object is active, so this is the counterpart of the rain's own
// FreeShots.
int OutShots(const ZUMageRain& rain)
{
    int n = 0;
    for (ZUMageShot* s : rain.GetAllShots())
        if (s->game_object().active_self())
            ++n;
    return n;
}

// Each test fires one rain at the target and steps it in frames of DT through the raining, the
// single area hit and the return. The minions are placed around the target so that one
// ExpectRainHit call checks reach, side and number of hits together.
class MageRainTest : public WeaponTest {
protected:
    MageRainTest()
    {
        h.build([this] {
            mage = &Minion("mage", ZUALLY_TYPE::ALLIANCE, {0, 0});
            friendly = &Minion("friend", ZUALLY_TYPE::ALLIANCE, {320, 0});
            target = &Minion("target", ZUALLY_TYPE::ENEMY, {300, 0});
            // With a radius of 150 around x = 300, this one at distance 100 is reached and the
            // next at 200 is not. The friend is only 20 away, so just its side can spare it.
            inside = &Minion("inside", ZUALLY_TYPE::ENEMY, {400, 0});
            outside = &Minion("outside", ZUALLY_TYPE::ENEMY, {500, 0});
        });
        h.step();
    }
    ZUMageRain* Fire(float dur)
    {
        ZUWeapon* w = nullptr;
        h.build([&] { w = owner->Fire(host, RAIN, target, mage, {}, 100, dur); });
        return dynamic_cast<ZUMageRain*>(w);
    }
    void Run(float seconds)
    {
        // Rounded, because a quotient such as 0.95 / 0.05 can come out a hair below 19 and a plain
        // cast would then lose a frame.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / DT)); ++i)
            h.step(DT);
    }
    void ExpectRainHit(bool hit)
    {
        const double full = 100000.0;
        // Exactly one hit of 100 is allowed, so a second hit would fail here too.
        EXPECT_DOUBLE_EQ(target->Hp(), hit ? full - 100.0 : full);
        EXPECT_DOUBLE_EQ(inside->Hp(), hit ? full - 100.0 : full);
        EXPECT_DOUBLE_EQ(outside->Hp(), full);
        EXPECT_DOUBLE_EQ(friendly->Hp(), full);
    }

    TestMinion* mage = nullptr;
    TestMinion* friendly = nullptr;
    TestMinion* target = nullptr;
    TestMinion* inside = nullptr;
    TestMinion* outside = nullptr;
};

TEST_F(MageRainTest, ShotsRainUntilTheEndThenOneAreaHitAndEverythingReturns)
{
    ZUMageRain* rain = Fire(1.0f);
    ASSERT_NE(rain, nullptr);
    ASSERT_FLOAT_EQ(rain->GetRadiusZone(), 150.0f);
    ASSERT_EQ(rain->GetAllShots().size(), static_cast<size_t>(ZUZoneSkill::SHOT_COUNT));
    EXPECT_EQ(rain->GetPosTarget(), target->GetPos());
    // 19 frames, one short of the full second: shots are falling but nobody is hurt yet.
    Run(0.95f);
    ExpectRainHit(false);
    EXPECT_GE(OutShots(*rain), 6);
    EXPECT_EQ(host->OutEffects(), 0) << "the rain starts no status effect";
    for (ZUMageShot* s : rain->GetAllShots()) {
        if (!s->game_object().active_self())
            continue;
        const engine::Vec3 p = s->game_object().world_position();
        // Shots fall within 80 of the target's x and 50 of its y, with the upper ends left out.
        EXPECT_GE(p.x, 300.0f - 80.0f);
        EXPECT_LT(p.x, 300.0f + 80.0f);
        EXPECT_GE(p.y, -50.0f);
        EXPECT_LT(p.y, 50.0f);
    }
    // Two frames, to 1.05 s, so that rounding in the summed time cannot keep the end from being
    // reached.
    Run(0.1f);
    ExpectRainHit(true);
    EXPECT_FALSE(rain->IsMoving());
    // 2.05 s in all, before the return at about 1 + 1.1 = 2.1 s; the next 0.15 s goes past it.
    Run(1.0f);
    EXPECT_EQ(owner->returns, 0);
    Run(0.15f);
    EXPECT_EQ(owner->returnsByIndex[RAIN], 1);
    EXPECT_EQ(OutShots(*rain), 0);
    EXPECT_EQ(rain->FreeShots(), ZUZoneSkill::SHOT_COUNT);
    // Checked again after the return, since the way home must not hit a second time.
    ExpectRainHit(true);
    ExpectPoolsIntact();
}

TEST_F(MageRainTest, WithDurationZeroItHitsInItsFirstFrameAndShowsNoShot)
{
    ZUMageRain* rain = Fire(0.0f);
    ASSERT_NE(rain, nullptr);
    // Firing alone does no damage, even with no duration: the hit comes from the first update.
    ExpectRainHit(false);
    h.step(DT);
    ExpectRainHit(true);
    EXPECT_EQ(OutShots(*rain), 0);
    // 0.05 + 1.0 = 1.05 s is still short of 1.1 s, and 0.15 s more brings the rain home.
    Run(1.0f);
    EXPECT_EQ(owner->returns, 0);
    Run(0.15f);
    EXPECT_EQ(owner->returnsByIndex[RAIN], 1);
    EXPECT_EQ(rain->FreeShots(), ZUZoneSkill::SHOT_COUNT);
    ExpectPoolsIntact();
}

} // namespace
