/*
 * Opens a window, shows the App's frames in it and runs the main loop. open starts SDL, creates
 * window, renderer and screen texture, and fixes the engine screen's size; run then polls events,
 * steps the App, handles links, screen saver and text input, draws and waits for the next frame.
 * The screen keeps its size while the window may change, so letterbox links the two: drawing
 * scales the picture into its box, and mouse positions are mapped back out of it. The push_
 * methods feed made-up mouse events into the same SDL queue.
 */
#include "engine/sdl/Presenter.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <unistd.h>

#include <SDL.h>
#include <spdlog/spdlog.h>

#include "engine/App.h"
#include "engine/Application.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/FrameReader.h"
#include "engine/sdl/InputBridge.h"
#include "engine/sdl/PngWriter.h"
#include "engine/sdl/SceneDrawer.h"
#include "engine/sdl/SdlRuntime.h"
#include "engine/ui/UIEvents.h"

namespace engine::sdl {

// A null screen means the renderer has no render targets and shapes are drawn straight to the
// window; a null drawer means open has not succeeded.
struct Presenter::Impl {
    std::unique_ptr<SdlRuntime> runtime;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // The screen is drawn here at its own size, then the finished picture is
    // scaled into the window: scaling each shape on its own would leave
    // hairline gaps of the background between the pieces of a rounded
    // button.
    SDL_Texture* screen = nullptr;
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<SceneDrawer> drawer;
    // Filled by run on its last frame, when a frame limit or a screenshot was asked for.
    Snapshot last;
    std::string error;
    std::string notice;
    std::chrono::steady_clock::time_point noticeUntil;
    int width = 0;
    int height = 0;

    ~Impl()
    {
        // Children go before what they were made from: drawer, texture, renderer, window. runtime
        // is the first member and so is released after the others.
        drawer.reset();
        if (screen)
            SDL_DestroyTexture(screen);
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (window)
            SDL_DestroyWindow(window);
    }

    // Returns false so that open can report and leave in one statement.
    bool fail(std::string what)
    {
        error = std::move(what);
        spdlog::error("window: {}", error);
        return false;
    }

    // The letterbox in renderer output pixels.
    PixelBox output_box() const
    {
        int ow = 0, oh = 0;
        if (SDL_GetRendererOutputSize(renderer, &ow, &oh) != 0)
            SDL_GetWindowSize(window, &ow, &oh);
        return letterbox(ow, oh, width, height);
    }

    // The letterbox in window coordinates (mouse positions).
    PixelBox window_box() const
    {
        // On high-density displays the window has fewer units than the renderer has pixels, and
        // SDL gives mouse positions in window units, so output_box would not fit here.
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        return letterbox(ww, wh, width, height);
    }

    // Mouse positions from window coordinates to screen pixels.
    void to_screen(SDL_Event& e) const
    {
        const PixelBox b = window_box();
        if (b.w <= 0 || b.h <= 0)
            return;
        // A 450 x 800 screen in a 1000 x 1600 window has its box at x = 50, 900 wide, so mouse x =
        // 250 becomes 200 * 450 / 900 = 100. floor keeps positions just left of the box negative:
        // 49 becomes -1, not 0, which would lie on the screen.
        auto map = [&](Sint32& x, Sint32& y) {
            x = static_cast<Sint32>(std::floor((x - b.x) * double(width) / b.w));
            y = static_cast<Sint32>(std::floor((y - b.y) * double(height) / b.h));
        };
        if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP)
            map(e.button.x, e.button.y);
        else if (e.type == SDL_MOUSEMOTION)
            map(e.motion.x, e.motion.y);
    }

    // Draws the App's frame into the screen texture and shows it scaled.
    void draw_frame()
    {
        if (screen)
            SDL_SetRenderTarget(renderer, screen);
        drawer->draw();
        drawer->draw_notice(notice);
        // Without the texture the drawer has already drawn to the window and there is nothing to
        // copy.
        if (!screen)
            return;
        // Back to the window: it is cleared to black, which leaves the bars around the picture,
        // and the clip is lifted so that the copy is not cut.
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderClear(renderer);
        const PixelBox b = output_box();
        const SDL_Rect dst{b.x, b.y, b.w, b.h};
        SDL_RenderCopy(renderer, screen, nullptr, &dst);
    }

    // The screen as drawn: the letterbox, at the window's pixels.
    Snapshot read_frame() const
    {
        PixelBox b = output_box();
        return FrameReader::read(renderer, b.x, b.y, b.w, b.h);
    }
};

