/*
 * These tests follow the local user's life-cycle component through pauses, scene changes and the
 * back key, and check when the save is written and which popup appears. A save succeeds once a
 * save provider is registered; without one it is refused and a notice goes up. Writes are noticed
 * by comparing the stored text, so several tests change the gold first to make an unwanted write
 * visible. The back key depends on a repeat delay, which is why time is advanced before a press
 * that should count. The second fixture starts from a stored text that can't be read.
 */
#include <memory>

#include "engine/Preferences.h"
#include "shell/LocalUserLifeCycle.h"
#include "shell/PanelParam.h"
#include "shell/screens/PopupCommon.h"
#include "state/SAVELOAD_100.h"
#include "state/ZULocalUser.h"
#include "state/testing/ZUFixedSaveProvider.h"
#include "tests/shell/ShellFixture.h"

namespace shell_test {
namespace {

// No save provider is registered at the start, so a test that needs working saves calls
// ControllersReady first. Tests that leave it out get the failure path.
class LocalUserLifeCycleTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        life = &LocalUserLifeCycle::Attach();
        ad = &engine::create_object("AdMobHandler").add_component<FakeBannerAd>();
        h->step();
    }
    void TearDown() override
    {
        // Let go of the provider before the base fixture is torn down, the reverse of the order in
        // which they were set up.
        live.reset();
        ShellFixture::TearDown();
    }
    // The battle controller has finished its set-up: saves can be written.
    void ControllersReady()
    {
        // The fixture holds a share of the provider, so it lives on through the test body.
        live = std::make_shared<ZUFixedSaveProvider>();
        SAVELOAD_100::AddSaveProvider(live);
    }
    std::string Stored() { return h->app().prefs().get_string("dat100"); }
    // Tells whether the stored text changed since the last call, and takes the new text as the
    // next baseline, so asking twice gives true at most once per write. The baseline starts empty.
    // Writing identical text goes unnoticed.
    bool Saved()
    {
        const bool changed = Stored() != m_lastStored;
        m_lastStored = Stored();
        return changed;
    }
    // The message kind of the common popup on top, or -1.
    int TopCommonMessage()
    {
        // Being shown is not enough: a common popup lying under another one gives -1, so a test
        // also learns about the order of the stack.
        engine::GameObject* top = pm().GetLastPopup();
        if (!top || top != pm().FindShowedPopup(POPUP::COMMON))
            return -1;
        return top->get<PanelParam>()->GetParamIndex();
    }
    // The key is held for the whole time given, so a hold longer than the repeat delay can act
    // more than once in the main scene.
    void HoldBack(double seconds)
    {
        h->app().input().set_back_held(true);
        h->advance(seconds);
        h->app().input().set_back_held(false);
    }

    LocalUserLifeCycle* life = nullptr;
    FakeBannerAd* ad = nullptr;
    std::shared_ptr<ZUFixedSaveProvider> live;
    std::string m_lastStored;
};

// Going through another scene and back must leave the same component in place, or the elapsed key
// time and other state in it would be lost.
TEST_F(LocalUserLifeCycleTest, AttachingTwiceKeepsOneComponentOnTheKeptLocalUser)
{
    EXPECT_EQ(&LocalUserLifeCycle::Attach(), life);
    EXPECT_EQ(&life->game_object(), &ZULocalUser::Instance().game_object());
    ASSERT_TRUE(h->load_scene("Start"));
    ASSERT_TRUE(h->load_scene("UI10"));
    EXPECT_EQ(&LocalUserLifeCycle::Attach(), life) << "kept across scene loads";
}

