#pragma once
// The desktop window of the game: opens a resizable window in phone portrait
// proportions, runs the App's frames at 60 per second with the real frame
// time (capped at 1/3 s, so a stall does not turn into one huge step), draws
// each frame (SceneDrawer) and feeds input back (InputBridge).
//
// The engine screen follows the window: its size is the window's drawable
// size in pixels, updated on resize (builders lay out from the 640-unit
// reference width, so screens keep their proportions).
//
// Per frame it also hands newly opened web addresses to the desktop (only
// http, https and mailto; anything else stays recorded only), keeps the
// screen saver off while the game asks to stay awake, and turns text input
// on while an input field has focus.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/sdl/Snapshot.h"

namespace engine {
class App;
}

namespace engine::sdl {

struct WindowOptions {
    int width = 540;
    int height = 960;
    std::string title = "zugame";
};

struct RunOptions {
    // Stop after this many frames; 0 runs until the game quits.
    long frames = 0;
    // Steps of exactly 1/60 s without waiting (screenshots).
    bool fixed_step = false;
    // Written as PNG after the last frame when set.
    std::filesystem::path screenshot;
};

class Presenter {
public:
    static constexpr double kFrameTime = 1.0 / 60.0;
    static constexpr double kMaxFrameTime = 1.0 / 3.0;

    // DISPLAY or WAYLAND_DISPLAY is set.
    static bool display_present();
    // The step for a measured real frame time: capped, never negative.
    static double frame_step(double real_seconds);
    // Hands a URL to the desktop only for these schemes.
    static bool may_open_url(const std::string& url);

    Presenter();
    ~Presenter();
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    // False (with a log line) when SDL, the window or the renderer fail.
    bool open(const WindowOptions& options = {});
    bool is_open() const;
    // The drawable size in pixels: make the App's screen this size.
    int width() const;
    int height() const;

    // Runs the current App; 0, or 1 when the screenshot could not be written.
    int run(App& app, const RunOptions& options = {});

    // The frame drawn last.
    Snapshot snapshot() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

} // namespace engine::sdl