bool Presenter::display_present()
{
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        // A variable set to an empty string counts as not set.
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

PixelBox Presenter::portrait_fit(int width, int height)
{
    width = std::max(1, width);
    height = std::max(1, height);
    // 9:16 by whole pixels: the width the height allows, or the other way.
    int h = height;
    // 1000 x 800 gives 450 x 800. For 400 x 800 the width of 450 is too much, so it becomes 400
    // and the height 400 * 16 / 9 = 711.
    int w = h * 9 / 16;
    if (w > width) {
        w = width;
        h = w * 16 / 9;
    }
    return {0, 0, std::max(1, w), std::max(1, h)};
}

PixelBox Presenter::first_window_size(int usable_width, int usable_height)
{
    if (usable_width <= 0 || usable_height <= 0)
        return {0, 0, kPreferredWidth, kPreferredHeight};
    // A tenth of each usable side stays free. If the preferred size does not fit a 1280 x 720
    // area, the limits are 1152 x 648 and the window becomes 364 x 648.
    const int max_h = usable_height * 9 / 10;
    const int max_w = usable_width * 9 / 10;
    if (kPreferredHeight <= max_h && kPreferredWidth <= max_w)
        return {0, 0, kPreferredWidth, kPreferredHeight};
    return portrait_fit(max_w, max_h);
}

PixelBox Presenter::letterbox(int out_w, int out_h, int screen_w, int screen_h)
{
    // With no area to fit, the box is the whole output, negative sides taken as 0.
    if (out_w <= 0 || out_h <= 0 || screen_w <= 0 || screen_h <= 0)
        return {0, 0, std::max(0, out_w), std::max(0, out_h)};
    // The smaller factor fits both sides. A 450 x 900 screen in 1000 x 800 is scaled by 0.889 to
    // 400 x 800 and centred at (300, 0).
    const double scale = std::min(double(out_w) / screen_w, double(out_h) / screen_h);
    const int w = static_cast<int>(std::floor(screen_w * scale + 0.5));
    const int h = static_cast<int>(std::floor(screen_h * scale + 0.5));
    return {(out_w - w) / 2, (out_h - h) / 2, w, h};
}

double Presenter::frame_step(double real_seconds)
{
    // Written as a negation so that NaN gives 0 as well. The cap below keeps a long stall from
    // reaching the App as one huge step.
    if (!(real_seconds > 0.0))
        return 0.0;
    return std::min(real_seconds, kMaxFrameTime);
}

double Presenter::next_frame_due(double due, double now)
{
    // Counting from the last due time, not from now, keeps small delays from adding up. With a
    // step of 0.02 and due = 1.00, now = 1.01 gives 1.02; at now = 1.05 the loop is more than a
    // step behind, so the schedule restarts at 1.05 and no burst of frames follows.
    const double next = due + kFrameTime;
    return next < now - kFrameTime ? now : next;
}

void Presenter::show_error(const std::string& title, const std::string& message)
{
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) != 0)
        spdlog::error("window: no message box: {}", SDL_GetError());
}