TEST_F(LocalUserLifeCycleTest, SaveMBWritesOnlyInTheMainSceneAndNeverAfterSavingWasDisabled)
{
    ControllersReady();
    ZULocalUser& user = ZULocalUser::Instance();
    h->app().prefs().set_int("imtmp_0", 100);
    EXPECT_TRUE(user.SaveMB());
    EXPECT_TRUE(Saved());
    EXPECT_EQ(h->app().prefs().get_int("imtmp_0"), 0) << "a restored save counts as saved";

    ASSERT_TRUE(h->load_scene("Start"));
    // Without this change a wrongly written save could equal the stored text, and Saved would miss
    // it.
    user.AddToken(TOKEN::GOLD, ZUDouble(5));
    EXPECT_FALSE(user.SaveMB());
    EXPECT_FALSE(Saved());
    ASSERT_TRUE(h->load_scene("UI10"));
    EXPECT_FALSE(pm().IsPopup()) << "a refused save is not a failed one: no notice";

    // Back in the main scene with the provider ready, saving would work again, so this refusal
    // comes from the disabling alone.
    user.DisableSaveData();
    EXPECT_FALSE(user.SaveMB());
    EXPECT_FALSE(Saved());
    EXPECT_FALSE(pm().IsPopup());
}

// The refusal must not stick: once a provider is there, the same call succeeds, even with the
// notice still on screen.
TEST_F(LocalUserLifeCycleTest, AFailedSaveShowsTheFailSaveNotice)
{
    // The battle controller has not finished its set-up: the writer refuses.
    EXPECT_FALSE(ZULocalUser::Instance().SaveMB());
    EXPECT_EQ(TopCommonMessage(), static_cast<int>(PopupCommon::DESC::FAIL_SAVE));
    EXPECT_EQ(h->text(pm().GetLastPopup()->path() + "/Panel/Desc"), "Could not save");
    EXPECT_FALSE(h->active(pm().GetLastPopup()->path() + "/Panel/BtnCancel"));
    ControllersReady();
    EXPECT_TRUE(ZULocalUser::Instance().SaveMB()) << "the next save tries again";
}

TEST_F(LocalUserLifeCycleTest, PausingSavesAndResumingDoesNot)
{
    ControllersReady();
    h->pause(true);
    EXPECT_TRUE(Saved());
    // The new gold makes the stored text differ if resuming were to write it.
    ZULocalUser::Instance().AddToken(TOKEN::GOLD, ZUDouble(7));
    h->pause(false);
    EXPECT_FALSE(Saved());
}

TEST_F(LocalUserLifeCycleTest, PausingBeforeTheControllersAreReadyShowsTheNotice)
{
    h->pause(true);
    EXPECT_EQ(TopCommonMessage(), static_cast<int>(PopupCommon::DESC::FAIL_SAVE));
}

// Trace with the 0.3 s delay: the popup opens on the first frame, is still open after 0.25 s, has
// closed by 0.35 s and is open again by 0.65 s. The delay therefore restarts at each toggle, and
// one long hold gives two banner requests and one hide.
TEST_F(LocalUserLifeCycleTest, HoldingBackOverNoPopupTogglesTheExitPopupEveryDelay)
{
    ControllersReady();
    h->advance(0.5); // the delay has long passed
    h->app().input().set_back_held(true);
    h->step();
    EXPECT_NE(pm().FindShowedPopup(POPUP::EXIT), nullptr) << "opened at once";
    EXPECT_EQ(ad->requests, 1);
    // Bringing up the exit popup also writes the save, so progress is stored before the player
    // answers.
    EXPECT_TRUE(Saved());

    h->advance(0.25);
    EXPECT_NE(pm().FindShowedPopup(POPUP::EXIT), nullptr) << "not before 0.3 s";
    h->advance(0.1);
    EXPECT_EQ(pm().FindShowedPopup(POPUP::EXIT), nullptr) << "still held: the exit popup on top closes";
    EXPECT_EQ(ad->hides, 1);
    h->advance(0.3);
    EXPECT_NE(pm().FindShowedPopup(POPUP::EXIT), nullptr) << "and opens again";
    EXPECT_EQ(ad->requests, 2);
    h->app().input().set_back_held(false);
}

