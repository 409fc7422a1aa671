// The game in real windows of several sizes and aspects, under a display
// (a private Xvfb when there is none): the whole portrait screen stays in
// view and clicks land where things are drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "XvfbDisplay.h"
#include "collection/ZUDeckController.h"
#include "data/ZUDataManager.h"
#include "engine/Application.h"
#include "engine/World.h"
#include "engine/sdl/PngWriter.h"
#include "engine/sdl/SceneDrawer.h"
#include "engine/sdl/Presenter.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Selectable.h"
#include "scenarios/StartupFixture.h"
#include "shell/PopupManager.h"
#include "shell/main/TabStart.h"
#include "weapons/screens/PopupMagicSelect.h"

namespace {

using engine::sdl::Presenter;

// Starts at the object itself and climbs the parents until there is none, so an object that bears
// the name counts as under itself, at whatever depth the match lies.
bool under(const engine::GameObject& o, const std::string& ancestor)
{
    for (const engine::GameObject* p = &o; p; p = p->parent())
        if (p->name() == ancestor)
            return true;
    return false;
}

// Joins the scenario fixture, which starts and steps the game, to a real Presenter window that
// draws it and takes clicks. The helpers use ASSERT macros, which end only the helper they stand
// in, so a test has to look at HasFatalFailure() after OpenAtMainScene before it goes on.
class WindowSizeTest : public scenarios::StartupFixture {
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, but TearDown still runs, then with no
        // window made.
        if (!display.available())
            GTEST_SKIP() << "no display and no Xvfb";
    }
    // The base teardown comes first, while the window still exists; the window goes next, and the
    // display only when the fixture object is destroyed.
    void TearDown() override
    {
        StartupFixture::TearDown();
        window.reset();
    }

    // A window of that size; the game started for its screen and walked to
    // the main scene; one frame drawn.
    void OpenAtMainScene(int width, int height)
    {
        // The window has to be open before Launch, because the start configuration takes its
        // screen size from it.
        window = std::make_unique<Presenter>();
        engine::sdl::WindowOptions options;
        options.width = width;
        options.height = height;
        ASSERT_TRUE(window->open(options)) << window->error();
        // The size the window reports is used, not the one asked for, so the game is laid out for
        // the window it really has.
        baseConfig.screen_width = window->width();
        baseConfig.screen_height = window->height();
        Launch();
        WalkThroughIntro();
        ASSERT_TRUE(RunUntilMainScene()) << H().dump_tree();
        Frames(2);
    }

    // Runs the game through the window, so that each frame is also drawn; a result other than 0 is
    // a fatal failure.
    void Frames(long n) { ASSERT_EQ(window->run(H().app(), {n, true, {}}), 0); }

    // Every button and tab of the main screen that a player can press.
    std::vector<engine::GameObject*> Controls()
    {
        std::vector<engine::GameObject*> out;
        for (engine::Component* c : H().app().world().components()) {
            // The cast gives null for components that are not selectable. Controls on hidden
            // panels drop out through is_active_and_enabled(), and popups through the ancestor
            // name.
            auto* s = dynamic_cast<engine::Selectable*>(c);
            if (s && s->is_active_and_enabled() && under(s->game_object(), "MainScreen"))
                out.push_back(&s->game_object());
        }
        return out;
    }

    void ExpectControlsInsideTheWindow()
    {
        const auto win = window->window_size();
        const auto controls = Controls();
        // Without a minimum count, a main screen with no controls would pass, since the loop below
        // would have nothing to check.
        ASSERT_GE(controls.size(), 10u) << "the header buttons and the six tabs";
        for (engine::GameObject* o : controls) {
            const engine::Rect r = engine::RectLayout::screen_rect(*o);
            // The y axis turns over between the two spaces: y0 is the lower edge on the game's
            // screen and becomes the larger y in the window. That is why b.y is held against the
            // top and a.y against the bottom.
            const engine::Vec2 a = window->to_window({r.x0, r.y0});
            const engine::Vec2 b = window->to_window({r.x1, r.y1});
            // Half a pixel of slack absorbs rounding in the scaling: in a window 720 high a lower
            // edge at 720.4 passes and one at 720.6 fails.
            EXPECT_GE(a.x, -0.5f) << o->name() << " at " << win.w << " x " << win.h;
            EXPECT_LE(b.x, win.w + 0.5f) << o->name() << " at " << win.w << " x " << win.h;
            EXPECT_GE(b.y, -0.5f) << o->name() << " at " << win.w << " x " << win.h;
            EXPECT_LE(a.y, win.h + 0.5f) << o->name() << " at " << win.w << " x " << win.h;
        }
    }

