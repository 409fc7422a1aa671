// The battle's magic buttons: cooldown cover and time, the ready flash at
// several frame rates, the silence mark, and taps that cast or are ignored.
#include "MagicScreenFixture.h"

#include <algorithm>

#include "engine/Objects.h"
#include "weapons/screens/BtnMagic.h"

namespace magic_screens_test {
namespace {

class BtnMagicTest : public MagicScreenFixture {
protected:
    // Looks the button up by path on each call and dereferences it unchecked, so the slot's object
    // must exist.
    BtnMagic& Btn(int slot) { return *H().get<BtnMagic>(Button(slot)); }
    // The flash is the button's White child; its alpha is the whole state these tests read.
    float FlashAlpha(int slot) { return H().color(Button(slot) + "/White")->a; }
};

TEST_F(BtnMagicTest, ANewPlayerHasOneReadyButtonForMagicZeroAtTheRightOfTheBar)
{
    ASSERT_TRUE(H().active(Button(0)));
    EXPECT_FALSE(H().active(Button(1)));
    EXPECT_FALSE(H().active(Button(2)));
    EXPECT_EQ(Btn(0).GetIndex(), 0);
    EXPECT_EQ(H().sprite(Button(0)), "icon/magic_0");
    EXPECT_TRUE(H().interactable(Button(0)));
    EXPECT_FALSE(H().active(Button(0) + "/Gray"));
    EXPECT_FALSE(H().active(Button(0) + "/Time"));
    const engine::Rect bar = H().screen_rect(BUTTONS);
    const engine::Rect button = H().screen_rect(Button(0));
    // The button starts in the right 40 percent of the bar and ends within 5 percent of the bar's
    // width from its right edge, so small layout changes pass.
    EXPECT_GT(button.x0, bar.x0 + bar.width() * 0.6f);
    EXPECT_NEAR(button.x1, bar.x1, bar.width() * 0.05f);
}

// `remain` is in whole seconds; `per` is the part of the cooldown left, which becomes the cover's
// fill.
struct TimerCase {
    int remain;
    float per;
    const char* text;
};

TEST_F(BtnMagicTest, ACoolingButtonShowsItsCoverAndTimeLeft)
{
    Btn(0).SetOn(false);
    EXPECT_FALSE(H().interactable(Button(0)));
    EXPECT_TRUE(H().active(Button(0) + "/Gray"));
    EXPECT_TRUE(H().active(Button(0) + "/Time"));
    // 75 s is 1 min 15 s, shown as 01:15. 3725 s is 3600 + 2 x 60 + 5, shown as 1:02:05: the hour
    // appears once there is one, without a leading zero.
    for (const TimerCase& c : {TimerCase{75, 0.5f, "01:15"}, TimerCase{3725, 0.25f, "1:02:05"},
                               TimerCase{59, 1.0f, "00:59"}, TimerCase{0, 0.0f, "00:00"}}) {
        Btn(0).SetTimer(c.remain, c.per);
        EXPECT_EQ(H().text(Button(0) + "/Time"), c.text) << c.remain;
        EXPECT_FLOAT_EQ(H().fill(Button(0) + "/Gray"), c.per) << c.remain;
    }
    Btn(0).SetOn(true);
    EXPECT_TRUE(H().interactable(Button(0)));
    EXPECT_FALSE(H().active(Button(0) + "/Gray"));
    EXPECT_FALSE(H().active(Button(0) + "/Time"));
}

TEST_F(BtnMagicTest, AnOpponentsButtonIsNeverPressableAndShowsNoTime)
{
    // Both states leave the button unpressable; what differs is the cover. Turning on also starts
    // the flash, as it does for the player's own button.
    Btn(0).SetNoInteractableOn(true);
    EXPECT_FALSE(H().interactable(Button(0)));
    EXPECT_FALSE(H().active(Button(0) + "/Gray"));
    EXPECT_FALSE(H().active(Button(0) + "/Time"));
    EXPECT_TRUE(Btn(0).IsOpening());
    Btn(0).SetNoInteractableOn(false);
    EXPECT_FALSE(H().interactable(Button(0)));
    EXPECT_TRUE(H().active(Button(0) + "/Gray"));
    EXPECT_FALSE(H().active(Button(0) + "/Time"));
}

class FlashAtFrameRate : public BtnMagicTest, public ::testing::WithParamInterface<int> {};

TEST_P(FlashAtFrameRate, TheReadyFlashIsGoneHalfASecondAfterTheButtonTurnsOn)
{
    const int fps = GetParam();
    // The second spent off lets an earlier flash run out, so the one measured starts at
    // SetOn(true).
    Btn(0).SetOn(false);
    H().advance(1.0, fps);
    Btn(0).SetOn(true);
    EXPECT_FLOAT_EQ(FlashAlpha(0), 0.9f);
    // A quarter second is 7.5 frames at 30 fps, 15 at 60 and 6 at 24, so the rates include one
    // where the time does not fall on a frame.
    H().advance(0.25, fps);
    EXPECT_TRUE(Btn(0).IsOpening());
    // Falling evenly from 0.9 to 0 in 0.5 s gives 0.45 halfway. One frame at 24 fps changes the
    // alpha by 0.075, which the tolerance of 0.1 covers.
    EXPECT_NEAR(FlashAlpha(0), 0.45f, 0.1f);
    H().advance(0.25, fps);
    EXPECT_FALSE(Btn(0).IsOpening()) << fps << " fps";
    EXPECT_EQ(FlashAlpha(0), 0.0f) << fps << " fps";
}

INSTANTIATE_TEST_SUITE_P(Rates, FlashAtFrameRate, ::testing::Values(30, 60, 24),
                         [](const auto& info) { return std::to_string(info.param) + "fps"; });

TEST_F(BtnMagicTest, ATapCastsTurnsTheButtonOffAndTheCooldownCountsOnIt)
{
    // The click runs the whole path: button, controller, recording spell, host. The cast, the
    // button and the overlay are then checked without a step in between.
    ASSERT_TRUE(H().click(Button(0))) << H().last_error();
    ASSERT_EQ(Host().casts.size(), 1u);
    EXPECT_EQ(Host().casts[0].index, 0);
    EXPECT_FALSE(H().interactable(Button(0)));
    EXPECT_EQ(Shown(POPUP::FX_MAGIC).second, 0);
    // 90 - 15.5 leaves 74.5 s. The text drops the half second and reads 01:14, while the fill
    // keeps it: 74.5 / 90 is about 0.83.
    H().advance(15.5);
    EXPECT_EQ(H().text(Button(0) + "/Time"), "01:14");
    EXPECT_NEAR(H().fill(Button(0) + "/Gray"), 74.5f / 90.0f, 0.01f);
    // A second tap while cooling down cannot reach the controller.
    EXPECT_FALSE(H().click(Button(0)));
    EXPECT_EQ(Host().casts.size(), 1u);
    // 15.5 + 74.4 is 89.9 s after the cast; the 0.2 s that follow bring it to 90.1 s.
    H().advance(74.4);
    EXPECT_FALSE(H().interactable(Button(0))) << "0.1 s before the 90 s are over";
    H().advance(0.2);
    EXPECT_FALSE(Magic().IsCoolingDown(0));
    EXPECT_TRUE(H().interactable(Button(0)));
    EXPECT_TRUE(Btn(0).IsOpening());
}

TEST_F(BtnMagicTest, AMagicPutBackOnItsSlotShowsTheCooldownItKeptRunning)
{
    ASSERT_TRUE(H().click(Button(0)));
    H().advance(10.0);
    // Emptying the slot hides the button but must not stop the cooldown, which belongs to the
    // magic and not to the slot.
    Magic().ResponseReleaseMagicSlot(0);
    H().step();
    EXPECT_FALSE(H().active(Button(0)));
    H().advance(20.0);
    ASSERT_TRUE(Magic().SelectMagicSlot(0, 0));
    H().step();
    ASSERT_TRUE(H().active(Button(0)));
    EXPECT_FALSE(H().interactable(Button(0)));
    EXPECT_TRUE(H().active(Button(0) + "/Gray"));
    // 10 s on the slot and 20 s off it leave 60 s. The single steps in between push that just
    // below 60, and the text cuts it to 00:59.
    EXPECT_EQ(H().text(Button(0) + "/Time"), "00:59");
    EXPECT_NEAR(H().fill(Button(0) + "/Gray"), 60.0f / 90.0f, 0.01f);
}

TEST_F(BtnMagicTest, ATapWhileSilencedIsIgnoredUntilTheSilenceEnds)
{
    Magic().SetSilenceMagic(Defs::ZUALLY_TYPE::ENEMY, 3.0f);
    // The mark is expected straight from the call, before a frame has passed.
    EXPECT_TRUE(H().active(Button(0) + "/Silent"));
    EXPECT_TRUE(std::any_of(H().triggers().begin(), H().triggers().end(),
                            [](const auto& t) { return t.name == "silent"; }));
    // The click itself succeeds, as the button stays interactable. The silence is caught behind
    // it, so no cast, cooldown or overlay may follow.
    ASSERT_TRUE(H().click(Button(0))) << H().last_error();
    EXPECT_TRUE(Host().casts.empty());
    EXPECT_TRUE(H().interactable(Button(0)));
    EXPECT_FALSE(Magic().IsCoolingDown(0));
    EXPECT_EQ(Shown(POPUP::FX_MAGIC).first, -1);

    // 3.1 s passes the 3 s silence, which ends through the timers the host forwards.
    H().advance(3.1);
    EXPECT_FALSE(H().active(Button(0) + "/Silent"));
    ASSERT_TRUE(H().click(Button(0)));
    EXPECT_EQ(Host().casts.size(), 1u);
    EXPECT_FALSE(H().interactable(Button(0)));
}

TEST_F(BtnMagicTest, ATapTheBattleRefusesLeavesTheButtonReady)
{
    // The host now answers false to IsMagicCastAllowed. The refusal must come before the button is
    // turned off, or the player would lose the magic without a cast.
    Host().fighting = false;
    ASSERT_TRUE(H().click(Button(0)));
    EXPECT_TRUE(Host().casts.empty());
    EXPECT_TRUE(H().interactable(Button(0)));
    EXPECT_FALSE(H().active(Button(0) + "/Gray"));
}

TEST_F(BtnMagicTest, TheOverlayShowsTheLatestCastAndClosesOnePointThreeSecondsAfterIt)
{
    Popups().Show(POPUP::FX_MAGIC, 0, engine::Value(int32_t{3}));
    H().advance(0.5);
    Popups().Show(POPUP::FX_MAGIC, 0, engine::Value(int32_t{5}));
    H().step();
    const std::string fx = PopupPath(POPUP::FX_MAGIC);
    EXPECT_EQ(H().sprite(fx + "/Panel/Icon"), "icon/magic_5");
    EXPECT_EQ(H().text(fx + "/Panel/Name"), Name(5));
    // Guards the comparison above: if the lookup merely gave back its key, a missing text could
    // pass for a name.
    EXPECT_NE(Name(5), "magic5");
    EXPECT_TRUE(std::any_of(H().triggers().begin(), H().triggers().end(),
                            [](const auto& t) { return t.name == "magic"; }));
    // The wait runs on the magic controller's own timers, which battle
    // rebuilds leave alone.
    EXPECT_EQ(Magic().GetInterfaceTimer()->GetLiveTimerCount(), 1u);
    // A wait left over from the first cast would end 1.3 s after it, about 0.8 s after the second.
    // Being open at 1.2 s shows that the wait was restarted.
    H().advance(1.2);
    EXPECT_EQ(Shown(POPUP::FX_MAGIC).second, 5) << "1.2 s after the second cast";
    H().advance(0.15);
    EXPECT_EQ(Shown(POPUP::FX_MAGIC).first, -1);
}

} // namespace
} // namespace magic_screens_test
