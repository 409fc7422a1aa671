#pragma once
// Drives one App headless for a test, without depending on a test framework:
// acts return false (and say why in last_error()) instead of asserting.
//
//   engine::testing::TestHarness h;              // 1080 x 1920, English, seed fixed
//   h.build([] { MyScreen::Build(); });           // one build: hooks after the tree
//   h.step();                                     // start pass, first update
//   ASSERT_TRUE(h.click("Canvas/Popup/Common/BtnOk")) << h.last_error();
//   EXPECT_EQ(h.text("Canvas/Popup/Common/Title"), "OK");
//
// Paths run from the roots by names, inactive objects included. click() acts
// on the control directly (it must be active, enabled and interactable);
// tap() goes through touches and hit testing like a finger.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/App.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/LogCapture.h"
#include "engine/Math.h"
#include "engine/Value.h"
#include "engine/anim/TriggerRecord.h"
#include "engine/ui/Color.h"
#include "engine/ui/Rect.h"

namespace engine::testing {

class TestHarness {
public:
    static constexpr int kFps = 60;

    // `content_dir` (if given) is the content folder for the harness's life.
    explicit TestHarness(AppConfig config = {}, std::filesystem::path content_dir = {});
    ~TestHarness();
    TestHarness(const TestHarness&) = delete;
    TestHarness& operator=(const TestHarness&) = delete;

    App& app() { return *m_app; }

    // --- set-up
    // Runs `builder` as one build: the tree is complete before any hook runs.
    void build(const std::function<void()>& builder);
    // Requests the scene and steps one frame, in which it is built and started.
    bool load_scene(std::string_view name);

    // --- stepping
    void step(double dt = 1.0 / kFps);
    // round(seconds * fps) frames of 1 / fps.
    void advance(double seconds, int fps = kFps);
    // Steps until `pred` holds (checked before each frame); false after max_frames.
    bool run_until(const std::function<bool()>& pred, int max_frames = 600);
    // Until the main-loop queue is empty.
    bool run_until_idle(int max_frames = 600);
    void set_time_scale(float scale);
    void pause(bool paused) { m_app->pause(paused); }

    // --- finding
    GameObject* find(std::string_view path) const;
    template <class T>
    T* get(std::string_view path) const
    {
        GameObject* o = find(path);
        return o ? o->get<T>() : nullptr;
    }
    // The tree with flags ("-" inactive) and texts, for failure messages.
    std::string dump_tree() const;
    const std::string& last_error() const { return m_error; }

    // --- acting
    bool click(std::string_view path);
    // A press and release at a screen point (two frames), through hit testing.
    // False when no control took the press.
    bool tap(Vec2 point);
    // tap() at the centre of the object's screen rectangle.
    bool tap(std::string_view path);
    // Press at `from`, move in `frames` steps to `to`, release.
    void drag(Vec2 from, Vec2 to, int frames = 10);
    // As a click when the state differs; false when it cannot be reached.
    bool set_toggle(std::string_view path, bool on);
    // Focuses the input field, types `text` and ends the edit.
    bool type(std::string_view path, std::string_view text);
    bool select(std::string_view path, int index);
    // Holds the back key for `frames` frames, then lets it go.
    void press_back(int frames = 1);
    // Sets a table view's scroll offset in pixels.
    bool scroll_table(std::string_view path, float offset);
    bool send(std::string_view path, std::string_view method, const Value& arg = {});

    // --- reading (defaults when the path or the control is missing)
    std::string text(std::string_view path) const;
    std::string stripped_text(std::string_view path) const;
    std::optional<Color> color(std::string_view path) const;
    // Active in the hierarchy.
    bool active(std::string_view path) const;
    bool active_self(std::string_view path) const;
    bool interactable(std::string_view path) const;
    bool is_on(std::string_view path) const;
    float slider_value(std::string_view path) const;
    float fill(std::string_view path) const;
    std::string sprite(std::string_view path) const;
    Rect screen_rect(std::string_view path) const;
    std::vector<int> visible_rows(std::string_view path) const;
    // The cell object showing `row`, or null.
    GameObject* cell(std::string_view path, int row) const;
    size_t tween_count(std::string_view path) const;
    std::string skeleton_animation(std::string_view path) const;
    size_t task_count(std::string_view path) const;

    // --- recorded
    const std::vector<std::string>& opened_urls() const;
    bool quit_requested() const;
    bool keep_awake() const;
    const std::vector<AudioRecord>& audio() const;
    const std::vector<TriggerRecord>& triggers() const;
    std::vector<LogLine> log_lines() const;
    bool log_contains(std::string_view fragment) const;
    bool queue_idle() const;

private:
    GameObject* need(std::string_view path);
    bool fail(std::string message);

    std::filesystem::path m_oldContent;
    bool m_contentSet = false;
    std::unique_ptr<App> m_app;
    std::string m_error;
};

} // namespace engine::testing
