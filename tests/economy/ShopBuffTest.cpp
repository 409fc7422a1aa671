// The timed buffs: extension, the game speed's precedence, the broadcast to
// the battle view's icons, the save and the restore at start.
#include "ShopFixture.h"

#include "state/ZUSaveLiveState.h"

namespace shop_test {
namespace {

// Adds to ShopFixture what the buff tests share: the time scale set back at the end, the icons'
// registration and short names for the timer indices. ShopFixture does not start the controller,
// so each test calls InitNew itself, after storing whatever a save should have held.
class ShopBuffTest : public ShopFixture {
protected:
    void TearDown() override
    {
        // Set back while the harness still exists, since ShopFixture::TearDown destroys it; a test
        // may end at speed 2 or 5, or with the clock stopped at 0.
        engine::set_time_scale(1.0f);
        ShopFixture::TearDown();
    }
    // The battle view's icons listen once the battle registers them.
    void RegisterIcons()
    {
        for (engine::GameObject* icon : engine::find_all_with_tag(IngameShopIcon::TAG))
            engine::send(icon, "Register");
    }
    static constexpr int SPEED2 = ZUShopController::UPGRADE_INDEX_SPEED_UP;
    static constexpr int POWER10 = ZUShopController::UPGRADE_INDEX_POWER_UP;
    static constexpr int SPEED5 = ZUShopController::UPGRADE_INDEX_SPEED_5;
};

TEST_F(ShopBuffTest, ABuffBoughtWhileItRunsAddsTheRest)
{
    InitNew();
    shop().ProvideSpeed2(600);
    EXPECT_EQ(shop().GetUpgradeRemainTime(SPEED2), 600);
    shop().ProvideSpeed2(43200);
    // 600 s left plus 43200 s bought make 43800 s from now; the second of tolerance covers the
    // time between the purchase and this reading.
    EXPECT_NEAR(shop().GetUpgradeEndTime(SPEED2) - Now(), 43800.0, 1.0);
    EXPECT_FLOAT_EQ(engine::time_scale(), 2.0f);
    shop().ProvidePowerup10(1800);
    shop().ProvidePowerup10(1800);
    EXPECT_NEAR(shop().GetUpgradeEndTime(POWER10) - Now(), 3600.0, 1.0);
    EXPECT_TRUE(shop().IsPower10State());
}

TEST_F(ShopBuffTest, SpeedFiveWinsOverSpeedTwoAndEachEndFallsBackInOrder)
{
    InitNew();
    shop().ProvideSpeed5(60);
    shop().ProvideSpeed2(120);
    // Speed x2 was bought last and still does not lower the speed: precedence decides, not the
    // order of purchase.
    EXPECT_FLOAT_EQ(engine::time_scale(), 5.0f);
    // The buffs end on the clock, whatever the game speed.
    h->advance(61.0);
    // After 61 s the 60 s buff is over and the 120 s one has 59 s left. Another 60 s make 121 s
    // and end that one too.
    EXPECT_FALSE(shop().IsSpeed5State());
    EXPECT_TRUE(shop().IsSpeed2State());
    EXPECT_FLOAT_EQ(engine::time_scale(), 2.0f);
    h->advance(60.0);
    EXPECT_FALSE(shop().IsSpeed2State());
    EXPECT_FLOAT_EQ(engine::time_scale(), 1.0f);
}

TEST_F(ShopBuffTest, TheIconsFollowTheBroadcastBuffStates)
{
    InitNew();
    RegisterIcons();
    EXPECT_FALSE(BuffLit(1));
    EXPECT_FALSE(BuffLit(2));
    EXPECT_FALSE(BuffLit(3));
    shop().ProvideSpeed2(100);
    shop().ProvidePowerup10(100);
    EXPECT_TRUE(BuffLit(1));
    EXPECT_TRUE(BuffLit(2));
    // Speed x5 hides speed x2's icon while it runs.
    shop().ProvideSpeed5(2);
    EXPECT_FALSE(BuffLit(1));
    EXPECT_TRUE(BuffLit(3));
    // 3 s outlast the 2 s of speed x5 but not the 100 s of speed x2, so icon 1 must light again
    // without a new purchase.
    h->advance(3.0);
    EXPECT_TRUE(BuffLit(1));
    EXPECT_FALSE(BuffLit(3));
}

TEST_F(ShopBuffTest, EndTimesAreSavedAndRestoredWithSpeedFiveFirst)
{
    const double now = Now();
    // The loaded times must be in the local user before InitNew, because Init restores the timers
    // from them. Speed x2 and power x10 are given as whole seconds, so the save is compared with
    // the truncated time, while speed x5 keeps its fraction.
    user().SetLoadedShopSpeed2Time(static_cast<int>(now) + 1000);
    user().SetLoadedShopSpeed5(now + 500);
    user().SetLoadedShopPowerup10Time(static_cast<int>(now) - 10); // ended while away
    user().SetLoadedShopGetGoldTime(now + 300);
    InitNew();
    EXPECT_FLOAT_EQ(engine::time_scale(), 5.0f);
    EXPECT_TRUE(shop().IsSpeed2State());
    EXPECT_TRUE(shop().IsSpeed5State());
    EXPECT_FALSE(shop().IsPower10State());
    EXPECT_NEAR(shop().GetUpgradeRemainTime(ZUShopController::UPGRADE_INDEX_GET_GOLD), 300, 1);
    ZUSaveLiveState save;
    shop().FillSave(save);
    EXPECT_DOUBLE_EQ(save.speed2EndTime, static_cast<int>(now) + 1000);
    EXPECT_DOUBLE_EQ(save.speed5EndTime, now + 500);
    // A buff that ended while the player was away is saved as 0, not with its old end time.
    EXPECT_DOUBLE_EQ(save.powerup10EndTime, 0.0);
}

TEST_F(ShopBuffTest, AStoppedClockStaysStoppedWhenABuffEnds)
{
    InitNew();
    shop().ProvideSpeed2(1);
    // Stopped only after the purchase, which itself sets the speed to 2. ForceComplete then ends
    // the buff without any time passing, and the fallback to normal speed must leave the 0 alone.
    engine::set_time_scale(0.0f);
    shop().GetUpgradeController()->ForceComplete(SPEED2);
    EXPECT_FLOAT_EQ(engine::time_scale(), 0.0f);
}

} // namespace
} // namespace shop_test
