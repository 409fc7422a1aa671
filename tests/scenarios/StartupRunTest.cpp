// Whole start-ups against a backend: first and second run, the update gate,
// and each way the start request can fail.
#include "StartupFixture.h"

#include "data/ZUDataManager.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "shell/intro/ZUPrivacy.h"
#include "shell/startup/LogPopupStartError.h"
#include "shell/startup/ZUStartupSettings.h"

namespace scenarios {
namespace {

using StartupRun = StartupFixture;

// Returns a placeholder rather than an empty string when the notice object or its _desc is
// missing. A caller testing for real text therefore has to rule out both the empty string and "<no
// notice>".
std::string NoticeText(engine::testing::TestHarness& h, const char* path)
{
    auto* notice = h.get<LogPopupStartError>(path);
    return notice && notice->_desc ? notice->_desc->text() : std::string("<no notice>");
}

TEST_F(StartupRun, FirstRunWalksTheIntroThenRegistersAndEntersTheMainScene)
{
    Launch();
    ZUSceneLoader* loader = Loader();
    ASSERT_NE(loader, nullptr);
    EXPECT_TRUE(H().active(IntroPath(1)));

    // The intro waits for the player: no request however long it stays.
    H().advance(2.0);
    EXPECT_FALSE(loader->IsStartSent());
    EXPECT_EQ(H().find("ZULocalUser"), nullptr) << "nothing has needed the local user yet";

    WalkThroughIntro();
    // The fourth Next has been clicked by now. The flag lives in the data folder, which the next
    // Launch of the same test reads again.
    EXPECT_EQ(H().app().prefs().get_int("ShowIntro"), 1);
    EXPECT_TRUE(H().active(IntroPath(4))) << "the last page stays while the start-up runs";
    EXPECT_TRUE(H().active("IdleGameUI/ResourceLoading2"));

    ASSERT_TRUE(RunUntilMainScene());
    // The raw loader pointer taken above belonged to the first scene, so it must not be used from
    // here on.
    EXPECT_EQ(H().find(LOADER), nullptr) << "the first scene is gone";
    const std::string uid = ZULocalUser::Instance().GetUserId();
    EXPECT_FALSE(uid.empty());
    EXPECT_NE(uid, ZULocalUser::DEFAULT_USER_ID) << "the backend registers a fresh account";
    EXPECT_TRUE(ZULocalUser::Instance().GetIsSynchServer());

    // Nothing was written before the main scene; the first save keeps the uid.
    EXPECT_EQ(SavedUserId(), "");
    ASSERT_TRUE(SaveAsMainScene());
    // SavedUserId reads the id back out of the stored save, not from the live user, so this
    // compares what was written with what the backend registered.
    EXPECT_EQ(SavedUserId(), uid);
}

TEST_F(StartupRun, SecondRunSkipsTheIntroAndKeepsTheAccount)
{
    Launch();
    WalkThroughIntro();
    ASSERT_TRUE(RunUntilMainScene());
    // Start-up itself writes no save, so without this call the second run would find no stored
    // account to keep.
    ASSERT_TRUE(SaveAsMainScene());
    // Copied before the relaunch, because Launch destroys the running harness before it builds the
    // next one.
    const std::string uid = ZULocalUser::Instance().GetUserId();

    Launch(); // the next start of the app
    EXPECT_EQ(H().find(IntroPath(1)), nullptr) << "no intro page is made";
    // The request goes out 0.04 s after the scene starts.
    H().step();
    H().step();
    H().step();
    // The run is stepped by hand up to here because the loader disappears with the first scene.
    // After RunUntilMainScene there would be nothing left to ask whether the request was sent.
    ASSERT_NE(Loader(), nullptr);
    EXPECT_TRUE(Loader()->IsStartSent());
    ASSERT_TRUE(RunUntilMainScene(120));
    EXPECT_EQ(ZULocalUser::Instance().GetUserId(), uid);
}

TEST_F(StartupRun, UpdateRequiredStopsTheClockAndSavingAndShowsTheGate)
{
    std::shared_ptr<backend::Backend> backend;
    auto transport = BackendTransport(backend);
    // Has to be set before the intro ends, since the start request that meets this limit goes out
    // after the last page.
    ASSERT_TRUE(backend->SetUpdateMustBelow("99.0"));
    Launch(transport);
    WalkThroughIntro();
    H().advance(1.0);

    EXPECT_EQ(Scene(), GameScenes::START_NAME);
    EXPECT_TRUE(H().active(UPDATE_GATE)) << H().dump_tree();
    EXPECT_EQ(engine::time_scale(), 0.0f);
    EXPECT_TRUE(ZULocalUser::Instance().IsDisableSaveData());
    EXPECT_FALSE(ZULocalUser::Instance().SaveMB());

    // Its one button opens the store page and the gate stays.
    ASSERT_TRUE(H().click(std::string(UPDATE_GATE) + "/Panel/BtnGotoUpdate")) << H().last_error();
    ASSERT_FALSE(H().opened_urls().empty());
    EXPECT_EQ(H().opened_urls().back(), "https://example.com/store");
    // Neither the click nor more time may let the player past: five further seconds leave the same
    // gate and the same scene.
    H().advance(5.0);
    EXPECT_TRUE(H().active(UPDATE_GATE));
    EXPECT_EQ(Scene(), GameScenes::START_NAME);
}

// Scripted start replies and what the player is left with.
struct StartOutcome {
    // Becomes the suffix of the test's name, so it must be unique in the list and hold only
    // letters, digits and underscores, as GoogleTest requires.
    const char* name;
    bool fail;              // transport failure
    // Not read when fail is true; the TransportFailure row passes an empty string here.
    const char* reply;      // else this reply
    // Null alone does not mean the game is entered: the gate row has a null notice too, and the
    // test then looks at gate.
    const char* notice;     // the notice shown, or null: enters the game
    bool gate;              // the update gate
};

// Adds only the parameter interface. StartupFixture already derives from ::testing::Test, and
// TestWithParam would bring in a second Test base.
class StartOutcomes : public StartupFixture, public ::testing::WithParamInterface<StartOutcome> {};

TEST_P(StartOutcomes, EndAsTheReplySays)
{
    const StartOutcome& c = GetParam();
    auto transport = std::make_shared<platform::testing::ScriptedTransport>();
    // The outcome is queued before the request exists. With nothing queued the transport stays
    // silent and the case would end in the time-out instead.
    if (c.fail)
        transport->QueueFailure("connection refused");
    else
        transport->QueueReply(c.reply);
    Launch(transport);
    WalkThroughIntro();
    // One second is far below the loader's own time-out, so whatever is shown now comes from the
    // scripted reply.
    H().advance(1.0);

    ASSERT_GE(transport->Requests().size(), 1u);
    EXPECT_EQ(transport->Requests()[0].function, "zaff_start_new");
    if (!c.notice && !c.gate) {
        EXPECT_TRUE(InMainScene()) << H().dump_tree();
        // In the game, the battle controller's start sends "start".
        ASSERT_EQ(transport->Requests().size(), 2u);
        // Only one reply was queued, so this second request stays unanswered; it is enough that it
        // was sent. The search is for exact text, with no space after the colon.
        EXPECT_NE(transport->Requests()[1].json.find(R"("method":"start")"), std::string::npos)
            << transport->Requests()[1].json;
        return;
    }
    // A start that fails or is gated sends nothing more: no retry, and no "start" from the battle
    // controller.
    ASSERT_EQ(transport->Requests().size(), 1u);
    EXPECT_EQ(Scene(), GameScenes::START_NAME);
    if (c.gate) {
        EXPECT_TRUE(H().active(UPDATE_GATE));
        return;
    }
    // Both cases with a null notice have returned above, so c.notice can be used as a path here
    // and compared as a string below.
    EXPECT_TRUE(H().active(c.notice)) << H().dump_tree();
    for (const char* other : {NET_ERROR, UNKNOWN_ERROR, UPDATE_GATE}) {
        if (std::string(other) != c.notice) {
            EXPECT_FALSE(H().active(other)) << other;
        }
    }
    EXPECT_TRUE(H().log_contains("NotifyReq ZU_REQUEST.START_FIRST : ---------------------------- code:"));
}

// A reply that cannot be parsed counts as a network error, while readable JSON whose result is 0
// or absent gives the unknown error. Only update_must set to true raises the gate: update_need
// alone, or update_must false, enters the game.
INSTANTIATE_TEST_SUITE_P(
    Replies, StartOutcomes,
    ::testing::Values(StartOutcome{"TransportFailure", true, "", NET_ERROR, false},
                      StartOutcome{"Unreadable", false, "<html>502 Bad Gateway</html>", NET_ERROR, false},
                      StartOutcome{"ResultZero", false, R"({"result":0,"method":"start_first"})", UNKNOWN_ERROR, false},
                      StartOutcome{"NoResult", false, R"({"method":"start_first"})", UNKNOWN_ERROR, false},
                      StartOutcome{"UpdateMustAndNeed", false, R"({"result":1,"update_must":true,"update_need":true})",
                                   nullptr, true},
                      StartOutcome{"UpdateMustFalse", false, R"({"result":1,"update_must":false})", nullptr, false},
                      StartOutcome{"UpdateNeedOnly", false, R"({"result":1,"update_need":true})", nullptr, false}),
    [](const ::testing::TestParamInfo<StartOutcome>& info) { return std::string(info.param.name); });

TEST_F(StartupRun, UnreadableReplyShowsTheReadersText)
{
    auto transport = std::make_shared<platform::testing::ScriptedTransport>();
    transport->QueueReply("not json at all");
    Launch(transport);
    WalkThroughIntro();
    H().advance(0.5);
    ASSERT_TRUE(H().active(NET_ERROR));
    EXPECT_FALSE(NoticeText(H(), NET_ERROR).empty());
    // Needed beside the check above, since the placeholder for a missing notice is itself not
    // empty.
    EXPECT_NE(NoticeText(H(), NET_ERROR), "<no notice>");
}

TEST_F(StartupRun, NoReplyEndsInTheNetworkNoticeAtTheTimeOutAndALateFailureChangesNothing)
{
    // A transport that never answers by itself: only its own 20 s time-out
    // ends the request, after the loader's 15 s.
    auto transport = std::make_shared<platform::testing::ScriptedTransport>();
    Launch(transport);
    const double timeout = ZUStartupSettings::Get().startTimeoutSeconds;
    // The test rests on this order. If the transport gave up first, its failure would bring up the
    // notice and the loader's time-out would go untested.
    ASSERT_LT(timeout, transport->Timeout());
    WalkThroughIntro();

    H().advance(timeout - 1.0);
    EXPECT_FALSE(H().active(NET_ERROR));
    // With a 15 s time-out the two advances reach 14 s and then 15.5 s, one on each side of the
    // limit.
    H().advance(1.5);
    ASSERT_TRUE(H().active(NET_ERROR)) << H().dump_tree();
    EXPECT_TRUE(Loader()->IsStartTimedOut());
    EXPECT_EQ(NoticeText(H(), NET_ERROR), ZUDataManager::Instance().GetLocalizedString("uiPopup46"));

    // The transport gives up later; the player already has the outcome.
    H().advance(transport->Timeout() - timeout + 1.0);
    // With time-outs of 20 s and 15 s the last advance is 6 s, making 21.5 s in all, so the
    // transport has dropped its request by now.
    EXPECT_EQ(transport->InFlight(), 0u);
    EXPECT_FALSE(H().active(UNKNOWN_ERROR));
    EXPECT_EQ(Scene(), GameScenes::START_NAME);
}

TEST_F(StartupRun, AReplyJustBeforeTheTimeOutStillEntersTheGame)
{
    auto transport = std::make_shared<platform::testing::ScriptedTransport>();
    transport->QueueReply(StartReply());
    Launch(transport);
    // Delays the reply to one second short of the loader's limit, 14 s for a limit of 15 s.
    // Setting it after Launch is early enough, because the request waits for the intro to end.
    transport->SetFaults({ZUStartupSettings::Get().startTimeoutSeconds - 1.0, false, false});
    WalkThroughIntro();
    // 1200 frames instead of the default 600, to leave room for the delayed reply.
    ASSERT_TRUE(RunUntilMainScene(60 * 20));
    EXPECT_FALSE(H().log_contains("no reply within"));
}

TEST_F(StartupRun, ConsentFromTheFirstSceneIsStoredAtOnceAndLocks)
{
    Launch();
    ASSERT_TRUE(H().click("IdleGameUI/BtnPrivacy")) << H().last_error();
    H().step();
    ASSERT_TRUE(H().active(PRIVACY));
    const std::string term = std::string(PRIVACY) + "/Panel/ToggleTerm";
    const std::string privacy = std::string(PRIVACY) + "/Panel/TogglePrivacy";
    EXPECT_FALSE(H().is_on(term));
    EXPECT_FALSE(H().is_on(privacy));

    ASSERT_TRUE(H().set_toggle(term, true)) << H().last_error();
    EXPECT_FALSE(H().interactable(term)) << "a consent cannot be taken back";
    // Each consent locks by itself; giving one leaves the other open.
    EXPECT_TRUE(H().interactable(privacy));
    EXPECT_TRUE(H().active(PRIVACY)) << "the panel stays";
    // On disk already, not only in memory.
    engine::Preferences onDisk(H().app().prefs().file());
    EXPECT_EQ(onDisk.get_int(ZUPrivacy::PREF_TERM), 1);
    // The key must be absent, not stored as 0: a consent that was not given leaves no entry.
    EXPECT_FALSE(onDisk.has(ZUPrivacy::PREF_PRIVACY));

    // The page buttons open the pages and leave the panel open.
    ASSERT_TRUE(H().click(std::string(PRIVACY) + "/Panel/BtnPrivacy"));
    EXPECT_EQ(H().opened_urls().back(), "https://example.com/privacy");
    ASSERT_TRUE(H().click(std::string(PRIVACY) + "/Panel/BtnTerm"));
    EXPECT_EQ(H().opened_urls().back(), "https://example.com/terms");

    // Closed and opened again: the given consent shows ticked and locked.
    ASSERT_TRUE(H().click(std::string(PRIVACY) + "/Panel/BtnClose"));
    H().step();
    // Closing removes the panel instead of hiding it, so the ticks seen after reopening come from
    // a newly made panel.
    EXPECT_EQ(H().find(PRIVACY), nullptr);
    ASSERT_TRUE(H().click("IdleGameUI/BtnPrivacy"));
    H().step();
    EXPECT_TRUE(H().is_on(term));
    EXPECT_FALSE(H().interactable(term));
    EXPECT_FALSE(H().is_on(privacy));

    // Both given: the button opens nothing more.
    ASSERT_TRUE(H().set_toggle(privacy, true));
    ASSERT_TRUE(H().click(std::string(PRIVACY) + "/Panel/BtnClose"));
    H().step();
    ASSERT_TRUE(H().click("IdleGameUI/BtnPrivacy"));
    H().step();
    // The click still succeeds with both consents given, but no panel object is created, not even
    // an inactive one.
    EXPECT_EQ(H().find(PRIVACY), nullptr);
}

} // namespace
} // namespace scenarios
