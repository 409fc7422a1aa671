// The first scene on its own: intro pages, the back key and its exit
// overlay, and the loader's answer to each start notification (sent to it
// directly, as the client would).
#include "StartupFixture.h"

#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "shell/startup/LogPopupStartError.h"
#include "shell/startup/NotMatchDID.h"

namespace scenarios {
namespace {

using engine::Value;
using engine::ValueMap;

// Keeps the scripted transport as a member, so a test can count the requests it received and
// launch again with the same one.
class StartupScene : public StartupFixture {
protected:
    // The first scene with a backend that never answers by itself.
    void SetUp() override { Launch(transport); }

    // The message goes straight to the loader object, so no request has to be in flight. A failed
    // send records a failure but returns only from this helper; the calling test runs on.
    void Notify(ValueMap dict) { ASSERT_TRUE(H().send(LOADER, "NotifyReq", Value(std::move(dict)))); }

    // The result of find is used unchecked, so the path must name an existing object.
    size_t SiblingIndex(const char* path) { return H().find(path)->sibling_index(); }

    // Number of times the overlay changed while the key was held `frames`.
    int TogglesWhileHeld(int frames)
    {
        int toggles = 0;
        // Holds the state last seen and flips with each change, so the overlay may be open or
        // hidden at the start. It is compared once per frame, so two changes within one frame
        // would go uncounted.
        bool was = H().active(EXIT_OVERLAY);
        H().app().input().set_back_held(true);
        for (int i = 0; i < frames; ++i) {
            H().step();
            if (H().active(EXIT_OVERLAY) != was) {
                ++toggles;
                was = !was;
            }
        }
        // Without the release, the key would still count as held in the frames the test runs
        // afterwards.
        H().app().input().set_back_held(false);
        return toggles;
    }

    std::shared_ptr<platform::testing::ScriptedTransport> transport =
        std::make_shared<platform::testing::ScriptedTransport>();
};

TEST_F(StartupScene, IntroPagesAreMadeOnceAndOnlyTheCurrentOneShows)
{
    ASSERT_TRUE(H().active(IntroPath(1)));
    ASSERT_TRUE(H().click(IntroPath(1) + "/BtnNext"));
    // Taken before leaving page 2, so that the comparison at the end can tell the same object from
    // one made anew.
    engine::Ref<engine::GameObject> page2 = H().find(IntroPath(2));
    ASSERT_TRUE(page2);
    ASSERT_TRUE(H().click(IntroPath(2) + "/BtnNext"));
    ASSERT_TRUE(H().click(IntroPath(3) + "/BtnPrev"));
    ASSERT_TRUE(H().click(IntroPath(2) + "/BtnPrev"));
    H().step();

    EXPECT_TRUE(H().active(IntroPath(1)));
    EXPECT_FALSE(H().active(IntroPath(2)));
    EXPECT_FALSE(H().active(IntroPath(3)));
    EXPECT_EQ(H().find(IntroPath(2)), page2.get()) << "the page object is reused";
    // The walk is 1, 2, 3, 2, 1: five visits but three different pages, and page 4 is not reached.
    EXPECT_EQ(H().find("IdleGameUI/PanelIntro")->child_count(), 3u) << "one object per page shown";
    EXPECT_EQ(H().find(IntroPath(1) + "/BtnPrev"), nullptr) << "the first page has no way back";
    EXPECT_FALSE(Loader()->IsStartSent());
    EXPECT_TRUE(transport->Requests().empty());
}

TEST_F(StartupScene, TheLastPageSendsOneStartRequestHoweverOftenItIsPressed)
{
    for (int page = 1; page <= 3; ++page)
        ASSERT_TRUE(H().click(IntroPath(page) + "/BtnNext"));
    ASSERT_TRUE(H().click(IntroPath(4) + "/BtnNext"));
    // Pressed again with no frame stepped by the test in between, so the guard against a second
    // request must already hold after the first press.
    ASSERT_TRUE(H().click(IntroPath(4) + "/BtnNext"));
    H().advance(0.5);
    EXPECT_EQ(transport->Requests().size(), 1u);
    EXPECT_EQ(ZULambdaAPI::Instance()->CountNotifyReceivers(ZU_REQUEST::START_FIRST), 1u);
}

TEST_F(StartupScene, QuittingDuringTheIntroShowsItAgainNextTime)
{
    ASSERT_TRUE(H().click(IntroPath(1) + "/BtnNext"));
    // Passes the 0.3 s during which the back key is ignored after the start.
    H().advance(0.4);
    H().press_back();
    ASSERT_TRUE(H().active(EXIT_OVERLAY));
    ASSERT_TRUE(H().click(std::string(EXIT_OVERLAY) + "/Panel/BtnYes"));
    H().step();
    EXPECT_TRUE(H().quit_requested());
    EXPECT_FALSE(H().app().running());

    // Page 2 was showing at the exit; the next launch begins at page 1 again.
    Launch(transport);
    EXPECT_TRUE(H().active(IntroPath(1)));
}

TEST_F(StartupScene, BackKeyTogglesTheOverlayNoFasterThanEveryThreeTenths)
{
    // find also returns inactive objects, so existence and visibility are checked separately.
    ASSERT_NE(H().find(EXIT_OVERLAY), nullptr) << "made hidden when the scene starts";
    EXPECT_FALSE(H().active(EXIT_OVERLAY));

    H().press_back(); // within 0.3 s of the start
    EXPECT_FALSE(H().active(EXIT_OVERLAY));
    H().advance(0.3);
    H().press_back();
    EXPECT_TRUE(H().active(EXIT_OVERLAY));
    EXPECT_EQ(SiblingIndex(EXIT_OVERLAY), H().find("IdleGameUI")->child_count() - 1) << "drawn in front";
    H().press_back(); // too soon
    EXPECT_TRUE(H().active(EXIT_OVERLAY));
    H().advance(0.3);
    H().press_back();
    EXPECT_FALSE(H().active(EXIT_OVERLAY));

    // Held for one second: a toggle about every 0.3 s.
    H().advance(0.3);
    const int toggles = TogglesWhileHeld(60);
    // Enough time has passed for the first frame to toggle, then toggles follow near 0.3, 0.6 and
    // 0.9 s, which makes 4. Waits rounded up to whole frames may push the last one out, which
    // leaves 3.
    EXPECT_GE(toggles, 3);
    EXPECT_LE(toggles, 4);

    // Its no button hides it.
    H().advance(0.3);
    // The hold began with the overlay hidden, so 3 toggles leave it open and 4 leave it hidden.
    // The key is pressed only in the second case.
    if (!H().active(EXIT_OVERLAY))
        H().press_back();
    ASSERT_TRUE(H().active(EXIT_OVERLAY));
    ASSERT_TRUE(H().click(std::string(EXIT_OVERLAY) + "/Panel/BtnNo"));
    EXPECT_FALSE(H().active(EXIT_OVERLAY));
    EXPECT_FALSE(H().quit_requested());
}

// A notification and the notice it leaves.
struct NoticeCase {
    // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    ValueMap dict;
    const char* notice;
};

class StartupNotices : public StartupScene, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(StartupNotices, BackKeyStillOpensTheOverlayInFrontOfTheNotice)
{
    // Gets past the 0.3 s start delay before the notice appears, because a notice that stops the
    // clock would also stop that delay from running out.
    H().advance(0.5);
    Notify(GetParam().dict);
    H().step();
    ASSERT_TRUE(H().active(GetParam().notice)) << H().dump_tree();
    EXPECT_EQ(Scene(), GameScenes::START_NAME);

