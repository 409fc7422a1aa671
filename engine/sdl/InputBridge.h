#pragma once
// Turns a person's input at the window into the engine's input, and the
// window's life into the App's:
//
//   left mouse button    touch 0 (down, drag, up; y flipped to the engine's
//                        bottom-left origin; cancelled if the window loses
//                        focus while held; a new bridge on the same App
//                        carries on a press still held)
//   wheel                scrolls the scroll or table view under the mouse,
//                        as a drag would, in frame phase 5
//   Escape (or AC Back)  the back key, held while down
//   typed text, IME      to the focused input field; Backspace deletes,
//                        Enter ends the edit
//   close                pause hooks, then quit (like leaving a phone app)
//   minimise, focus loss pause; restore, focus back: resume
//
// Positions are window coordinates (y down); the engine screen may have
// another pixel size (high-density displays), so they are scaled.
#include <string_view>

#include "engine/Math.h"

union SDL_Event;

namespace engine {
class App;
}

namespace engine::sdl {

class InputBridge {
public:
    explicit InputBridge(App& app);
    ~InputBridge();
    InputBridge(const InputBridge&) = delete;
    InputBridge& operator=(const InputBridge&) = delete;

    // The window's size in its own coordinates (mouse positions).
    void set_window_size(int width, int height);
    Vec2 to_engine(float x, float y) const;

    void handle(const SDL_Event& event);

    void mouse_down(float x, float y);
    void mouse_move(float x, float y);
    void mouse_up(float x, float y);
    // Notches, positive away from the user (scrolls up the list).
    void wheel(float x, float y, float notches);
    void back_key(bool down);
    void text(std::string_view utf8);
    void backspace();
    void enter();
    void focus(bool gained);
    void minimised(bool minimised);
    void close();

    // Screen pixels one wheel notch scrolls.
    static float notch_pixels();

private:
    void apply_wheel();
    void set_paused(bool paused);

    App& m_app;
    int m_system = 0;
    int m_windowWidth = 1;
    int m_windowHeight = 1;
    float m_wheel = 0.0f;
    Vec2 m_wheelAt;
    bool m_pressed = false;
    bool m_paused = false;
};

} // namespace engine::sdl