// The save behind the quit question fails: the player first sees the
// question they asked for, the failure notice under it.
TEST_F(LocalUserLifeCycleTest, TheQuitQuestionLiesOverASaveFailureNotice)
{
    // ControllersReady is not called here, which is what makes the save fail.
    h->advance(0.5);
    h->app().input().set_back_held(true);
    h->step();
    // Released before another frame runs, so the held key can't close the popup that it has just
    // opened.
    h->app().input().set_back_held(false);
    ASSERT_NE(pm().FindShowedPopup(POPUP::EXIT), nullptr);
    EXPECT_EQ(pm().GetLastPopup(), pm().FindShowedPopup(POPUP::EXIT));
    ASSERT_NE(pm().FindShowedPopup(POPUP::COMMON), nullptr) << "the failure is still told";
    pm().CloseLastPopup();
    EXPECT_EQ(TopCommonMessage(), static_cast<int>(PopupCommon::DESC::FAIL_SAVE));
}

// The half second before each press is longer than the repeat delay, so both presses count. The
// last one empties the stack without bringing up the exit popup, hence no banner request.
TEST_F(LocalUserLifeCycleTest, BackClosesTheTopPopupOnly)
{
    pm().Show(POPUP::OPTION, 0, 0);
    pm().Show(POPUP::MAIL, 0, 0);
    h->advance(0.5);
    h->press_back();
    EXPECT_EQ(pm().GetLastPopup(), pm().FindShowedPopup(POPUP::OPTION));
    EXPECT_EQ(pm().FindShowedPopup(POPUP::EXIT), nullptr);
    h->advance(0.5);
    h->press_back();
    EXPECT_FALSE(pm().IsPopup());
    EXPECT_EQ(ad->requests, 0);
}

TEST_F(LocalUserLifeCycleTest, RunEndingPopupsIgnoreTheBackKeyButRestartTheDelay)
{
    for (POPUP proof : {POPUP::LOAD_COMPLETE, POPUP::LEAVE_KAKAO, POPUP::LOGOUT_KAKAO, POPUP::LOGOUT_KAKAO_ANITIME,
                        POPUP::NOT_MATCHING_DEVICE}) {
        SCOPED_TRACE(std::string(Popups::RootName(proof)));
        // An ordinary popup lies underneath, so a back key that wrongly got through would show in
        // a changed top of the stack.
        pm().Show(POPUP::OPTION, 0, 0);
        pm().Show(proof, 0, 0);
        h->advance(0.5);
        h->press_back();
        EXPECT_EQ(pm().GetLastPopup(), pm().FindShowedPopup(proof));
        // Half a second had gathered before the press, so a value under 0.05 can come only from a
        // reset by the ignored key.
        EXPECT_LT(life->GetElapsedTimeKey(), 0.05f) << "the delay restarted";
        pm().CloseLastPopup();
        pm().CloseLastPopup();
    }
    // Below another popup they give no protection.
    pm().Show(POPUP::LOAD_COMPLETE, 0, 0);
    pm().Show(POPUP::OPTION, 0, 0);
    h->advance(0.5);
    h->press_back();
    EXPECT_EQ(pm().GetLastPopup(), pm().FindShowedPopup(POPUP::LOAD_COMPLETE));
}

// The times add up to 0.4 + 0.2 = 0.6 s, and the limit of 0.55 leaves room for frame steps. Had
// the held key reset the counter, at most about 0.2 would be left.
TEST_F(LocalUserLifeCycleTest, OutsideTheMainSceneTheBackKeyDoesNothingAndTheDelayGrows)
{
    ASSERT_TRUE(h->load_scene("Start"));
    h->advance(0.4);
    HoldBack(0.2);
    EXPECT_GT(life->GetElapsedTimeKey(), 0.55f) << "not reset outside the main scene";
    ASSERT_TRUE(h->load_scene("UI10"));
    h->press_back();
    EXPECT_NE(pm().FindShowedPopup(POPUP::EXIT), nullptr) << "the grown delay lets the first press act";
}

