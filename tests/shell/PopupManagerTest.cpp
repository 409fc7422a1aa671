/*
 * These tests check how the popup manager keeps its stack, its layer and its cached popup objects
 * in step. Show makes a popup or reuses the cached one, hands over the parameters and activates
 * the screen; closing hides the object and takes it off the stack, and the layer is hidden when
 * the stack is empty. Two popups get a counting screen, so tests can see which activation ran. The
 * loading overlay lives in a layer of its own, outside the stack, and its waiting levels are
 * tested against real time.
 */
#include <algorithm>

#include "shell/IPopup.h"
#include "shell/PanelParam.h"
#include "shell/POPUP.h"
#include "shell/screens/PopupNetLoading.h"
#include "tests/shell/ShellFixture.h"

namespace shell_test {
namespace {

// A screen that counts its activations, registered in place of a placeholder.
class CountingPopup : public engine::Component, public IPopup {
public:
    // The two overloads count separately, so a test can tell whether a show came with an action or
    // without.
    void GoActive() override { ++plain; }
    void GoActive(PopupAction action) override
    {
        ++withAction;
        // The action is kept and not run, so the test decides when to call it. A plain activation
        // leaves the last one in place.
        last = std::move(action);
    }
    int plain = 0;
    int withAction = 0;
    PopupAction last;
};

class PopupManagerTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // OPTION and MAIL get the counting screen; the other popups keep the builders they already
        // have.
        for (POPUP p : {POPUP::OPTION, POPUP::MAIL})
            h->app().resources().add(std::string(Popups::ResourcePath(p)), [p](engine::GameObject* parent) {
                // The root must carry the name the manager expects and hang under the parent it
                // passes in. PanelParam is added because the parameters of each show are read back
                // from it.
                auto& root = engine::create_object(std::string(Popups::RootName(p)), parent);
                root.add_component<PanelParam>();
                root.add_component<CountingPopup>();
                return &root;
            });
    }
    // The order is bottom first: the popup shown earliest is at the front of the list and the top
    // one at the back.
    std::vector<engine::GameObject*> Stack() { return pm().GetStack(); }
};

TEST_F(PopupManagerTest, EveryPopupNumberShowsItsScreenAndCloses)
{
    // Walks through the numbers from 0 to COUNT - 1, so a newly added popup is covered without
    // touching this test.
    for (int n = 0; n < Popups::COUNT; ++n) {
        const auto popup = static_cast<POPUP>(n);
        SCOPED_TRACE(std::string(Popups::ResourcePath(popup)));
        // The free-text popup expects a string as its argument, while an integer does for the
        // others.
        const engine::Value arg = popup == POPUP::COMMON_WITH_STRING ? engine::Value("text") : engine::Value(0);
        pm().Show(popup, 0, arg);
        engine::GameObject* obj = pm().FindShowedPopup(popup);
        ASSERT_NE(obj, nullptr);
        EXPECT_EQ(pm().GetLastPopup(), obj);
        EXPECT_EQ(obj->parent(), layer());
        EXPECT_EQ(obj->name(), Popups::RootName(popup));
        EXPECT_TRUE(obj->active_in_hierarchy());
        EXPECT_NE(obj->get<PanelParam>(), nullptr);
        EXPECT_NE(obj->get<IPopup>(), nullptr);
        // Anchors from (0,0) to (1,1) stretch the popup over its whole parent, whatever the screen
        // size.
        EXPECT_EQ(obj->rect().anchor_min, (engine::Vec2{0.0f, 0.0f}));
        EXPECT_EQ(obj->rect().anchor_max, (engine::Vec2{1.0f, 1.0f}));
        pm().CloseLastPopup();
        // The object can still be read after closing because a closed popup is hidden and kept for
        // the next show.
        EXPECT_FALSE(obj->active_self());
        EXPECT_FALSE(pm().IsPopup());
        EXPECT_FALSE(layer()->active_self());
    }
    // Checked once after the loop, so an error logged by any of the shows fails the test.
    EXPECT_EQ(h->app().log().count(spdlog::level::err), 0u) << "every popup path has a builder";
}

TEST_F(PopupManagerTest, APlaceholderClosesFromItsOwnButton)
{
    pm().Show(POPUP::MINION_DETAIL, 3, 7);
    engine::GameObject* obj = pm().GetLastPopup();
    ASSERT_NE(obj, nullptr);
    // The player reads their own language; the log names the popup.
    EXPECT_EQ(h->text(PathOf(obj, "Panel/Title")), "Not ready yet");
    EXPECT_TRUE(h->log_contains("popup \"" + obj->name() + "\" has no screen yet"));
    ASSERT_TRUE(h->click(PathOf(obj, "Panel/BtnClose"))) << h->last_error();
    EXPECT_FALSE(pm().IsPopup());
    EXPECT_FALSE(layer()->active_self());
}