    // A click where the Options button is drawn opens the options menu.
    void ExpectOptionsOpensFromAClick()
    {
        engine::GameObject* button = H().find("IdleGameUI/MainScreen/Header/BtnOption");
        ASSERT_TRUE(button);
        const engine::Rect r = engine::RectLayout::screen_rect(*button);
        // The centre is worked out on the game's screen and then mapped, so the click goes through
        // the same scaling as the picture.
        const engine::Vec2 at = window->to_window({(r.x0 + r.x1) * 0.5f, (r.y0 + r.y1) * 0.5f});
        // The popup must be absent beforehand, or finding it later would prove nothing about the
        // click. A test that calls this twice has to close the popup in between.
        ASSERT_EQ(PopupManager::Instance()->FindShowedPopup(POPUP::OPTION), nullptr);
        window->push_click(at.x, at.y);
        Frames(3);
        engine::GameObject* popup = PopupManager::Instance()->FindShowedPopup(POPUP::OPTION);
        ASSERT_TRUE(popup) << "clicked at " << at.x << ", " << at.y;
        EXPECT_TRUE(popup->active_in_hierarchy());
    }

    // Not blank: many colours and more than one brightness.
    void ExpectAPicture()
    {
        const engine::sdl::Snapshot s = window->snapshot();
        ASSERT_GT(s.width, 0);
        std::set<uint32_t> colours;
        // Packs each pixel as 0xRRGGBB and leaves out alpha, so 255, 128, 0 becomes 0xFF8000. The
        // i + 3 bound keeps the reads within the last whole pixel.
        for (size_t i = 0; i + 3 < s.rgba.size(); i += 4)
            colours.insert(uint32_t(s.rgba[i]) << 16 | uint32_t(s.rgba[i + 1]) << 8 | s.rgba[i + 2]);
        // A window filled with one colour would give a set of size 1.
        EXPECT_GT(colours.size(), 50u);
        // Pictures are saved only when the variable names a folder. The counter rises before use,
        // so the first two shots of a test at width 405 are window-405-1.png and window-405-2.png.
        if (const char* dir = std::getenv("ZU_TEST_SHOTS"))
            engine::sdl::PngWriter::write(std::string(dir) + "/window-" + std::to_string(s.width) + "-" +
                                              std::to_string(++m_shots) + ".png",
                                          s);
    }

    // No sprite-name label of a placeholder lies under a text drawn later.
    void ExpectNoPlaceholderLabelUnderAText()
    {
        const auto& written = window->drawer()->written();
        for (size_t i = 0; i < written.size(); ++i) {
            const auto& label = written[i];
            if (!label.placeholder)
                continue;
            // The list is in drawing order, so only entries after the label can cover it; a text
            // drawn earlier is not compared.
            for (size_t j = i + 1; j < written.size(); ++j) {
                const auto& text = written[j];
                if (text.placeholder)
                    continue;
                // The overlap is the nearer right end minus the farther left end: a label at 10
                // with width 50 and a text at 40 with width 60 give 60 - 40 = 20. Boxes that lie
                // apart give a negative number.
                const float w = std::min(label.x + label.w, text.x + text.w) - std::max(label.x, text.x);
                const float h = std::min(label.y + label.h, text.y + text.h) - std::max(label.y, text.y);
                // Both overlaps must exceed one unit, so boxes that only touch, or share a thin
                // edge, pass.
                EXPECT_FALSE(w > 1.0f && h > 1.0f)
                    << "label \"" << label.text << "\" under the text \"" << text.text << "\"";
            }
        }
    }

    int m_shots = 0;
    // Declared before the window so that it is built first and destroyed last: a private server
    // has to outlive the window connected to it.
    sdltest::XvfbDisplay display;
    std::unique_ptr<Presenter> window;
};

struct WindowSize {
    int w, h;
};

// A class of its own, so that only the TEST_P below needs a size and the TEST_F tests on the base
// can choose theirs.
class WindowAtSize : public WindowSizeTest, public ::testing::WithParamInterface<WindowSize> {};