bool Presenter::desktop_opens_links()
{
#if defined(__linux__)
    // SDL hands links to xdg-open on Linux, so each PATH directory is searched for an executable
    // of that name. Empty entries are skipped, and a missing PATH finds nothing.
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos)
            end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        if (!dir.empty() && access((dir + "/xdg-open").c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
#else
    return true;
#endif
}

bool Presenter::may_open_url(const std::string& url)
{
    if (url.size() > 2048)
        return false;
    // Spaces, control characters and DEL are refused anywhere in the address; bytes above 0x7F
    // pass.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F)
            return false;
    std::string head = url.substr(0, 8);
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0 || head.rfind("mailto:", 0) == 0;
}

Presenter::Presenter() : m(std::make_unique<Impl>()) {}

Presenter::~Presenter() = default;

bool Presenter::open(const WindowOptions& options)
{
    m->error.clear();
    // Before SDL starts: without these SDL would present the software
    // renderer's frames through OpenGL and load the GL driver anyway. The
    // player's own SDL_* environment settings still win.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    m->runtime = std::make_unique<SdlRuntime>(true);
    if (!m->runtime->ok())
        return m->fail("SDL could not start: " + m->runtime->error());
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string video = driver ? driver : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // SDL can fall back to a driver that shows nothing and still report success. That counts as a
    // failure unless SDL_VIDEODRIVER named this very driver, as a test run may do.
    if ((video == "offscreen" || video == "dummy") && !(asked && video == asked)) {
        const char* display = std::getenv("DISPLAY");
        return m->fail("the display \"" + std::string(display ? display : "") +
                       "\" could not be opened (SDL fell back to its " + video + " driver)");
    }
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    int ww = options.width, wh = options.height;
    // Both sides must be given; otherwise the size comes from the display.
    if (ww <= 0 || wh <= 0) {
        SDL_Rect usable{0, 0, 0, 0};
        // If the full bounds cannot be had either, usable stays 0 x 0 and first_window_size
        // returns the preferred size.
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
            SDL_GetDisplayBounds(0, &usable);
        PixelBox first = first_window_size(usable.w, usable.h);
        ww = first.w;
        wh = first.h;
    }
    m->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 std::max(1, ww), std::max(1, wh), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m->window)
        return m->fail(std::string("no window: ") + SDL_GetError());
    // No vsync: it fails under the dummy driver, and frames are paced here.
    m->renderer = SDL_CreateRenderer(m->window, -1, 0);
    if (!m->renderer)
        m->renderer = SDL_CreateRenderer(m->window, -1, SDL_RENDERER_SOFTWARE);
    if (!m->renderer)
        return m->fail(std::string("no renderer: ") + SDL_GetError());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(m->renderer, &info);
    int ow = 0, oh = 0;
    if (SDL_GetRendererOutputSize(m->renderer, &ow, &oh) != 0)
        SDL_GetWindowSize(m->window, &ow, &oh);
    // Taken from output pixels, not window units: a 450 x 800 window with 900 x 1600 pixels gets a
    // 900 x 1600 screen. Later resizes leave this size alone and only move the letterbox.
    PixelBox screen = portrait_fit(ow, oh);
    m->width = screen.w;
    m->height = screen.h;
    // Smooth scaling of the finished picture (linear where the renderer has it).
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // SDL reads the scale quality hint when a texture is created, so the hint has to be set before
    // this call.
    m->screen = SDL_CreateTexture(m->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, m->width, m->height);
    if (!m->screen) {
        // Without render targets: SDL scales each shape and maps the mouse.
        spdlog::warn("window: no screen texture ({}); scaling shape by shape", SDL_GetError());
        SDL_RenderSetLogicalSize(m->renderer, m->width, m->height);
    }
    spdlog::info("window: {} x {}, screen {} x {}, renderer {}", ww, wh, m->width, m->height,
                 info.name ? info.name : "?");
    m->fonts = std::make_unique<FontLibrary>();
    // Made last, since is_open takes a drawer as the sign that all of open went through.
    m->drawer = std::make_unique<SceneDrawer>(m->renderer, *m->fonts);
    // SDL may start with text input on and the screen saver off. run switches both on change only
    // and expects the opposite at first.
    SDL_StopTextInput();
    SDL_EnableScreenSaver();
    return true;
}

bool Presenter::is_open() const { return m->drawer != nullptr; }
const std::string& Presenter::error() const { return m->error; }
SceneDrawer* Presenter::drawer() const { return m->drawer.get(); }
const std::string& Presenter::notice() const { return m->notice; }

PixelBox Presenter::window_size() const
{
    PixelBox b;
    if (m->window)
        SDL_GetWindowSize(m->window, &b.w, &b.h);
    return b;
}

Vec2 Presenter::to_window(Vec2 engine) const
{
    PixelBox win = window_size();
    PixelBox box = letterbox(win.w, win.h, m->width, m->height);
    if (m->width <= 0 || m->height <= 0)
        return engine;
    // The way back from to_screen, with y flipped. For a 450 x 800 screen in a 1000 x 1600 window,
    // s = 2 and the box starts at x = 50, so engine (100, 700) lands at (250, 200).
    const float s = static_cast<float>(box.w) / static_cast<float>(m->width);
    return {box.x + engine.x * s, box.y + (static_cast<float>(m->height) - engine.y) * s};
}

namespace {

// Takes window coordinates, as to_window returns them, because run maps queued events just like
// real ones.
void push_button(SDL_Window* window, Uint32 type, float x, float y)
{
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(window);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<int>(std::lround(x));
    e.button.y = static_cast<int>(std::lround(y));
    SDL_PushEvent(&e);
}

} // namespace

// Both events are queued together, so run normally handles them before the same step. For a press
// that lasts over frames use push_press and push_release.
void Presenter::push_click(float x, float y)
{
    if (!m->window)
        return;
    push_button(m->window, SDL_MOUSEBUTTONDOWN, x, y);
    push_button(m->window, SDL_MOUSEBUTTONUP, x, y);
}

void Presenter::push_press(float x, float y)
{
    if (m->window)
        push_button(m->window, SDL_MOUSEBUTTONDOWN, x, y);
}

void Presenter::push_release(float x, float y)
{
    if (m->window)
        push_button(m->window, SDL_MOUSEBUTTONUP, x, y);
}