TEST_F(PopupManagerTest, AnInvalidNumberChangesNothing)
{
    // COUNT is the first number past the valid range and -1 the last one before it. The rejection
    // must come before the layer is switched on, and it logs one line per call.
    for (int bad : {-1, Popups::COUNT, 1000}) {
        pm().Show(static_cast<POPUP>(bad), 0, 0);
        EXPECT_FALSE(layer()->active_self()) << bad;
        EXPECT_FALSE(pm().IsPopup()) << bad;
    }
    EXPECT_EQ(LogCount("PopupManager::Show: no popup"), 3u);
}

// The second show must not push a second entry, or one close would leave a hidden popup on the
// stack. The screen is still activated again, and the argument may change its type from number to
// text.
TEST_F(PopupManagerTest, ShowingTheSamePopupTwiceKeepsOneEntryAndTheNewParameters)
{
    pm().Show(POPUP::OPTION, 1, 10);
    pm().Show(POPUP::OPTION, 2, engine::Value("second"));
    engine::GameObject* obj = pm().FindShowedPopup(POPUP::OPTION);
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(Stack().size(), 1u);
    EXPECT_EQ(LogCount("pushedGo: "), 1u);
    EXPECT_EQ(obj->get<CountingPopup>()->plain, 2);
    EXPECT_EQ(obj->get<PanelParam>()->GetParam(), 2u);
    EXPECT_EQ(obj->get<PanelParam>()->GetParamObj().as_text(), "second");
}

TEST_F(PopupManagerTest, TheActionGoesToTheScreenAndEachShowPassesItsOwn)
{
    int ran = 0;
    pm().Show(POPUP::OPTION, 0, 0, [&] { ++ran; });
    auto* screen = pm().GetLastPopup()->get<CountingPopup>();
    EXPECT_EQ(screen->withAction, 1);
    // One show runs one of the two activations, not both, so a screen doesn't set itself up twice.
    EXPECT_EQ(screen->plain, 0);
    ASSERT_TRUE(screen->last);
    screen->last();
    EXPECT_EQ(ran, 1);
    pm().Show(POPUP::OPTION, 0, 0);
    EXPECT_EQ(screen->plain, 1) << "without an action the plain activation runs";
}

// The stack order and the drawing order can differ: after OPTION is shown again it is the last
// child of the layer and so lies in front, but MAIL is still the top entry and is the first to
// close.
TEST_F(PopupManagerTest, ReshowingALowerPopupDrawsItInFrontButKeepsItsStackPlace)
{
    pm().Show(POPUP::OPTION, 0, 0);
    pm().Show(POPUP::MAIL, 0, 0);
    engine::GameObject* a = pm().FindShowedPopup(POPUP::OPTION);
    engine::GameObject* b = pm().FindShowedPopup(POPUP::MAIL);
    pm().Show(POPUP::OPTION, 0, 0);
    EXPECT_EQ(Stack(), (std::vector<engine::GameObject*>{a, b}));
    EXPECT_EQ(layer()->child(layer()->child_count() - 1), a) << "drawn in front";

    pm().CloseLastPopup();
    EXPECT_FALSE(b->active_self());
    EXPECT_TRUE(a->active_in_hierarchy());
    EXPECT_TRUE(layer()->active_self());
    pm().CloseLastPopup();
    EXPECT_FALSE(a->active_self());
    EXPECT_FALSE(layer()->active_self());
}

TEST_F(PopupManagerTest, CloseLastPopupOnAnEmptyStackOnlyHidesTheLayer)
{
    // The layer is switched on by hand to get a visible layer with nothing on the stack, a state
    // in which a close must still tidy up.
    layer()->set_active(true);
    pm().CloseLastPopup();
    EXPECT_FALSE(layer()->active_self());
    EXPECT_FALSE(pm().IsPopup());
}

TEST_F(PopupManagerTest, ClosePopupIfAliveTakesAPopupFromTheMiddle)
{
    pm().ClosePopupIfAlive(POPUP::MAIL); // never shown: nothing
    EXPECT_FALSE(layer()->active_self());

    pm().Show(POPUP::OPTION, 0, 0);
    pm().Show(POPUP::MAIL, 0, 0);
    pm().Show(POPUP::COMMON, 0, 14);
    engine::GameObject* a = pm().FindShowedPopup(POPUP::OPTION);
    engine::GameObject* b = pm().FindShowedPopup(POPUP::MAIL);
    engine::GameObject* c = pm().FindShowedPopup(POPUP::COMMON);

    // Taking out the middle entry must keep the order of the other two, and the layer stays on
    // while any popup is left.
    pm().ClosePopupIfAlive(POPUP::MAIL);
    EXPECT_EQ(Stack(), (std::vector<engine::GameObject*>{a, c}));
    EXPECT_FALSE(b->active_self());
    EXPECT_TRUE(layer()->active_self());
    EXPECT_EQ(pm().FindShowedPopup(POPUP::MAIL), nullptr) << "closed, although still cached";

    pm().ClosePopupIfAlive(POPUP::OPTION);
    pm().ClosePopupIfAlive(POPUP::COMMON);
    EXPECT_FALSE(pm().IsPopup());
    EXPECT_FALSE(layer()->active_self());

    pm().Show(POPUP::MAIL, 0, 0);
    // The same pointer comes back, so closing from the middle took MAIL off the stack without
    // removing it from the cache.
    EXPECT_EQ(pm().FindShowedPopup(POPUP::MAIL), b) << "the cached object is reused";
}

