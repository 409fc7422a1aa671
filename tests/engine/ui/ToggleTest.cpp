/*
 * These tests check how toggles change state and announce it, mostly for three toggles that share
 * a group in which one is on. Each grouped toggle's handler appends to a common log, so a test can
 * compare the exact order of events, including those raised from inside another handler. Changes
 * come in through the setter, through simulated clicks, or through the silent setter, which raises
 * no event. The last test uses a toggle without a group.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Objects.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "UiTestSupport.h"

using engine::Toggle;

namespace {

// Three tabs in a group; every change is written down as "<name>:<on|off>".
class ToggleGroupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        h.build([&] {
            auto& canvas = uitest::make_canvas();
            auto& tabs = engine::create_object("Tabs", &canvas);
            group = &tabs.add_component<engine::ToggleGroup>();
            for (const char* name : {"T0", "T1", "T2"}) {
                auto& o = uitest::make_box(tabs, name, {0, 0}, {10, 10});
                o.add_component<engine::Image>();
                auto& t = o.add_component<Toggle>();
                t.set_group(group);
                // The name is captured by value because the loop variable changes; the string
                // literal it points to outlives the handler.
                t.on_value_changed.add([this, name](bool on) { log.push_back(std::string(name) + (on ? ":on" : ":off")); });
                toggles.push_back(&t);
            }
            // Turned on silently, so every test starts with T0 on and an empty log.
            toggles[0]->set_without_notify(true);
        });
        h.step();
    }

    engine::testing::TestHarness h;
    engine::ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;
};

TEST_F(ToggleGroupTest, OldMemberFiresOffBeforeNewFiresOn)
{
    toggles[2]->set_is_on(true);
    // One call gives two events: the group switches T0 off before T2 reports that it is on.
    EXPECT_EQ(log, (std::vector<std::string>{"T0:off", "T2:on"}));
    EXPECT_FALSE(toggles[0]->is_on());
    EXPECT_TRUE(toggles[2]->is_on());

    log.clear();
    // Setting the value it already has must stay silent, for T2 and for the rest of the group.
    toggles[2]->set_is_on(true);
    EXPECT_TRUE(log.empty()) << "no change, no event";
}

TEST_F(ToggleGroupTest, HandlerThatRefusesTheNewTabTurnsTheOldOneBackOn)
{
    // Like a tab that is not allowed yet: its own handler turns the first tab on again.
    toggles[1]->on_value_changed.add([this](bool on) {
        // Setting T0 on makes the group turn T1 off, which calls this handler again with false;
        // the check ends the recursion there.
        if (on)
            toggles[0]->set_is_on(true);
    });
    ASSERT_TRUE(h.click("Canvas/Tabs/T1")) << h.last_error();
    // The first two entries come from the click, the last two from the nested call. The logging
    // handler was added first, so "T1:on" is written before the refusal starts.
    EXPECT_EQ(log, (std::vector<std::string>{"T0:off", "T1:on", "T1:off", "T0:on"}));
    EXPECT_TRUE(toggles[0]->is_on());
    EXPECT_FALSE(toggles[1]->is_on());
    EXPECT_FALSE(toggles[2]->is_on());
}

TEST_F(ToggleGroupTest, HandlerOfTheOldTabFlippingAThirdOneWins)
{
    // While T0 turns off for T1, T0's handler turns T2 on: T2 ends on, and T1,
    // turned off inside, never announces "on".
    toggles[0]->on_value_changed.add([this](bool on) {
        // Reacts to the off event alone. T1 already counts as on at this point, which is why
        // turning T2 on has to switch it off.
        if (!on)
            toggles[2]->set_is_on(true);
    });
    toggles[1]->set_is_on(true);
    // "T1:off" appears without an earlier "T1:on": the outer call finds T1 off again when it
    // resumes and drops its announcement.
    EXPECT_EQ(log, (std::vector<std::string>{"T0:off", "T1:off", "T2:on"}));
    EXPECT_FALSE(toggles[1]->is_on());
    EXPECT_TRUE(toggles[2]->is_on());
    EXPECT_EQ(group->active_toggles().size(), 1u);
}

TEST_F(ToggleGroupTest, ClickOnTheOnMemberKeepsItOnUnlessSwitchOffIsAllowed)
{
    // The click would leave the group with nothing on, so it is accepted but changes nothing and
    // raises no event.
    ASSERT_TRUE(h.click("Canvas/Tabs/T0"));
    EXPECT_TRUE(toggles[0]->is_on());
    EXPECT_TRUE(log.empty());

    // With this set the group may have no member on, and the same click now turns T0 off.
    group->set_allow_switch_off(true);
    ASSERT_TRUE(h.click("Canvas/Tabs/T0"));
    EXPECT_FALSE(toggles[0]->is_on());
    EXPECT_EQ(log, (std::vector<std::string>{"T0:off"}));
}

TEST_F(ToggleGroupTest, MembershipDoesNotDependOnActivity)
{
    h.find("Canvas/Tabs/T2")->set_active(false);
    // The setter works on an inactive toggle and still switches T0 off; the simulated click
    // further down is refused.
    toggles[2]->set_is_on(true);
    EXPECT_FALSE(toggles[0]->is_on()) << "an inactive member still takes part in the group";
    EXPECT_EQ(log, (std::vector<std::string>{"T0:off", "T2:on"}));
    // But a player cannot click it.
    EXPECT_FALSE(h.set_toggle("Canvas/Tabs/T2", false));
}

TEST(ToggleTest, LoneToggleFlipsOnClickAndSetterFiresOnlyOnChange)
{
    engine::testing::TestHarness h;
    Toggle* t = nullptr;
    h.build([&] {
        auto& canvas = uitest::make_canvas();
        auto& o = uitest::make_box(canvas, "Sound", {0, 0}, {10, 10});
        o.add_component<engine::Image>();
        t = &o.add_component<Toggle>();
    });
    std::vector<bool> seen;
    t->on_value_changed.add([&](bool on) { seen.push_back(on); });
    // A new toggle starts off, so this is no change.
    t->set_is_on(false);
    EXPECT_TRUE(seen.empty());
    ASSERT_TRUE(h.set_toggle("Canvas/Sound", true));
    ASSERT_TRUE(h.set_toggle("Canvas/Sound", false));
    t->set_without_notify(true);
    // The silent setter before this leaves no third entry, although the toggle ends up on.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_TRUE(h.is_on("Canvas/Sound"));
}

} // namespace
