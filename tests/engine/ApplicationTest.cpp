/*
 * Exercises the application, input and audio services of an App that each test builds for itself.
 * Input is fed in between frames and read back after a step, and advance moves the clock on for
 * the audio checks. Because the state belongs to the App, one test's settings do not reach the
 * next. The device id is what has to outlive its App, through the data folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/App.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/Input.h"
#include "engine/Objects.h"
#include "engine/Preferences.h"

namespace {

namespace fs = std::filesystem;

// The id must come back after the preferences have been wiped and the wipe flushed, so clearing
// the settings does not turn the machine into a new device. An App that is not given this folder
// has a different id.
TEST(Application, DeviceIdIsMadeOnceAndSurvivesDeletingEveryPreference)
{
    // The process id keeps test runs side by side apart, and the remove clears anything an aborted
    // run with the same id left behind.
    fs::path dir = fs::temp_directory_path() / ("engine-app-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    engine::AppConfig cfg;
    cfg.data_folder = dir;
    std::string first;
    {
        // The scope ends this App before the next one opens the same folder, so the second has to
        // get the id from what was stored.
        engine::App app(cfg);
        first = app.application().device_id();
        EXPECT_EQ(first.size(), 32u);
        EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
        app.prefs().delete_all();
        app.prefs().flush();
        // The folder was removed above, so the App made it itself and it must be open to its owner
        // alone (0700).
        EXPECT_EQ(fs::status(dir).permissions() & fs::perms::all, fs::perms::owner_all);
    }
    {
        engine::App app(cfg);
        EXPECT_EQ(app.application().device_id(), first);
    }
    fs::remove_all(dir);
    engine::App other;
    EXPECT_NE(other.application().device_id(), first);
}

TEST(Application, VersionNeedsThreeNumericParts)
{
    for (auto [text, ok] : std::vector<std::pair<std::string, bool>>{
             {"1.4.7", true}, {"0.0.10", true}, {"1.4", false}, {"1.4.7.1", false}, {"1..7", false}, {"1.a.7", false}, {"", false}})
        EXPECT_EQ(engine::Application::valid_version(text), ok) << text;
    engine::AppConfig cfg;
    cfg.version = "2.0.1";
    engine::App app(cfg);
    EXPECT_EQ(app.application().version(), "2.0.1");
    EXPECT_FALSE(app.application().set_version("bad"));
    EXPECT_EQ(app.application().version(), "2.0.1");
}

TEST(Application, RecordsUrlsKeepAwakeAndScreen)
{
    engine::App app;
    app.application().open_url("market://details?id=x");
    app.application().open_url("https://example.org");
    app.application().set_keep_awake(true);
    EXPECT_EQ(app.application().opened_urls(), (std::vector<std::string>{"market://details?id=x", "https://example.org"}));
    EXPECT_TRUE(app.application().keep_awake());
    EXPECT_EQ(app.application().screen_width(), 1080);
    EXPECT_EQ(app.application().screen_height(), 1920);
    EXPECT_EQ(app.application().model(), "Desktop");
}

TEST(Application, PictureFetchCompletesOnTheMainLoop)
{
    engine::App app;
    int done = 0;
    // Starts as true, so the false expected below can only come from the callback.
    bool ok = true;
    app.application().fetch_picture("http://x/p.png", [&](bool success, std::vector<uint8_t>) {
        ++done;
        ok = success;
    });
    // The callback must not run inside fetch_picture itself; the next step delivers it, here with
    // a failure.
    EXPECT_EQ(done, 0);
    app.step(1.0 / 60);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(ok);
}

TEST(Input, TouchPhasesAcrossFrames)
{
    engine::App app;
    auto& in = app.input();
    std::vector<std::string> seen;
    auto phase = [&] {
        // A touch is gone one frame after it ended, so the count has to be checked before touch(0)
        // is read.
        if (in.touch_count() == 0)
            return std::string("none");
        switch (in.touch(0).phase) {
        case engine::TouchPhase::Began: return std::string("began");
        case engine::TouchPhase::Moved: return std::string("moved");
        case engine::TouchPhase::Stationary: return std::string("stationary");
        case engine::TouchPhase::Ended: return std::string("ended");
        case engine::TouchPhase::Cancelled: return std::string("cancelled");
        }
        return std::string("?");
    };
    in.touch_down(0, {10, 10});
    app.step(0.1);
    seen.push_back(phase());
    EXPECT_TRUE(in.primary_pressed());
    app.step(0.1);
    seen.push_back(phase());
    in.touch_move(0, {30, 10});
    app.step(0.1);
    seen.push_back(phase());
    // The delta is the movement since the previous frame: from x 10 to x 30 is 20.
    EXPECT_FLOAT_EQ(in.touch(0).delta.x, 20);
    in.touch_up(0);
    app.step(0.1);
    seen.push_back(phase());
    EXPECT_TRUE(in.primary_released());
    app.step(0.1);
    seen.push_back(phase());
    // Down and up between two frames still shows both.
    in.touch_down(0, {1, 1});
    // Both events come before a single step, yet each phase gets a frame of its own: began in the
    // first, cancelled in the second. Code that polls once a frame would otherwise miss the press.
    in.touch_cancel(0);
    app.step(0.1);
    seen.push_back(phase());
    app.step(0.1);
    seen.push_back(phase());
    EXPECT_EQ(seen, (std::vector<std::string>{"began", "stationary", "moved", "ended", "none", "began", "cancelled"}));
}

// The back key stays held through later frames without being set again, while typed text can be
// read for one frame and is empty in the next.
TEST(Input, BackKeyIsALevelAndTextIsPerFrame)
{
    engine::App app;
    app.input().set_back_held(true);
    app.step(0.1);
    EXPECT_TRUE(app.input().back_held());
    app.step(0.1);
    EXPECT_TRUE(app.input().back_held());
    app.input().type_text("가나");
    app.step(0.1);
    EXPECT_EQ(app.input().text(), "가나");
    app.step(0.1);
    EXPECT_EQ(app.input().text(), "");
}

// The clip lasts 0.5 seconds. The full second spent paused uses up none of it, and the 0.6 seconds
// after resuming are enough to end it.
TEST(Audio, RecordsAndPlaysForTheClipLengthUnlessPaused)
{
    engine::App app;
    app.audio().set_recording(true);
    app.audio().set_clip_length("hit", 0.5);
    auto& src = engine::create_object("Sfx").add_component<engine::AudioSource>();
    src.set_clip("hit");
    src.play();
    src.play_one_shot("coin", 0.4f);
    EXPECT_EQ(src.clip(), "hit");
    app.audio().pause_all(true);
    app.advance(1.0);
    EXPECT_TRUE(src.is_playing()); // time stands still while paused
    app.audio().pause_all(false);
    app.advance(0.6);
    EXPECT_FALSE(src.is_playing());
    const auto& rec = app.audio().records();
    // Play, one-shot, pause and resume make four records, so the clip running out adds none. The
    // check is fatal because the lines below index into the list.
    ASSERT_EQ(rec.size(), 4u);
    EXPECT_EQ(rec[0].op, engine::AudioOp::Play);
    EXPECT_EQ(rec[0].path, "Sfx");
    EXPECT_EQ(rec[1].clip, "coin");
    EXPECT_FLOAT_EQ(rec[1].volume, 0.4f);
    EXPECT_EQ(rec[2].op, engine::AudioOp::PauseAll);
}

} // namespace
