/*
 * Checks a skeleton animation player that reads its timings from a JSON table and reports start,
 * event, complete and end through signals. The fixture writes each signal down with its frame
 * number, and the tests compare those notes with frames worked out from the table. Setting an
 * animation creates a new entry with its own id and raises start at once; time moves on only in
 * later steps. Each entry gets at most one end, whether it runs out or is replaced.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Objects.h"
#include "engine/Time.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/testing/TempDir.h"
#include "engine/testing/TestHarness.h"

using engine::SkeletonAnimation;
using engine::TrackEntry;

namespace {

// Events come in both accepted forms, pairs and objects. "atk" and "spawn" share one time to test
// their order, and "last" sits exactly on the end of its animation.
constexpr const char* kTable = R"({
  "bones": {"hp": [0, 80], "rp": [12.5, 40]},
  "animations": {
    "idle":   {"duration": 1.0, "loop": true},
    "attack": {"duration": 0.6, "events": [["atk", 0.3], ["spawn", 0.3], ["last", 0.6]]},
    "cast":   {"duration": 0.8, "events": [{"name": "begin", "time": 0}, {"name": "sk1", "time": 0.4}]},
    "blink":  {"duration": 0.25, "loop": true, "events": [["tick", 0], ["mid", 0.1]]}
  }
})";

// One skeleton from a table in a temporary content folder; every
// notification is written down with the frame it came in.
class SkeletonTest : public ::testing::Test {
protected:
    struct Note {
        uint64_t frame;
        std::string what;
        bool operator==(const Note&) const = default;
    };

    SkeletonTest()
    {
        // The table has to be on disk before set_skeleton() looks it up by name in the content
        // folder.
        content.write("anim/minion.json", kTable);
        h = std::make_unique<engine::testing::TestHarness>(engine::AppConfig{}, content.path());
        auto& o = engine::create_object("Minion");
        skel = &o.add_component<SkeletonAnimation>();
        EXPECT_TRUE(skel->set_skeleton("minion"));
        auto frame = [] { return engine::frame_count(); };
        skel->on_start.add([this, frame](const TrackEntry& e) { notes.push_back({frame(), "start " + e.name}); });
        skel->on_event.add([this, frame](const TrackEntry&, const std::string& ev) { notes.push_back({frame(), ev}); });
        skel->on_complete.add([this, frame](const TrackEntry& e) { notes.push_back({frame(), "complete " + e.name}); });
        skel->on_end.add([this, frame](const TrackEntry& e) {
            notes.push_back({frame(), "end " + e.name});
            ++ends[e.id];
        });
    }

    // The first frame at which `t` seconds of animation time have passed.
    static uint64_t frame_at(double t, int fps, double scale)
    {
        // The frame time goes through float to match the rounding of the engine's delta. At 60 fps
        // and scale 1.3 a frame is about 0.02167 s, so 0.3 s takes 13.85 frames and is reached in
        // frame 14.
        double per_frame = static_cast<double>(static_cast<float>(1.0 / fps)) * scale;
        // The small slack keeps a time that falls exactly on a frame from being rounded up to the
        // next one by floating-point error.
        return static_cast<uint64_t>(std::ceil(t / per_frame - 1e-9));
    }

    engine::testing::TempDir content;
    std::unique_ptr<engine::testing::TestHarness> h;
    SkeletonAnimation* skel = nullptr;
    std::vector<Note> notes;
    std::map<uint64_t, int> ends;
};

TEST_F(SkeletonTest, EventsFireAtTheirTimesAtEitherFrameRate)
{
    for (int fps : {30, 60}) {
        notes.clear();
        skel->set_time_scale(1.3f);
        // The second pass starts at a later frame, so expected frames are counted from here. Its
        // attack replaces one that has already ended, so no second end turns up in the notes.
        uint64_t base = engine::frame_count();
        skel->set_animation(0, "attack", false);
        h->advance(2.0, fps);
        uint64_t atk = base + frame_at(0.3, fps, 1.3f);
        uint64_t last = base + frame_at(0.6, fps, 1.3f);
        // In the final frame the order is fixed: the event at the very end, then complete, then
        // end.
        std::vector<Note> want = {{base, "start attack"}, {atk, "atk"},    {atk, "spawn"},
                                  {last, "last"},         {last, "complete attack"}, {last, "end attack"}};
        EXPECT_EQ(notes, want) << fps << " fps";
        EXPECT_EQ(skel->current_name(), "attack") << "the finished animation stays current";
        EXPECT_EQ(ends[skel->current()->id], 1);
    }
}

TEST_F(SkeletonTest, EndFiresOnceWhenReplacedMidWay)
{
    skel->set_time_scale(1.3f);
    // Keep the id and not the entry, since the entry is about to be replaced and ends is keyed by
    // id.
    auto first = skel->set_animation(0, "attack", false)->id;
    h->advance(0.2); // 0.26 s of animation: before "atk"
    skel->set_animation(0, "idle", true);
    h->advance(3.0);
    EXPECT_EQ(ends[first], 1);
    for (const Note& n : notes)
        EXPECT_NE(n.what, "atk") << "the replaced entry raises nothing more";

    // Naturally ended, then replaced: still one End for it.
    auto second = skel->set_animation(0, "attack", false)->id;
    EXPECT_NE(second, first);
    h->advance(1.0);
    skel->set_animation(0, "idle", true);
    skel->set_animation(0, "idle", true); // the same name again is a new entry
    EXPECT_EQ(ends[second], 1);
    // The last idle is still playing, so it has no end yet.
    EXPECT_EQ(ends.size(), 4u) << "first attack, first idle, second attack, second idle";
}

TEST_F(SkeletonTest, LoopingRaisesEventsAndCompleteEveryCycleAlsoInOneLongStep)
{
    struct Case {
        const char* what;
        int frames;
        double dt;
    };
    for (const Case& c : {Case{"60 fps", 54, 1.0 / 60}, Case{"one long step", 1, 0.9}}) {
        skel->set_time_scale(1.0f);
        skel->set_animation(0, "blink", true);
        // Clearing after set_animation() drops the start note and, in the second pass, the end of
        // the previous blink, which would otherwise trip the last check.
        notes.clear();
        for (int i = 0; i < c.frames; ++i)
            h->step(c.dt);
        int ticks = 0, mids = 0, completes = 0;
        for (const Note& n : notes) {
            ticks += n.what == "tick";
            mids += n.what == "mid";
            completes += n.what == "complete blink";
        }
        // 0.9 s of a 0.25-s loop: cycles end at 0.25, 0.5 and 0.75.
        EXPECT_EQ(completes, 3) << c.what;
        // Ticks fall at 0, 0.25, 0.5 and 0.75, and mids at 0.1, 0.35, 0.6 and 0.85. The tick at 0
        // is raised by the first step and not by set_animation(), or the clear would have removed
        // it.
        EXPECT_EQ(ticks, 4) << c.what;
        EXPECT_EQ(mids, 4) << c.what;
        for (const Note& n : notes)
            EXPECT_NE(n.what, "end blink") << c.what << ": End only when replaced";
    }
}

TEST_F(SkeletonTest, HandlerThatSetsAnotherAnimationDropsTheRestOfTheStep)
{
    // Added after the fixture's own handler, which therefore notes "atk" before the animation is
    // swapped.
    skel->on_event.add([this](const TrackEntry&, const std::string& ev) {
        if (ev == "atk")
            skel->set_animation(0, "cast", false);
    });
    skel->set_animation(0, "attack", false);
    h->advance(0.4);
    // 0.3 s at 60 fps is frame 18. The swap happens there, and "begin", although at time 0, waits
    // for frame 19.
    uint64_t atk = frame_at(0.3, 60, 1.0);
    std::vector<Note> want = {{0, "start attack"}, {atk, "atk"}, {atk, "end attack"}, {atk, "start cast"},
                              {atk + 1, "begin"}};
    // Only the opening notes are compared. The min stops resize() from padding a short list with
    // blank notes.
    notes.resize(std::min(notes.size(), want.size()));
    EXPECT_EQ(notes, want) << "\"spawn\" dropped; the new entry first advances next frame";
}

TEST_F(SkeletonTest, FrozenByItsOwnScaleOrTheGameClock)
{
    for (auto [own, global] : std::vector<std::pair<float, float>>{{0.0f, 1.0f}, {1.3f, 0.0f}}) {
        h->set_time_scale(global);
        skel->set_time_scale(own);
        skel->set_animation(0, "attack", false);
        // Forget the start, which is raised even when time stands still, and the end of the entry
        // replaced in the second pass.
        notes.clear();
        // Two seconds would take a running attack well past its 0.6 s, so silence means that time
        // did not move.
        h->advance(2.0);
        EXPECT_TRUE(notes.empty()) << "neither strike nor end";
    }
}

TEST_F(SkeletonTest, BonesUnknownNamesAndBadTables)
{
    ASSERT_TRUE(skel->find_bone("rp").has_value());
    EXPECT_FLOAT_EQ(skel->find_bone("rp")->x, 12.5f);
    EXPECT_FLOAT_EQ(skel->find_bone("hp")->y, 80.0f);
    EXPECT_FALSE(skel->find_bone("shield").has_value());

    skel->set_animation(0, "idle", true);
    EXPECT_EQ(skel->set_animation(0, "dance", true), nullptr);
    // An unknown name still clears the track: the old entry ends and nothing takes its place.
    EXPECT_EQ(skel->current_name(), "");
    EXPECT_EQ(ends.size(), 1u) << "the replaced idle still ends";
    EXPECT_TRUE(h->log_contains("no animation \"dance\""));

    // This text lacks its last closing brace, so the whole file is refused. The next one parses,
    // and only its bad parts are dropped or corrected.
    content.write("anim/broken.json", "{\"animations\": {\"a\": {\"duration\": -1}, \"b\": {\"duration\": 1}}");
    content.write("anim/halfbad.json", R"({"animations": {"a": {"duration": -1}, "b": {"duration": 1, "events": [["x", 5]]}}})");
    auto& other = engine::create_object("Other").add_component<SkeletonAnimation>();
    EXPECT_FALSE(other.set_skeleton("broken")) << "not JSON";
    EXPECT_FALSE(other.set_skeleton("missing"));
    ASSERT_TRUE(other.set_skeleton("halfbad"));
    EXPECT_EQ(other.skeleton()->find_animation("a"), nullptr) << "a negative duration is left out";
    ASSERT_NE(other.skeleton()->find_animation("b"), nullptr);
    // The event was given at 5 s in an animation of 1 s.
    EXPECT_FLOAT_EQ(other.skeleton()->find_animation("b")->events[0].time, 1.0f) << "clamped into the animation";
}

} // namespace