TEST_P(WindowAtSize, EveryMainScreenControlIsInViewAndOptionsOpensFromAClick)
{
    OpenAtMainScene(GetParam().w, GetParam().h);
    if (HasFatalFailure())
        return;
    ExpectAPicture();
    ExpectNoPlaceholderLabelUnderAText();
    ExpectControlsInsideTheWindow();
    // Comes after the layout checks because it leaves the options menu open; the last picture is
    // taken with that menu showing.
    ExpectOptionsOpensFromAClick();
    ExpectAPicture();
}

// Two upright 9:16 windows and one wider than it is high, where the upright screen cannot fill the
// width.
INSTANTIATE_TEST_SUITE_P(Sizes, WindowAtSize,
                         ::testing::Values(WindowSize{405, 720}, WindowSize{360, 640}, WindowSize{900, 600}),
                         [](const auto& info) {
                             // Gives names such as "405x720"; gtest accepts only letters, digits
                             // and underscores here.
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

// Built for one window, then the player drags it to another shape: the
// screen is scaled into it, and clicks still find their buttons.
TEST_F(WindowSizeTest, AResizedWindowKeepsTheScreenInViewAndClickable)
{
    OpenAtMainScene(540, 960);
    if (HasFatalFailure())
        return;
    // The start configuration keeps 540 x 960, so from here on the window's shape differs from the
    // one the game was started for.
    window->resize(900, 500);
    Frames(2);
    const auto win = window->window_size();
    ASSERT_EQ(win.w, 900);
    ASSERT_EQ(win.h, 500);
    ExpectAPicture();
    ExpectControlsInsideTheWindow();
    ExpectOptionsOpensFromAClick();
}

} // namespace

namespace {

// A link with nothing on the desktop to open it: the player is told, in
// their language, for a few seconds, instead of a click that does nothing.
TEST_F(WindowSizeTest, ALinkNothingOpensShowsANotice)
{
    OpenAtMainScene(405, 720);
    if (HasFatalFailure())
        return;
    // Copied into a string because the pointer from getenv may no longer hold the old value after
    // setenv.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    // With no real folder on the search path, no program that opens links can be found by name,
    // whatever the machine has installed.
    setenv("PATH", "/nonexistent", 1);
    ASSERT_FALSE(Presenter::desktop_opens_links());
    H().app().application().open_url("https://example.com/terms");
    Frames(2);
    setenv("PATH", path.c_str(), 1);
    const std::string expected = ZUDataManager::Instance().GetLocalizedString("uiLinkNotOpened");
    // Getting the key itself back would mean there is no translation, and the comparisons below
    // could then pass on the bare key.
    EXPECT_NE(expected, "uiLinkNotOpened");
    EXPECT_EQ(window->notice(), expected);
    const auto& written = window->drawer()->written();
    // notice() gives only the text the window holds; this looks for it among the texts really
    // drawn.
    EXPECT_TRUE(std::any_of(written.begin(), written.end(), [&](const auto& w) { return w.text == expected; }));
    EXPECT_TRUE(H().log_contains("nothing on this desktop opens"));
    ExpectAPicture();
}

} // namespace

namespace {

// The magic tab, opened by a click on its tab once the tabs are unlocked:
// the slot menu and the list of magics are drawn in the panel.
TEST_F(WindowSizeTest, TheMagicTabOpensFromAClickAndDrawsItsListAndSlots)
{
    OpenAtMainScene(405, 720);
    if (HasFatalFailure())
        return;
    // Unlocks the tabs directly, so the test need not play through the tutorial first.
    H().get<TabStart>("IdleGameUI/MainScreen/TabBar")->SetStateNormal();
    engine::GameObject* tab = H().find("IdleGameUI/MainScreen/TabBar/TabMagic");
    ASSERT_TRUE(tab);
    const engine::Rect r = engine::RectLayout::screen_rect(*tab);
    const engine::Vec2 at = window->to_window({(r.x0 + r.x1) * 0.5f, (r.y0 + r.y1) * 0.5f});
    window->push_click(at.x, at.y);
    Frames(3);
    ASSERT_TRUE(H().active("IdleGameUI/MainScreen/Panels/Magic/TableView")) << "clicked at " << at.x << ", " << at.y;
    EXPECT_GE(H().visible_rows("IdleGameUI/MainScreen/Panels/Magic/TableView").size(), 2u);
    const std::string first = ZUDataManager::Instance().GetLocalizedString("magic0");
    const std::string second = ZUDataManager::Instance().GetLocalizedString("magic1");
    const auto& written = window->drawer()->written();
    const auto drawn = [&written](const std::string& text) {
        // Looks for a part of a drawn text, so a name is also found inside a longer line.
        return std::any_of(written.begin(), written.end(),
                           [&text](const auto& w) { return w.text.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(drawn(first)) << first;
    EXPECT_TRUE(drawn(second)) << second;
    EXPECT_TRUE(drawn(ZUDataManager::Instance().GetLocalizedString("lblMagicUnlock")));
    ExpectAPicture();
    ExpectNoPlaceholderLabelUnderAText();

    // A click on a locked slot's button opens the unlock popup over the tab.
    engine::GameObject* unlock = H().find("IdleGameUI/MainScreen/Panels/Magic/TopMenuMagic/Slot1/BtnUnlock");
    ASSERT_TRUE(unlock);
    const engine::Rect u = engine::RectLayout::screen_rect(*unlock);
    const engine::Vec2 on = window->to_window({(u.x0 + u.x1) * 0.5f, (u.y0 + u.y1) * 0.5f});
    window->push_click(on.x, on.y);
    Frames(3);
    ASSERT_TRUE(PopupManager::Instance()->FindShowedPopup(POPUP::MAGIC_UNLOCK)) << "clicked at " << on.x << ", " << on.y;
    ExpectAPicture();
    if (std::getenv("ZU_TEST_SHOTS"))
        for (POPUP popup : {POPUP::MAGIC_SELECT, POPUP::MAGIC_RELEASE, POPUP::MAGIC_LEVEL_LIST, POPUP::FX_MAGIC}) {
            // Closes the popup of the round before, in the first round the unlock popup, so each
            // picture shows one popup.
            PopupManager::Instance()->CloseLastPopup();
            PopupManager::Instance()->Show(popup, 0, engine::Value(int32_t{0}));
            // The select popup's sample, for a look at it.
            if (popup == POPUP::MAGIC_SELECT)
                if (auto* select = engine::find_first<PopupMagicSelect>())
                    select->SelectMagicIndex(0);
            Frames(2);
            ExpectAPicture();
        }
}

TEST_F(WindowSizeTest, TheCollectionConfirmationsDrawTheirTextsAndPrices)
{
    OpenAtMainScene(405, 720);
    if (HasFatalFailure())
        return;
    ZUDeckController* deck = engine::find_first<ZUDeckController>();
    // The list must not be empty, since its first entry is read next.
    ASSERT_TRUE(deck && !deck->GetAllItemList().empty());
    const uint32_t minion = deck->GetAllItemList()[0].GetId();
    // Taken once and read again after later frames, so this has to stay a reference to the
    // drawer's own list; a copy would keep the texts from before the popups.
    const auto& written = window->drawer()->written();
    const auto drawn = [&written](const std::string& text) {
        return std::any_of(written.begin(), written.end(),
                           [&text](const auto& w) { return w.text.find(text) != std::string::npos; });
    };
    PopupManager& popups = *PopupManager::Instance();
    const ZUDataManager& data = ZUDataManager::Instance();

    popups.Show(POPUP::SLOT_BUY, 0, engine::Value(int32_t{1}));
    Frames(2);
    EXPECT_TRUE(drawn("50")) << "the price of the first inventory level";
    ExpectAPicture();
    // Each popup is closed before the next opens, so its texts cannot satisfy the checks meant for
    // the following one.
    popups.CloseLastPopup();

    popups.Show(POPUP::SELL_MINION, minion, engine::Value(int32_t{0}));
    Frames(2);
    EXPECT_TRUE(drawn(data.GetLocalizedString("uiWillYouSellMinion")));
    EXPECT_TRUE(drawn(data.GetLocalizedString("uiDoSell")));
    ExpectAPicture();
    popups.CloseLastPopup();

    popups.Show(POPUP::WITHDRAW_MINION, minion, engine::Value(int32_t{0}), [] {});
    Frames(2);
    EXPECT_TRUE(drawn("100"));
    ExpectAPicture();
}

} // namespace