    H().press_back();
    ASSERT_TRUE(H().active(EXIT_OVERLAY));
    // Sibling indices can be compared only between children of one parent; the higher one is drawn
    // later, in front.
    EXPECT_GT(SiblingIndex(EXIT_OVERLAY), SiblingIndex(GetParam().notice));
    EXPECT_TRUE(H().active(GetParam().notice)) << "the notice stays behind it";
}

const ValueMap kUpdateMust{{"req", "2"}, {"update_must", "1"}};

// Code 777 has no notice of its own and ends in the same one as code 2.
INSTANTIATE_TEST_SUITE_P(
    Notices, StartupNotices,
    ::testing::Values(NoticeCase{"NetError", {{"req", "2"}, {"errorCode", "1"}, {"errorMsg", "bad json"}}, NET_ERROR},
                      NoticeCase{"Unknown", {{"req", "2"}, {"errorCode", "2"}}, UNKNOWN_ERROR},
                      NoticeCase{"OtherCode", {{"req", "2"}, {"errorCode", "777"}}, UNKNOWN_ERROR},
                      NoticeCase{"UpdateGate", kUpdateMust, UPDATE_GATE}),
    [](const ::testing::TestParamInfo<NoticeCase>& info) { return std::string(info.param.name); });

TEST_F(StartupScene, UnderTheUpdateGateTheBackKeyActsOnceThenTheStoppedClockHoldsIt)
{
    H().advance(0.5);
    Notify(kUpdateMust);
    H().step();
    ASSERT_EQ(engine::time_scale(), 0.0f);
    H().press_back();
    EXPECT_TRUE(H().active(EXIT_OVERLAY));
    H().advance(1.0);
    // Frames still run, but at time scale 0 the 0.3 s since the last toggle never pass on the game
    // clock, so a held key changes nothing.
    EXPECT_EQ(TogglesWhileHeld(60), 0);
    EXPECT_TRUE(H().active(EXIT_OVERLAY));
}

TEST_F(StartupScene, NotificationsOfOtherRequestsChangeNothing)
{
    // Covers other numbers as text and as an integer, a word, a missing key (the empty Value) and
    // "2x", which must not be read as 2 because of its first digit.
    for (Value req : {Value("3"), Value(int32_t{4}), Value("two"), Value(), Value("2x")}) {
        // Each message carries an error code, so one taken by mistake would leave the
        // unknown-error notice.
        ValueMap dict{{"errorCode", "2"}};
        if (!req.is_none())
            dict.insert(dict.begin(), {"req", req});
        Notify(dict);
    }
    H().advance(0.5);
    EXPECT_FALSE(H().active(UNKNOWN_ERROR));
    EXPECT_EQ(H().find(UNKNOWN_ERROR), nullptr);
    EXPECT_EQ(Scene(), GameScenes::START_NAME);
}

TEST_F(StartupScene, ANumericRequestNumberCountsAndASuccessLoadsTheMainScene)
{
    // update_need lets the game go on, unlike update_must, which stops it at the gate.
    Notify({{"req", int32_t{2}}, {"update_need", "1"}});
    H().step();
    EXPECT_EQ(Scene(), GameScenes::START_NAME) << "0.04 s later, not at once";
    // One frame of about 0.017 s is short of the 0.04 s delay; another 0.1 s is well past it.
    H().advance(0.1);
    EXPECT_TRUE(InMainScene());
}

TEST_F(StartupScene, ASecondErrorReusesItsNoticeWithTheNewText)
{
    Notify({{"req", "2"}, {"errorCode", "1"}, {"errorMsg", "first"}});
    H().step();
    engine::Ref<engine::GameObject> first = H().find(NET_ERROR);
    ASSERT_TRUE(first);
    EXPECT_EQ(H().get<LogPopupStartError>(NET_ERROR)->_desc->text(), "first");
    // The player hides it with its button: the community page opens.
    ASSERT_TRUE(H().click(std::string(NET_ERROR) + "/Panel/Btn")) << H().last_error();
    EXPECT_FALSE(H().active(NET_ERROR));
    EXPECT_EQ(H().opened_urls().back(), "https://example.com/community");
    EXPECT_TRUE(H().active("IdleGameUI/ResourceLoading")) << "the loading indicator stays";

    Notify({{"req", "2"}, {"errorCode", "1"}});
    // Checked without stepping a frame: the hidden notice is shown again while the message is
    // being handled.
    EXPECT_EQ(H().find(NET_ERROR), first.get());
    EXPECT_TRUE(H().active(NET_ERROR));
    EXPECT_EQ(H().get<LogPopupStartError>(NET_ERROR)->_desc->text(), "") << "no errorMsg: an empty text";
}

TEST_F(StartupScene, ADeviceMismatchStopsTheGameAndShowsTheServersTextsEscaped)
{
    Notify({{"req", "2"}, {"errorCode", "not_matching_did"}, {"dmodel", "<color=#000>Pixel</color>"}, {"uid", "u<1>"}});
    H().step();
    const char* path = "IdleGameUI/NotMacthDID";
    ASSERT_TRUE(H().active(path)) << H().dump_tree();
    auto* notice = H().get<NotMatchDID>(path);
    ASSERT_NE(notice, nullptr);
    // The words must survive while the markup around them does not, so dropping the whole text
    // would fail here.
    EXPECT_NE(notice->_desc->text().find("Pixel"), std::string::npos);
    EXPECT_EQ(notice->_desc->text().find("<color=#000>"), std::string::npos) << "no tag from the server";
    EXPECT_EQ(notice->_descID->text().find("u<1>"), std::string::npos);
    EXPECT_EQ(engine::time_scale(), 0.0f);
    EXPECT_TRUE(ZULocalUser::Instance().IsDisableSaveData());

    ASSERT_TRUE(H().click(std::string(path) + "/Panel/Btn"));
    EXPECT_EQ(H().opened_urls().back(), "https://example.com/community");
    EXPECT_TRUE(H().active(path)) << "the notice stays";
}

} // namespace
} // namespace scenarios

namespace scenarios {
namespace {

// A short notice keeps the text size of the other popups; best fit only
// shrinks a long one into its box.
using StartupNoticeText = StartupFixture;

TEST_F(StartupNoticeText, NoticeTextsFitByShrinkingNeverByGrowing)
{
    // This suite uses the plain fixture, so the test launches the scene itself.
    Launch(std::make_shared<platform::testing::ScriptedTransport>());
    ASSERT_TRUE(H().send(LOADER, "NotifyReq",
                         engine::Value(engine::ValueMap{{"req", "2"}, {"errorCode", "1"}, {"errorMsg", "short"}})));
    H().step();
    auto* notice = H().get<LogPopupStartError>(NET_ERROR);
    ASSERT_TRUE(notice);
    engine::Text* desc = notice->_desc.get();
    ASSERT_TRUE(desc);
    EXPECT_TRUE(desc->best_fit());
    // Best fit may choose any size between min and max. A max equal to the normal size rules out
    // growing, and a min below it leaves room to shrink.
    EXPECT_EQ(desc->max_size(), desc->font_size());
    EXPECT_LT(desc->min_size(), desc->font_size());
}

} // namespace
} // namespace scenarios
