#pragma once
// The desktop window of the game: opens a resizable window in phone portrait
// proportions, runs the App's frames at 60 per second with the real frame
// time (capped at 1/3 s, so a stall does not turn into one huge step), draws
// each frame (SceneDrawer) and feeds input back (InputBridge).
//
// The engine screen is a portrait 9:16 area: the largest that fits the first
// window's drawable size. Screens are laid out once for it and drawn into a
// texture of that size; the finished picture is shown scaled to fit,
// letterboxed, at any size and aspect the player gives the window (scaling
// the picture, not each shape, leaves no seams between the pieces of a
// rounded button); mouse positions are mapped back to it the same way, so
// what is drawn is what is hit. Frames are due every 1/60 s from the first
// one, so drawing and sleeping do not slow the rate below 60 per second.
//
// Drawing uses SDL's software renderer unless SDL_RENDER_DRIVER names
// another: a 2D screen of phone size needs no GPU, and a GL driver (Mesa's
// is tens of megabytes of LLVM) would cost more memory than the game.
//
// Per frame it also hands newly opened web addresses to the desktop (only
// http, https and mailto; anything else stays recorded only; when nothing
// opens it, a short notice says so over the game), keeps the
// screen saver off while the game asks to stay awake, and turns text input
// on while an input field has focus.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/sdl/Snapshot.h"

namespace engine {
class App;
}

namespace engine::sdl {

class SceneDrawer;

struct WindowOptions {
    // 0 x 0: fit the display (first_window_size).
    int width = 0;
    int height = 0;
    std::string title = "zugame";
};

struct PixelBox {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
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

    static constexpr int kPreferredWidth = 540;
    static constexpr int kPreferredHeight = 960;

    // DISPLAY or WAYLAND_DISPLAY is set.
    static bool display_present();
    // The first window for a display's usable area: 540 x 960 when it fits,
    // else portrait 9:16 at most 90 % of the usable height (and width).
    static PixelBox first_window_size(int usable_width, int usable_height);
    // The largest 9:16 portrait size inside width x height.
    static PixelBox portrait_fit(int width, int height);
    // Where a screen of screen_w x screen_h shows inside an output of
    // out_w x out_h: scaled to fit, centred.
    static PixelBox letterbox(int out_w, int out_h, int screen_w, int screen_h);
    // The step for a measured real frame time: capped, never negative.
    static double frame_step(double real_seconds);
    // When the frame after one due at `due` is due (seconds on any steady
    // clock), it being `now`: one frame time later, so time spent drawing
    // does not slow the rate; after a stall of over a frame, from now.
    static double next_frame_due(double due, double now);
    // A message box a person must close (errors before the game can start).
    static void show_error(const std::string& title, const std::string& message);
    // Hands a URL to the desktop only for these schemes.
    static bool may_open_url(const std::string& url);
    // Something on this desktop opens links (on Linux: xdg-open on PATH;
    // SDL reports success even when it is missing).
    static bool desktop_opens_links();
    // How long the window shows its notice that a link was not opened.
    static constexpr double kNoticeSeconds = 3.0;

    Presenter();
    ~Presenter();
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    // False when SDL, the display, the window or the renderer fail; error()
    // then says which. A display SDL can only reach through its off-screen
    // or dummy driver (a wrong DISPLAY) counts as none.
    bool open(const WindowOptions& options = {});
    bool is_open() const;
    const std::string& error() const;
    // The engine screen in pixels: make the App's screen this size.
    int width() const;
    int height() const;
    // The window's size now (window coordinates, as mouse events give them).
    PixelBox window_size() const;
    // An engine point (pixels, origin bottom-left) in window coordinates
    // (origin top-left), through the current letterbox.
    Vec2 to_window(Vec2 engine) const;
    // Queues a left click at a window point, as the mouse would give it; it
    // is handled by the next frame of run() (tests and automation).
    void push_click(float window_x, float window_y);
    // Queue one left-button press, motion with the button held, or release
    // at a window point; spread over frames they make a drag.
    void push_press(float window_x, float window_y);
    void push_drag_motion(float window_x, float window_y);
    void push_release(float window_x, float window_y);
    // Resizes the window as a person dragging its border would.
    void resize(int width, int height);

    // Runs the current App; 0, or 1 when the screenshot could not be written.
    int run(App& app, const RunOptions& options = {});

    // The frame drawn last.
    Snapshot snapshot() const;
    // Null until open() succeeded.
    SceneDrawer* drawer() const;
    // The notice the window shows now over the game; empty when none.
    const std::string& notice() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

} // namespace engine::sdl
