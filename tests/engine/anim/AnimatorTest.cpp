/*
 * Checks that an Animator switches state on a trigger, calls its events by name and recovers after
 * being disabled. A trigger is logged at once, but the switch waits for the animator phase of the
 * next step. Events reach HitEffect through its method table, and one of them deactivates the
 * object the animator sits on.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/MethodTable.h"
#include "engine/Objects.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/testing/TestHarness.h"

namespace {

// Receives the animator's event calls, like a pooled hit effect.
class HitEffect : public engine::Component {
public:
    std::vector<std::pair<uint64_t, std::string>> calls;

    // Maps event names to methods, with or without a Value argument. The table is static, so all
    // instances share it and the returned pointer stays valid.
    const engine::MethodTable* method_table() const override
    {
        static const engine::MethodTable table(nullptr, {
                                                            {"UnActiveGO", &HitEffect::UnActiveGO},
                                                            {"Flash", &HitEffect::Flash},
                                                        });
        return &table;
    }
    void UnActiveGO()
    {
        calls.emplace_back(engine::frame_count(), "UnActiveGO");
        game_object().set_active(false);
    }
    void Flash(const engine::Value& v) { calls.emplace_back(engine::frame_count(), "Flash " + v.as_text()); }
};

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& o = engine::create_object("Hit");
        fx = &o.add_component<HitEffect>();
        anim = &o.add_component<engine::Animator>();
        // The events are listed out of time order on purpose: "Flash" at 0 must still come before
        // "UnActiveGO" at 0.5 s.
        anim->add_state({"hit", 0.5f, false, {{0.5f, "UnActiveGO", {}}, {0.0f, "Flash", "on"}}, ""});
        anim->add_state({"idle", 1.0f, true, {}, ""});
    }

    // The harness is built before SetUp() runs, so the engine is up when the objects are created.
    // The two pointers below do not own anything.
    engine::testing::TestHarness h;
    HitEffect* fx = nullptr;
    engine::Animator* anim = nullptr;
};

TEST_F(AnimatorTest, TriggersAreRecordedAndANamedStatePlaysItsEvents)
{
    h.step();
    anim->set_trigger("hit");
    anim->set_trigger("shake"); // no such state: only recorded
    EXPECT_EQ(anim->current_state_name(), "idle") << "the switch waits for the animator phase";
    h.step(); // frame 2: switch, first step (events at 0 too)
    EXPECT_EQ(anim->current_state_name(), "hit");
    h.advance(1.0);
    ASSERT_EQ(fx->calls.size(), 2u);
    EXPECT_EQ(fx->calls[0], (std::pair<uint64_t, std::string>{2, "Flash on"}));
    EXPECT_EQ(fx->calls[1].second, "UnActiveGO");
    // The step in frame 2 already counts as the first of the 30 steps that make up 0.5 s, so the
    // event falls 29 frames later, in frame 31.
    EXPECT_EQ(fx->calls[1].first, 2u + 29u) << "0.5 s after the switch at 60 fps";
    EXPECT_FALSE(h.active("Hit"));

    ASSERT_EQ(h.triggers().size(), 2u);
    EXPECT_EQ(h.triggers()[0].name, "hit");
    EXPECT_EQ(h.triggers()[0].path, "Hit");
    EXPECT_EQ(h.triggers()[0].frame, 1u);
    EXPECT_EQ(h.triggers()[1].name, "shake");
}

TEST_F(AnimatorTest, ReenableReturnsToTheEntryStateAndResetCancelsASwitch)
{
    h.step();
    anim->set_trigger("hit");
    h.step();
    anim->game_object().set_active(false);
    // Set while inactive, this leaves a switch pending that the re-enable has to discard.
    anim->set_trigger("hit");
    anim->game_object().set_active(true);
    EXPECT_EQ(anim->current_state_name(), "idle");
    h.advance(1.0);
    EXPECT_EQ(anim->current_state_name(), "idle") << "the pending switch was cleared by the re-enable";

    anim->set_trigger("hit");
    // No step lies between the two calls, so the switch is withdrawn before the animator phase
    // sees it. The reset is logged too.
    anim->reset_trigger("hit");
    h.step();
    EXPECT_EQ(anim->current_state_name(), "idle");
    EXPECT_TRUE(h.triggers().back().reset);
}

} // namespace