void Presenter::push_drag_motion(float x, float y)
{
    if (!m->window)
        return;
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(m->window);
    // InputBridge::handle ignores motion unless the left button is marked as held.
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = static_cast<int>(std::lround(x));
    e.motion.y = static_cast<int>(std::lround(y));
    SDL_PushEvent(&e);
}

void Presenter::resize(int width, int height)
{
    if (m->window)
        SDL_SetWindowSize(m->window, std::max(1, width), std::max(1, height));
}
int Presenter::width() const { return m->width; }
int Presenter::height() const { return m->height; }
Snapshot Presenter::snapshot() const { return m->last; }

int Presenter::run(App& app, const RunOptions& options)
{
    if (!is_open())
        return 1;
    using clock = std::chrono::steady_clock;
    // Lives as long as this call; its destructor takes its system out of the App again.
    InputBridge bridge(app);
    // Mouse positions are mapped to the engine screen before the bridge.
    bridge.set_window_size(m->width, m->height);
    // The bridge and the engine now have the same size, so to_engine only flips y.
    app.application().set_screen_size(m->width, m->height);

    size_t urls_seen = 0;
    bool awake = false;
    long frame = 0;
    auto last = clock::now();
    // Frames are due at fixed steps from the first one (next_frame_due).
    const auto seconds = [](clock::time_point t) { return std::chrono::duration<double>(t.time_since_epoch()).count(); };
    double due = seconds(last);
    while (app.running()) {
        SDL_Event e;
        // The queue is emptied before the step, so the frame reacts to all input that has arrived.
        while (SDL_PollEvent(&e)) {
            if (m->screen)
                m->to_screen(e);
            bridge.handle(e);
        }
        auto start = clock::now();
        // A fixed step ignores the clock and, further down, skips the sleep, so the App sees the
        // same times however fast the machine is.
        double dt = options.fixed_step ? kFrameTime : frame_step(std::chrono::duration<double>(start - last).count());
        last = start;
        app.step(dt);
        ++frame;

        const auto& urls = app.application().opened_urls();
        // opened_urls is read as a growing list; the index makes sure each entry is handled once
        // in this run.
        for (; urls_seen < urls.size(); ++urls_seen) {
            const std::string& url = urls[urls_seen];
            if (!may_open_url(url)) {
                spdlog::info("window: not handing \"{}\" to the desktop", url);
                continue;
            }
            // The search for an opener comes first, so without one SDL is not asked and the player
            // gets the notice instead.
            if (desktop_opens_links() && SDL_OpenURL(url.c_str()) == 0)
                continue;
            spdlog::warn("window: nothing on this desktop opens \"{}\"", url);
            m->notice = app.application().unopened_link_notice();
            m->noticeUntil = clock::now() + std::chrono::duration_cast<clock::duration>(
                                                std::chrono::duration<double>(kNoticeSeconds));
        }
        if (app.application().keep_awake() != awake) {
            awake = app.application().keep_awake();
            awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        }
        // Text input follows the focused field. While it is off, InputBridge takes letters and
        // digits from the key events.
        bool typing = UIEvents::instance().focused() != nullptr;
        if (typing != static_cast<bool>(SDL_IsTextInputActive()))
            typing ? SDL_StartTextInput() : SDL_StopTextInput();

        // Checked before drawing, so an expired notice is already gone from this frame.
        if (!m->notice.empty() && clock::now() >= m->noticeUntil)
            m->notice.clear();
        m->draw_frame();
        // The step may have ended the App, or the frame limit is reached; a limit of 0 means none.
        // With frames = 3 the third pass is the last.
        bool final_frame = !app.running() || (options.frames > 0 && frame >= options.frames);
        // Read before presenting, because SDL leaves the back buffer's content undefined
        // afterwards.
        if (final_frame && (options.frames > 0 || !options.screenshot.empty()))
            m->last = m->read_frame();
        SDL_RenderPresent(m->renderer);
        if (final_frame)
            break;
        if (!options.fixed_step) {
            const auto now = clock::now();
            due = next_frame_due(due, seconds(now));
            // When the frame is already late the duration is zero or negative and the sleep
            // returns at once.
            std::this_thread::sleep_for(std::chrono::duration<double>(due - seconds(now)));
        }
    }
    if (!options.screenshot.empty()) {
        // An empty picture also ends up here as a failure, since encode gives no bytes for it, and
        // the caller gets 1.
        if (!PngWriter::write(options.screenshot, m->last)) {
            spdlog::error("screenshot \"{}\" could not be written", options.screenshot.string());
            return 1;
        }
        spdlog::info("screenshot: {}", options.screenshot.string());
    }
    return 0;
}

} // namespace engine::sdl
