/*
 * Turns SDL events into engine touches, typed text and pause state. handle picks a method by event
 * type; mouse positions go through to_engine, and touches and text pass straight to the App's
 * Input. Wheel notches are only summed as they arrive and are delivered once a frame by the system
 * registered for Phase::Input. m_pressed follows whether the mouse's touch is down, so moves and
 * releases without a press are dropped, and m_paused keeps a repeated pause or resume from
 * reaching the App twice.
 */
#include "engine/sdl/InputBridge.h"

#include <algorithm>
#include <string>

#include <SDL.h>

#include "engine/App.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIRaycaster.h"
#include "engine/ui/Graphic.h"

namespace engine::sdl {
namespace {

constexpr int kMouseTouch = 0;

} // namespace

InputBridge::InputBridge(App& app) : m_app(app)
{
    // The callback captures this, so the id is kept and the destructor removes the system;
    // otherwise the App would call into a dead bridge.
    m_system = m_app.add_system(Phase::Input, [this] { apply_wheel(); });
    // Until set_window_size is called the window counts as the same size as the engine screen, so
    // positions are not scaled. The lower bound of 1 keeps to_engine from dividing by zero.
    m_windowWidth = std::max(1, m_app.application().screen_width());
    m_windowHeight = std::max(1, m_app.application().screen_height());
    // A press held over from an earlier run of the same App goes on (runs of
    // a few frames each, as tests and automation make them).
    for (const Touch& t : m_app.input().touches())
        if (t.id == kMouseTouch && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Cancelled)
            m_pressed = true;
}

InputBridge::~InputBridge() { m_app.remove_system(m_system); }

float InputBridge::notch_pixels() { return RectLayout::ref(48.0f); }

void InputBridge::set_window_size(int width, int height)
{
    m_windowWidth = std::max(1, width);
    m_windowHeight = std::max(1, height);
}

// With a 400 x 800 window and an 800 x 1600 screen, (100, 200) gives x = 200 and y = 1600 - 400 =
// 1200.
Vec2 InputBridge::to_engine(float x, float y) const
{
    const float sw = static_cast<float>(m_app.application().screen_width());
    const float sh = static_cast<float>(m_app.application().screen_height());
    float ex = x * sw / static_cast<float>(m_windowWidth);
    float ey = sh - y * sh / static_cast<float>(m_windowHeight);
    return {ex, ey};
}

void InputBridge::mouse_down(float x, float y)
{
    // A second press without a release between ends the first one, so the same touch id never goes
    // down twice in a row.
    if (m_pressed)
        m_app.input().touch_up(kMouseTouch);
    m_pressed = true;
    m_app.input().touch_down(kMouseTouch, to_engine(x, y));
}

void InputBridge::mouse_move(float x, float y)
{
    if (m_pressed)
        m_app.input().touch_move(kMouseTouch, to_engine(x, y));
}

void InputBridge::mouse_up(float x, float y)
{
    if (!m_pressed)
        return;
    // touch_up takes no position, so the touch is first moved to where the button was let go.
    m_app.input().touch_move(kMouseTouch, to_engine(x, y));
    m_app.input().touch_up(kMouseTouch);
    m_pressed = false;
}

void InputBridge::wheel(float x, float y, float notches)
{
    // The last position wins while the notches add up: two events of one notch in a frame become
    // one drag of two.
    m_wheelAt = to_engine(x, y);
    m_wheel += notches;
}

void InputBridge::apply_wheel()
{
    if (m_wheel == 0.0f)
        return;
    float notches = m_wheel;
    // Cleared before the lookup, so notches over a spot with no drag handler are dropped and do
    // not scroll something later.
    m_wheel = 0.0f;
    Graphic* top = UIRaycaster::raycast(m_wheelAt);
    Component* c = top ? UIRaycaster::handler_for<DragHandler>(&top->game_object()) : nullptr;
    if (auto* d = c ? dynamic_cast<DragHandler*>(c) : nullptr)
        // Wheel away from the user shows what lies above: the content moves down.
        d->on_drag(PointerEvent{kMouseTouch, m_wheelAt}, {0.0f, -notches * notch_pixels()});
}

void InputBridge::back_key(bool down) { m_app.input().set_back_held(down); }

void InputBridge::text(std::string_view utf8) { m_app.input().type_text(std::string(utf8)); }

void InputBridge::backspace() { m_app.input().type_text("\b"); }

void InputBridge::enter() { m_app.input().type_text("\n"); }

void InputBridge::set_paused(bool paused)
{
    // Losing the focus and being minimised often come together; the second request stops here and
    // the App is paused once.
    if (paused == m_paused)
        return;
    m_paused = paused;
    m_app.pause(paused);
}

void InputBridge::focus(bool gained)
{
    // The button and key releases may go to another window after this, so the touch is cancelled
    // and the back key let go before the pause.
    if (!gained && m_pressed) {
        m_app.input().touch_cancel(kMouseTouch);
        m_pressed = false;
    }
    if (!gained)
        m_app.input().set_back_held(false);
    set_paused(!gained);
}

void InputBridge::minimised(bool minimised) { set_paused(minimised); }

void InputBridge::close()
{
    set_paused(true);
    m_app.application().quit();
}

void InputBridge::handle(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_QUIT:
        close();
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT)
            mouse_down(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT)
            mouse_up(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.state & SDL_BUTTON_LMASK)
            mouse_move(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        break;
    case SDL_MOUSEWHEEL: {
        int mx = 0, my = 0;
        SDL_GetMouseState(&mx, &my);
        float n = e.wheel.preciseY;
        // SDL reports a flipped wheel with the opposite sign, so a flipped 1 becomes -1 here.
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
            n = -n;
        wheel(static_cast<float>(mx), static_cast<float>(my), n);
        break;
    }
    case SDL_KEYDOWN:
        switch (e.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: back_key(true); break;
        case SDLK_BACKSPACE: backspace(); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: enter(); break;
        default: {
            // With no field focused (so no text input) letters and digits
            // still reach the game, for the code keypads.
            const SDL_Keycode k = e.key.keysym.sym;
            // A focused field gets its characters from SDL_TEXTINPUT, so sending them here as well
            // would type each one twice. Keys pressed with Ctrl, Alt or GUI do not count as
            // typing.
            if (UIEvents::instance().focused() || (e.key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)))
                break;
            // SDL's codes for letters and digits are their ASCII codes, lower case even with
            // Shift, so a cast gives the character. Keypad codes run from 1 to 9 with 0 after
            // them: SDLK_KP_3 gives '1' + 2 = '3', and 0 needs its own branch.
            if ((k >= SDLK_a && k <= SDLK_z) || (k >= SDLK_0 && k <= SDLK_9))
                text(std::string(1, static_cast<char>(k)));
            else if (k >= SDLK_KP_1 && k <= SDLK_KP_9)
                text(std::string(1, static_cast<char>('1' + (k - SDLK_KP_1))));
            else if (k == SDLK_KP_0)
                text("0");
            break;
        }
        }
        break;
    case SDL_KEYUP:
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
            back_key(false);
        break;
    case SDL_TEXTINPUT:
        text(e.text.text);
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: focus(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focus(true); break;
        case SDL_WINDOWEVENT_MINIMIZED: minimised(true); break;
        case SDL_WINDOWEVENT_RESTORED: minimised(false); break;
        default: break;
        }
        break;
    default:
        break;
    }
}

} // namespace engine::sdl