// Three closes are compared: EXIT through ClosePopupIfAlive leaves the banner, closing OPTION from
// above EXIT leaves it too, and CloseLastPopup with EXIT on top hides it once.
TEST_F(PopupManagerTest, OnlyClosingTheExitPopupFromTheTopHidesTheBanner)
{
    auto& ad = engine::create_object("AdMobHandler").add_component<FakeBannerAd>();
    pm().Show(POPUP::EXIT, 0, 0);
    pm().ClosePopupIfAlive(POPUP::EXIT);
    EXPECT_EQ(ad.hides, 0);
    pm().Show(POPUP::EXIT, 0, 0);
    pm().Show(POPUP::OPTION, 0, 0);
    pm().CloseLastPopup();
    EXPECT_EQ(ad.hides, 0) << "another popup closed";
    pm().CloseLastPopup();
    EXPECT_EQ(ad.hides, 1);
}

TEST_F(PopupManagerTest, ADestroyedPopupDropsOutOfTheStackAndIsMadeAnew)
{
    pm().Show(POPUP::OPTION, 0, 0);
    pm().Show(POPUP::MAIL, 0, 0);
    engine::GameObject* mail = pm().FindShowedPopup(POPUP::MAIL);
    engine::destroy(mail);
    // Checked before the next frame runs, so the manager must leave out a destroyed popup at once
    // and not wait for the end of the frame.
    EXPECT_EQ(Stack().size(), 1u);
    EXPECT_EQ(pm().GetLastPopup(), pm().FindShowedPopup(POPUP::OPTION));
    h->step();
    // The cache must not hand out the destroyed object either; this show has to build a new one
    // and push it as the second entry.
    pm().Show(POPUP::MAIL, 0, 0);
    engine::GameObject* again = pm().FindShowedPopup(POPUP::MAIL);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(pm().GetLastPopup(), again);
    EXPECT_EQ(Stack().size(), 2u);
}

TEST_F(PopupManagerTest, ASceneWithoutAManagerLogsAndGivesNull)
{
    // This scene has no manager, so Instance gives null and callers that can run here have to
    // check for it.
    ASSERT_TRUE(h->load_scene("Start"));
    EXPECT_EQ(PopupManager::Instance(), nullptr);
    EXPECT_TRUE(h->log_contains("one active PopupManager is needed in the scene"));
}

TEST_F(PopupManagerTest, TheNetLoadingOverlayIsMadeOnceAndIsNoPopup)
{
    pm().CloseNetLoading(); // before any show: nothing
    EXPECT_EQ(pm().GetNetLoading(), nullptr);
    pm().ShowNetLoading();
    engine::GameObject* overlay = pm().GetNetLoading();
    ASSERT_NE(overlay, nullptr);
    pm().ShowNetLoading();
    // Showing it twice gives the same object and a single child in the overlay layer, so repeated
    // requests don't pile up overlays.
    EXPECT_EQ(pm().GetNetLoading(), overlay);
    EXPECT_EQ(pm().GetOverlayLayer()->child_count(), 1u);
    EXPECT_EQ(overlay->parent(), pm().GetOverlayLayer());
    EXPECT_FALSE(pm().IsPopup());

    pm().Show(POPUP::OPTION, 0, 0);
    pm().CloseLastPopup();
    // This second close meets an empty stack, which hides the popup layer. The overlay stays
    // visible because it hangs under a different layer.
    pm().CloseLastPopup();
    EXPECT_TRUE(overlay->active_in_hierarchy()) << "closing popups leaves the overlay";
    pm().CloseNetLoading();
    EXPECT_FALSE(overlay->active_self());
}

