/*
 * Checks the controls one by one: button listeners, text entry, dropdown and slider values, image
 * fill and scroll dragging. Each test builds its control under a canvas inside the harness, keeps
 * a raw pointer to it and then acts through the harness, by path or by touch, or calls the
 * control's setters. Listeners append to local vectors, so a comparison covers the order and
 * number of events as well as their values. Limits are tried from both sides, with NaN where the
 * value is a float.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Objects.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIRaycaster.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvents.h"
#include "UiTestSupport.h"

namespace {

TEST(ButtonTest, BoundListenersSurviveRemoveAllAndRunFirst)
{
    engine::testing::TestHarness h;
    engine::Button* btn = nullptr;
    h.build([&] { btn = &uitest::make_button(uitest::make_canvas(), "Ok", {0, 0}, {100, 50}); });
    std::vector<std::string> calls;
    // Added before the bound one on purpose: the expected order shows that bound listeners run
    // first whatever the order of registration.
    btn->on_click.add([&] { calls.push_back("runtime"); });
    btn->on_click.bind([&] { calls.push_back("bound"); });
    ASSERT_TRUE(h.click("Canvas/Ok"));
    btn->on_click.remove_all();
    ASSERT_TRUE(h.click("Canvas/Ok"));
    // The first click runs both listeners, the second only the bound one, since remove_all came
    // between them.
    EXPECT_EQ(calls, (std::vector<std::string>{"bound", "runtime", "bound"}));

    struct Case {
        const char* what;
        bool active, enabled, interactable, fires;
    };
    // Each case sets all three switches, so none is left over from the case before. One switch off
    // is enough to stop the click. Only the bound listener is left by now, hence one call at most.
    for (const Case& c : {Case{"all on", true, true, true, true}, Case{"inactive", false, true, true, false},
                          Case{"disabled", true, false, true, false}, Case{"not interactable", true, true, false, false}}) {
        calls.clear();
        btn->game_object().set_active(c.active);
        btn->set_enabled(c.enabled);
        btn->set_interactable(c.interactable);
        EXPECT_EQ(btn->click(), c.fires) << c.what;
        EXPECT_EQ(calls.size(), c.fires ? 1u : 0u) << c.what;
    }
}

TEST(InputFieldTest, LimitCountsUtf16UnitsAndNeverSplitsACharacter)
{
    struct Case {
        const char* what;
        int limit;
        std::string typed;
        std::string kept;
    };
    // The limit is in UTF-16 units, not bytes: with limit 2, two hangul of three bytes each are
    // kept. An emoji takes two units, so "a" and an emoji fill a limit of 3, while with limit 2
    // the emoji would need a third unit and goes completely. The literal is split before "b"
    // because a hex escape would otherwise take the b as another digit.
    const std::vector<Case> cases = {
        {"no limit", 0, "hello", "hello"},
        {"ascii cut", 3, "hello", "hel"},
        {"hangul counts one unit each (three bytes)", 2, "\xED\x95\x9C\xEA\xB8\x80\xEB\xA7\x90", "\xED\x95\x9C\xEA\xB8\x80"},
        {"emoji counts two units", 3, "a\xF0\x9F\x98\x80" "b", "a\xF0\x9F\x98\x80"},
        {"an emoji that would cross the limit is dropped whole", 2, "a\xF0\x9F\x98\x80", "a"},
        {"backspace removes a whole character", 0, "ab\xED\x95\x9C\b", "ab"},
        {"control characters are not text", 0, "a\tb", "ab"},
    };
    for (const Case& c : cases) {
        engine::testing::TestHarness h;
        engine::InputField* field = nullptr;
        engine::Text* label = nullptr;
        h.build([&] {
            auto& o = uitest::make_box(uitest::make_canvas(), "Name", {0, 0}, {300, 60});
            o.add_component<engine::Image>();
            field = &o.add_component<engine::InputField>();
            auto& l = engine::create_object("Label", &o);
            label = &l.add_component<engine::Text>();
            // The field writes its text into this label, so the checks below compare both with the
            // same expected string.
            field->set_text_component(label);
            field->set_character_limit(c.limit);
        });
        std::string ended;
        int ends = 0;
        field->on_end_edit.add([&](std::string t) {
            ended = t;
            ++ends;
        });
        // Covers a whole edit, from focus to end, which is why on_end_edit has run once without
        // another touch.
        ASSERT_TRUE(h.type("Canvas/Name", c.typed)) << h.last_error();
        EXPECT_EQ(field->text(), c.kept) << c.what;
        EXPECT_EQ(label->text(), c.kept) << c.what;
        EXPECT_EQ(ended, c.kept) << c.what;
        EXPECT_EQ(ends, 1) << c.what;
    }
}

TEST(InputFieldTest, TypedTextGoesToTheFocusedFieldAndATouchElsewhereEndsTheEdit)
{
    engine::testing::TestHarness h;
    engine::InputField* field = nullptr;
    h.build([&] {
        auto& canvas = uitest::make_canvas();
        // The field and the button lie 600 px apart, so a tap on one can't touch the other.
        auto& o = uitest::make_box(canvas, "Name", {0, 300}, {300, 60});
        o.add_component<engine::Image>();
        field = &o.add_component<engine::InputField>();
        uitest::make_button(canvas, "Elsewhere", {0, -300}, {100, 100});
    });
    std::vector<std::string> changes, ends;
    field->on_value_changed.add([&](std::string t) { changes.push_back(t); });
    field->on_end_edit.add([&](std::string t) { ends.push_back(t); });
    // Gives the field a starting text, to show that typing appends to it rather than replacing it.
    field->set_text("x");
    EXPECT_TRUE(changes.empty()) << "the setter fires nothing";

    ASSERT_TRUE(h.tap("Canvas/Name"));
    EXPECT_TRUE(field->focused());
    // Goes to the app's input and not to a field; whichever field has the focus receives it during
    // the next step. Two characters sent together make one change event, "xyz", without an "xy"
    // before it.
    h.app().input().type_text("yz");
    h.step();
    EXPECT_EQ(field->text(), "xyz");
    EXPECT_EQ(changes, (std::vector<std::string>{"xyz"}));
    ASSERT_TRUE(h.tap("Canvas/Elsewhere"));
    EXPECT_FALSE(field->focused());
    EXPECT_EQ(ends, (std::vector<std::string>{"xyz"}));
    // The tap has taken the focus away, so this text has no receiver and must not turn up in the
    // field.
    h.app().input().type_text("lost");
    h.step();
    EXPECT_EQ(field->text(), "xyz") << "no focus, no typing";
}

TEST(DropdownAndSliderTest, ValuesClampAndFireOnlyOnChange)
{
    engine::testing::TestHarness h;
    engine::Dropdown* drop = nullptr;
    engine::Slider* slider = nullptr;
    engine::Text* caption = nullptr;
    h.build([&] {
        auto& canvas = uitest::make_canvas();
        auto& d = uitest::make_box(canvas, "Drop", {0, 0}, {10, 10});
        drop = &d.add_component<engine::Dropdown>();
        caption = &engine::create_object("Caption", &d).add_component<engine::Text>();
        drop->set_caption(caption);
        drop->set_options({"en", "jp", "cht", "ko"});
        slider = &uitest::make_box(canvas, "Hp", {0, 100}, {10, 10}).add_component<engine::Slider>();
    });
    std::vector<int> picks;
    drop->on_value_changed.add([&](int32_t v) { picks.push_back(v); });
    ASSERT_TRUE(h.select("Canvas/Drop", 2));
    // The same value again is accepted but fires nothing. 99 is then clamped to the last index, 3,
    // and -4 to 0, which gives the picks 2, 3, 0.
    ASSERT_TRUE(h.select("Canvas/Drop", 2));
    ASSERT_TRUE(h.select("Canvas/Drop", 99));
    drop->set_value(-4);
    EXPECT_EQ(picks, (std::vector<int>{2, 3, 0}));
    EXPECT_EQ(caption->text(), "en");
    drop->set_value(3);
    // The value 3 is no longer an index of a list of two, so it drops to the last one, 1.
    drop->set_options({"a", "b"});
    EXPECT_EQ(drop->value(), 1) << "fewer options re-clamp the value";

    std::vector<float> values;
    slider->on_value_changed.add([&](float v) { values.push_back(v); });
    slider->set_value(0.25f);
    slider->set_value(0.25f);
    slider->set_value(7.0f);
    // NaN fails every comparison, so a simple min and max test could let it through; the slider
    // has to turn it into its minimum, 0.
    slider->set_value(std::nanf(""));
    EXPECT_EQ(values, (std::vector<float>{0.25f, 1.0f, 0.0f}));
    // The value was 0 and is below the new range, so it moves up to 10. After that 15 is (15 - 10)
    // / (20 - 10) = 0.5 of the way.
    slider->set_range(10.0f, 20.0f);
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    slider->set_value(15.0f);
    EXPECT_FLOAT_EQ(slider->normalized_value(), 0.5f);
}

TEST(ImageTest, FillAmountStaysInRange)
{
    engine::testing::TestHarness h;
    auto& img = uitest::make_box(uitest::make_canvas(), "Cool", {0, 0}, {10, 10}).add_component<engine::Image>();
    // Outside 0..1 the nearer end is taken, and NaN counts as empty.
    for (auto [in, out] : std::vector<std::pair<float, float>>{{0.3f, 0.3f}, {-1.0f, 0.0f}, {2.0f, 1.0f}, {std::nanf(""), 0.0f}}) {
        img.set_fill_amount(in);
        EXPECT_FLOAT_EQ(img.fill_amount(), out) << in;
    }
}

} // namespace

namespace {

TEST(ScrollViewTest, DragMovesTheContentWithinItsBounds)
{
    engine::testing::TestHarness h;
    engine::ScrollView* scroll = nullptr;
    h.build([&] {
        auto& canvas = uitest::make_canvas();
        auto& root = uitest::make_box(canvas, "Notice", {0, 0}, {600, 400});
        scroll = &root.add_component<engine::ScrollView>();
        auto& viewport = engine::create_object("Viewport", &root);
        viewport.rect().stretch();
        viewport.add_component<engine::Image>();
        auto& content = engine::create_object("Content", &viewport);
        // Anchor and pivot are both at the top, so position 0 shows the content's top edge. The
        // content is 1000 px high in a 400 px viewport, which leaves 600 px to scroll.
        engine::RectLayout::place(content, {0.5f, 1.0f}, {0, 0}, {600, 1000}, {0.5f, 1.0f});
        content.add_component<engine::Image>();
        scroll->set_viewport(&viewport);
        scroll->set_content(&content);
    });
    h.step();
    engine::Vec2 c = h.screen_rect("Canvas/Notice").centre();
    // Moves 50 px sideways as well, to show that the horizontal part is ignored.
    h.drag(c, {c.x + 50, c.y + 250}, 5);
    EXPECT_FLOAT_EQ(scroll->content_position().y, 250);
    EXPECT_FLOAT_EQ(scroll->content_position().x, 0) << "vertical only";
    // Starts from 250, so the drag asks for 1150 and is held at 600. The next one asks for 600 -
    // 2000 and is held at 0.
    h.drag(c, {c.x, c.y + 900}, 5);
    EXPECT_FLOAT_EQ(scroll->content_position().y, 600) << "no gap below the content's end";
    h.drag(c, {c.x, c.y - 2000}, 5);
    EXPECT_FLOAT_EQ(scroll->content_position().y, 0);
    // The content reaches 800 px below the viewport's top, but hits stop at the viewport.
    auto* inside = engine::UIRaycaster::raycast(c);
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(inside->game_object().name(), "Content");
    // 300 px below the centre is 100 px past the viewport's lower edge. The content still reaches
    // there, so only the clipping makes this a miss.
    EXPECT_EQ(engine::UIRaycaster::raycast({c.x, c.y - 300}), nullptr);
}

} // namespace
