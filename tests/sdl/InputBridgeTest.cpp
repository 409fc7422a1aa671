/*
 * Drives an input bridge with window-space mouse, wheel, key and focus calls and checks what the
 * engine and its widgets make of them. The fixture builds a canvas with a button, a text field and
 * a table, in a harness whose screen is twice the window in each direction. Touches, text and
 * scrolling are looked at after h.step() has run a frame, while pause callbacks are checked
 * straight after the call. Clicks and pauses are gathered by the fixture and read back by the
 * tests.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Objects.h"
#include "engine/sdl/InputBridge.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/Text.h"

using engine::Vec2;
using engine::sdl::InputBridge;

namespace {

engine::AppConfig screen(int w, int h)
{
    engine::AppConfig c;
    c.screen_width = w;
    c.screen_height = h;
    return c;
}

// Keeps the pause callbacks in the order they came, true for a pause and false for a resume, so a
// doubled or lost one shows up as a different list.
class PauseRecorder : public engine::Component {
public:
    std::vector<bool> pauses;

protected:
    void on_application_pause(bool paused) override { pauses.push_back(paused); }
};

class Rows : public engine::Component, public engine::TableViewDataSource {
public:
    // Fifty rows of 40 make 2000 pixels of content against a list 200 high, which leaves the wheel
    // test 1800 pixels to scroll through.
    int rows(engine::TableView&) override { return 50; }
    float row_height(engine::TableView&, int) override { return 40.0f; }
    engine::TableCell* cell_for_row(engine::TableView& table, int) override
    {
        // A recycled cell goes back as it is, since the rows carry no content of their own. The id
        // asked for here must match the one set below, or no cell would be found again.
        if (auto* c = table.dequeue("r"))
            return c;
        auto& o = engine::create_object("Row");
        o.add_component<engine::Image>();
        auto& cell = o.add_component<engine::TableCell>();
        cell.set_reuse_id("r");
        return &cell;
    }
};

// A 200 x 400 engine screen shown in a 100 x 200 window (a high-density
// display): window coordinates are halved and y runs down.
class InputBridgeTest : public ::testing::Test {
protected:
    InputBridgeTest() : h(screen(200, 400)), bridge(h.app()) { bridge.set_window_size(100, 200); }

    void SetUp() override
    {
        h.build([&] {
            auto& c = engine::create_object("Canvas");
            c.add_component<engine::Canvas>();
            c.rect().stretch();
            auto& b = engine::create_object("Button", &c);
            // The matching window point is (25, 25): 25 * 2 = 50 across and 400 - 25 * 2 = 350 up.
            engine::RectLayout::place(b, {0, 0}, {50, 350}, {60, 60});
            b.add_component<engine::Image>();
            button = &b.add_component<engine::Button>();
            button->on_click.add([this] { ++clicks; });

            auto& f = engine::create_object("Field", &c);
            engine::RectLayout::place(f, {0, 0}, {150, 350}, {80, 40});
            f.add_component<engine::Image>();
            field = &f.add_component<engine::InputField>();

            auto& list = engine::create_object("List", &c);
            engine::RectLayout::place(list, {0, 0}, {100, 100}, {200, 200});
            list.add_component<engine::Image>();
            table = &list.add_component<engine::TableView>();
            rows = &c.add_component<Rows>();
            recorder = &c.add_component<PauseRecorder>();
        });
        // The source is connected once the scene is built, and the step after it gives the table a
        // frame before a test touches it.
        table->set_data_source(rows);
        h.step();
    }

    // The harness must stay declared before the bridge: members are built in this order, and the
    // bridge takes its app from the harness. The raw pointers further down own nothing; they refer
    // to components of the scene.
    engine::testing::TestHarness h;
    InputBridge bridge;
    engine::Button* button = nullptr;
    engine::InputField* field = nullptr;
    engine::TableView* table = nullptr;
    Rows* rows = nullptr;
    PauseRecorder* recorder = nullptr;
    int clicks = 0;
};

} // namespace

TEST_F(InputBridgeTest, WindowPositionsMapToEnginePixelsWithYFlipped)
{
    struct Case {
        Vec2 window;
        Vec2 engine;
    };
    // Two opposite corners, then two inner points: window (50, 150) becomes 50 * 2 = 100 and 400 -
    // 150 * 2 = 100.
    const Case cases[] = {{{0, 0}, {0, 400}}, {{100, 200}, {200, 0}}, {{25, 25}, {50, 350}}, {{50, 150}, {100, 100}}};
    for (const auto& c : cases) {
        Vec2 e = bridge.to_engine(c.window.x, c.window.y);
        EXPECT_FLOAT_EQ(e.x, c.engine.x);
        EXPECT_FLOAT_EQ(e.y, c.engine.y);
    }
    bridge.mouse_down(25, 25);
    h.step();
    // The mouse arrives as a single touch with id 0, in its Began phase on the first frame after
    // the press.
    ASSERT_EQ(h.app().input().touch_count(), 1u);
    EXPECT_EQ(h.app().input().touch(0).id, 0);
    EXPECT_EQ(h.app().input().touch(0).phase, engine::TouchPhase::Began);
    EXPECT_FLOAT_EQ(h.app().input().touch(0).position.y, 350.0f);
}

TEST_F(InputBridgeTest, PressAndReleaseOnAButtonClicksIt)
{
    bridge.mouse_down(25, 25);
    h.step();
    EXPECT_TRUE(button->pressed());
    // (26, 24) is engine (52, 352), a small slip from the press that still counts as a click.
    bridge.mouse_up(26, 24);
    h.step();
    EXPECT_EQ(clicks, 1);

    // Released elsewhere: no click.
    bridge.mouse_down(25, 25);
    h.step();
    // (90, 190) is engine (180, 20), far from the button at (50, 350).
    bridge.mouse_move(90, 190);
    h.step();
    bridge.mouse_up(90, 190);
    h.step();
    EXPECT_EQ(clicks, 1);

    // The window losing focus mid-press cancels the touch: no click.
    bridge.mouse_down(25, 25);
    h.step();
    bridge.focus(false);
    h.step();
    bridge.focus(true);
    // The release comes once the focus is back, and must find no press left to finish.
    bridge.mouse_up(25, 25);
    h.step();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->pressed());
}

TEST_F(InputBridgeTest, APressHeldAcrossRunsKeepsDragging)
{
    bridge.mouse_down(25, 150);
    h.step();
    // The next run of the window brings its own bridge; the button is still down.
    InputBridge next(h.app());
    // A new bridge has to be given the window size again, so that x 45 maps to 90. It has seen no
    // mouse_down, so its move must carry on the touch the first bridge began.
    next.set_window_size(100, 200);
    next.mouse_move(45, 150);
    h.step();
    ASSERT_EQ(h.app().input().touch_count(), 1u);
    EXPECT_EQ(h.app().input().touch(0).phase, engine::TouchPhase::Moved);
    EXPECT_FLOAT_EQ(h.app().input().touch(0).position.x, 90.0f);
    next.mouse_up(45, 150);
    h.step();
    EXPECT_EQ(h.app().input().touch(0).phase, engine::TouchPhase::Ended);
    // The touch is still listed in the frame that reports Ended; one more frame lets it go before
    // the count is expected to be zero.
    h.step();
    InputBridge after(h.app());
    after.mouse_move(60, 150);
    h.step();
    EXPECT_EQ(h.app().input().touch_count(), 0u) << "a released button does not come back";
}

// Taps quicker than a frame: each press and release between two frames
// still makes its own click, none is swallowed by the one before.
TEST_F(InputBridgeTest, TapsQuickerThanAFrameEachClick)
{
    bridge.mouse_down(25, 25);
    bridge.mouse_up(25, 25);
    bridge.mouse_down(25, 25);
    bridge.mouse_up(25, 25);
    h.step();
    bridge.mouse_down(25, 25);
    bridge.mouse_up(25, 25);
    // Eight frames for three taps: they may be spread over several frames, and only the total is
    // checked.
    for (int i = 0; i < 8; ++i)
        h.step();
    EXPECT_EQ(clicks, 3);
}

// Letters and digits pressed while no field has the focus reach the game as
// typed text (the code keypads read it); with a modifier they do not.
TEST_F(InputBridgeTest, LetterAndDigitKeysTypeWithoutAFocusedField)
{
    auto key = [&](SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        bridge.handle(e);
    };
    key(SDLK_a);
    key(SDLK_7);
    key(SDLK_KP_3);
    // Ctrl+C and F1 must add nothing, which leaves the other three keys in the order pressed.
    key(SDLK_c, KMOD_LCTRL);
    key(SDLK_F1);
    h.step();
    EXPECT_EQ(h.app().input().text(), "a73");
}

TEST_F(InputBridgeTest, EscapeIsTheBackKeyHeldWhileDown)
{
    bridge.back_key(true);
    h.step();
    EXPECT_TRUE(h.app().input().back_held());
    h.step();
    EXPECT_TRUE(h.app().input().back_held()) << "a level, not an edge";
    bridge.back_key(false);
    h.step();
    EXPECT_FALSE(h.app().input().back_held());
}

TEST_F(InputBridgeTest, TypedTextGoesToTheFocusedField)
{
    bridge.text("ignored");
    h.step();
    EXPECT_EQ(field->text(), "");

    // (75, 25) is engine (150, 350), where the field was placed; the click gives it the focus that
    // the text above lacked.
    bridge.mouse_down(75, 25);
    h.step();
    bridge.mouse_up(75, 25);
    h.step();
    ASSERT_TRUE(field->focused());
    std::vector<std::string> ended;
    field->on_end_edit.add([&](std::string s) { ended.push_back(s); });
    bridge.text("이름");
    bridge.text("ab");
    // Takes off the b alone: both texts and the backspace fall within one frame and must be
    // applied in the order sent.
    bridge.backspace();
    h.step();
    EXPECT_EQ(field->text(), "이름a");
    bridge.enter();
    h.step();
    EXPECT_EQ(ended, std::vector<std::string>{"이름a"});
}

TEST_F(InputBridgeTest, WheelScrollsTheTableUnderTheMouse)
{
    bridge.wheel(50, 150, -2.0f); // towards the user: further down the list
    h.step();
    // The notch size is asked of the bridge, so the test does not depend on its value. A negative
    // wheel raises the offset: -2 gives two notches, and +1 then brings it back to one.
    const float notch = InputBridge::notch_pixels();
    EXPECT_FLOAT_EQ(table->scroll_offset(), 2 * notch);
    bridge.wheel(50, 150, 1.0f);
    h.step();
    EXPECT_FLOAT_EQ(table->scroll_offset(), notch);
    // Not over the table: nothing scrolls.
    bridge.wheel(25, 25, -3.0f);
    h.step();
    EXPECT_FLOAT_EQ(table->scroll_offset(), notch);
}

TEST_F(InputBridgeTest, ClosingPausesThenQuitsAndFocusPausesOnce)
{
    // Minimising and losing the focus overlap but make one pause, and the two returns make one
    // resume. No frame runs in between, so the callbacks must come within the calls themselves.
    bridge.minimised(true);
    bridge.focus(false);
    bridge.minimised(false);
    bridge.focus(true);
    EXPECT_EQ(recorder->pauses, (std::vector<bool>{true, false}));
    bridge.close();
    EXPECT_EQ(recorder->pauses, (std::vector<bool>{true, false, true}));
    h.step();
    EXPECT_TRUE(h.quit_requested());
    EXPECT_FALSE(h.app().running());
}