// A value that is no integer, or doesn't fit into 32 bits, reads as 0 and logs one error: 1 << 40
// is 1099511627776, far over the limit of 2147483647. Text such as "12" is not parsed and 2.0 is
// not converted, while INT32_MIN still fits.
TEST(PanelParamTest, TheIndexReadsOnlyIntegers)
{
    engine::testing::TestHarness h;
    auto& param = engine::create_object("Popup").add_component<PanelParam>();
    struct Case {
        engine::Value arg;
        int32_t expected;
        bool logged;
    };
    const Case cases[] = {
        {engine::Value(int32_t{42}), 42, false},
        {engine::Value(uint32_t{7}), 7, false},
        {engine::Value(int64_t{-3}), -3, false},
        {engine::Value(int32_t{INT32_MIN}), INT32_MIN, false},
        {engine::Value(uint64_t{1} << 40), 0, true},
        {engine::Value("12"), 0, true},
        {engine::Value(2.0), 0, true},
        {engine::Value(), 0, true},
    };
    for (const Case& c : cases) {
        // Cleared for each row so that the count below belongs to this value alone.
        h.app().log().clear();
        param.SetParam(5, c.arg);
        EXPECT_EQ(param.GetParamIndex(), c.expected) << c.arg.debug_string();
        EXPECT_EQ(h.app().log().count(spdlog::level::err), c.logged ? 1u : 0u) << c.arg.debug_string();
        // The first parameter must survive even when the index can't be read.
        EXPECT_EQ(param.GetParam(), 5u);
    }
}

// The helpers look the overlay up anew on each call and need it to have been made, so call Show
// before reading the message or the backdrop.
class NetLoadingTest : public ShellFixture {
protected:
    PopupNetLoading& Show()
    {
        pm().ShowNetLoading();
        return *pm().GetNetLoading()->get<PopupNetLoading>();
    }
    std::string Message() { return h->text(pm().GetNetLoading()->path() + "/TxtWaiting"); }
    float BackdropAlpha() { return pm().GetNetLoading()->get<engine::Image>()->color().a; }
};

// The steps sit just before and after the level changes: level 0 still holds at 5.9 s and level 1
// has begun by 6.2 s; level 2 comes between 17.9 and 18.3 s. The last row shows that level 3 is
// the end, however long the wait.
TEST_F(NetLoadingTest, TheWaitClimbsThroughItsLevelsAndStartsOverWhenShownAgain)
{
    PopupNetLoading& overlay = Show();
    EXPECT_EQ(overlay.GetLevel(), 0);
    EXPECT_EQ(Message(), "");
    EXPECT_FLOAT_EQ(BackdropAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(pm().GetNetLoading()->find_child("SmallBG")->get<engine::Image>()->color().a, 0.5f);

    struct Step {
        double until; // seconds since shown
        int level;
        const char* message;
        float alpha;
    };
    const Step steps[] = {
        {5.9, 0, "", 0.0f},
        {6.2, 1, "Waiting", 0.5f},
        {17.9, 1, "Waiting", 0.5f},
        {18.3, 2, "Still waiting", 0.6f},
        {38.4, 3, "No answer", 0.8f},
        {100.0, 3, "No answer", 0.8f},
    };
    double at = 0.0;
    for (const Step& s : steps) {
        // The times in the table count from the start, so the clock moves by the difference: from
        // 5.9 to 6.2 it advances 0.3 s.
        h->advance(s.until - at);
        at = s.until;
        EXPECT_EQ(overlay.GetLevel(), s.level) << s.until;
        EXPECT_EQ(Message(), s.message) << s.until;
        EXPECT_FLOAT_EQ(BackdropAlpha(), s.alpha) << s.until;
    }
    // The small background fades out as the full backdrop darkens: it started at 0.5 and is gone
    // at the last level.
    EXPECT_FLOAT_EQ(pm().GetNetLoading()->find_child("SmallBG")->get<engine::Image>()->color().a, 0.0f);

    pm().CloseNetLoading();
    // The overlay object is reused, so the earlier reference stays valid and must show the reset
    // level.
    Show();
    EXPECT_EQ(overlay.GetLevel(), 0);
    EXPECT_EQ(Message(), "");
}

// At double speed 5.5 real seconds are 11 game seconds, enough to leave level 0 if game time
// counted. Another 0.7 s makes 6.2 real seconds, and level 1 begins.
TEST_F(NetLoadingTest, SpeedBuffsDoNotShortenTheWaitAndTheSpinnerTurns)
{
    PopupNetLoading& overlay = Show();
    h->set_time_scale(2.0f);
    h->advance(5.5);
    EXPECT_EQ(overlay.GetLevel(), 0) << "5.5 real seconds at double speed";
    h->advance(0.7);
    EXPECT_EQ(overlay.GetLevel(), 1);
    // The angle is read as a running total that isn't wrapped at a full turn, so it can fall below
    // -1000.
    const float turned = pm().GetNetLoading()->find_child("SmallBG/Spinner")->local_rotation();
    EXPECT_LT(turned, -1000.0f) << "clockwise, with game time";
}

} // namespace
} // namespace shell_test