// At scale 0 a real second adds nothing, so the press comes too early. At scale 5 a tenth of a
// second counts as 0.5 s, which is past the 0.3 s delay.
TEST_F(LocalUserLifeCycleTest, TheRepeatDelayRunsOnGameTime)
{
    h->set_time_scale(0.0f);
    h->advance(1.0);
    h->press_back();
    EXPECT_FALSE(pm().IsPopup()) << "a stopped clock holds the delay";
    h->set_time_scale(5.0f);
    h->advance(0.1); // half a second of game time
    h->press_back();
    EXPECT_NE(pm().FindShowedPopup(POPUP::EXIT), nullptr);
}

} // namespace
} // namespace shell_test

namespace shell_test {
namespace {

// The stored save cannot be read: the game must ask before it ever writes
// over it.
class UnreadableSaveTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // The bad text has to be in place before the local user loads, so it is set ahead of
        // Attach and the first frame.
        h->app().prefs().set_string("dat100", "not a save at all");
        LocalUserLifeCycle::Attach();
        live = std::make_shared<ZUFixedSaveProvider>();
        // With a provider registered, a refused save in these tests is due to the hold after the
        // failed load and not to missing controllers.
        SAVELOAD_100::AddSaveProvider(live);
        h->step();
    }
    void TearDown() override
    {
        live.reset();
        ShellFixture::TearDown();
    }
    // Gives null once the question is closed, which the tests use to see whether it was asked
    // again.
    engine::GameObject* Question() { return pm().FindShowedPopup(POPUP::COMMON_WITH_STRING); }

    std::shared_ptr<ZUFixedSaveProvider> live;
};

TEST_F(UnreadableSaveTest, ThePlayerIsAskedAndNothingIsWrittenUntilTheyAgree)
{
    ZULocalUser& user = ZULocalUser::Instance();
    ASSERT_TRUE(user.IsSaveHeldAfterFailedLoad());
    ASSERT_NE(Question(), nullptr) << "asked on reaching the main scene";
    EXPECT_EQ(pm().GetLastPopup(), Question());

    // The refused save must leave the old text untouched as long as the question is open; it is
    // the player's one chance to keep it.
    EXPECT_FALSE(user.SaveMB());
    EXPECT_EQ(h->app().prefs().get_string("dat100"), "not a save at all");

    // Agreeing lifts the hold and closes the question, and the unreadable text is replaced without
    // the test calling SaveMB.
    ASSERT_TRUE(h->click(Question()->path() + "/Panel/BtnConfirm")) << h->last_error();
    h->step();
    EXPECT_FALSE(user.IsSaveHeldAfterFailedLoad());
    EXPECT_NE(h->app().prefs().get_string("dat100"), "not a save at all") << "the new game is saved";
    EXPECT_FALSE(pm().IsPopup());
}

TEST_F(UnreadableSaveTest, DecliningKeepsTheSaveHeldAndAsksOncePerRun)
{
    ASSERT_NE(Question(), nullptr);
    ASSERT_TRUE(h->click(Question()->path() + "/Panel/BtnCancel")) << h->last_error();
    h->step();
    EXPECT_TRUE(ZULocalUser::Instance().IsSaveHeldAfterFailedLoad());
    EXPECT_FALSE(ZULocalUser::Instance().SaveMB());
    EXPECT_EQ(h->app().prefs().get_string("dat100"), "not a save at all");

    // Reaching the main scene is what brings up the question, so leaving and coming back would ask
    // again if the answer were not remembered.
    ASSERT_TRUE(h->load_scene("Start"));
    ASSERT_TRUE(h->load_scene("UI10"));
    h->step();
    EXPECT_EQ(Question(), nullptr) << "not asked again in the same run";
}

} // namespace
} // namespace shell_test
