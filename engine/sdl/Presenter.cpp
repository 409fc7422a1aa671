#include "engine/sdl/Presenter.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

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

struct Presenter::Impl {
    std::unique_ptr<SdlRuntime> runtime;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<SceneDrawer> drawer;
    Snapshot last;
    int width = 0;
    int height = 0;

    ~Impl()
    {
        drawer.reset();
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (window)
            SDL_DestroyWindow(window);
    }

    void read_size()
    {
        if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0)
            SDL_GetWindowSize(window, &width, &height);
    }
};

bool Presenter::display_present()
{
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

double Presenter::frame_step(double real_seconds)
{
    if (!(real_seconds > 0.0))
        return 0.0;
    return std::min(real_seconds, kMaxFrameTime);
}

bool Presenter::may_open_url(const std::string& url)
{
    if (url.size() > 2048)
        return false;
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
    m->runtime = std::make_unique<SdlRuntime>(true);
    if (!m->runtime->ok()) {
        spdlog::error("window: SDL could not start: {}", m->runtime->error());
        return false;
    }
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    m->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 std::max(1, options.width), std::max(1, options.height),
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m->window) {
        spdlog::error("window: {}", SDL_GetError());
        return false;
    }
    // No vsync: it fails under the dummy driver, and frames are paced here.
    m->renderer = SDL_CreateRenderer(m->window, -1, SDL_RENDERER_ACCELERATED);
    if (!m->renderer)
        m->renderer = SDL_CreateRenderer(m->window, -1, SDL_RENDERER_SOFTWARE);
    if (!m->renderer) {
        spdlog::error("window renderer: {}", SDL_GetError());
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(m->renderer, &info);
    spdlog::info("window: {} x {}, renderer {}", options.width, options.height, info.name ? info.name : "?");
    m->read_size();
    m->fonts = std::make_unique<FontLibrary>();
    m->drawer = std::make_unique<SceneDrawer>(m->renderer, *m->fonts);
    SDL_StopTextInput();
    SDL_EnableScreenSaver();
    return true;
}

bool Presenter::is_open() const { return m->drawer != nullptr; }
int Presenter::width() const { return m->width; }
int Presenter::height() const { return m->height; }
Snapshot Presenter::snapshot() const { return m->last; }

int Presenter::run(App& app, const RunOptions& options)
{
    if (!is_open())
        return 1;
    using clock = std::chrono::steady_clock;
    InputBridge bridge(app);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(m->window, &ww, &wh);
    bridge.set_window_size(ww, wh);
    app.application().set_screen_size(m->width, m->height);

    size_t urls_seen = 0;
    bool awake = false;
    long frame = 0;
    auto last = clock::now();
    while (app.running()) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                m->read_size();
                app.application().set_screen_size(m->width, m->height);
                bridge.set_window_size(e.window.data1, e.window.data2);
            }
            bridge.handle(e);
        }
        auto start = clock::now();
        double dt = options.fixed_step ? kFrameTime : frame_step(std::chrono::duration<double>(start - last).count());
        last = start;
        app.step(dt);
        ++frame;

        const auto& urls = app.application().opened_urls();
        for (; urls_seen < urls.size(); ++urls_seen) {
            if (may_open_url(urls[urls_seen]))
                SDL_OpenURL(urls[urls_seen].c_str());
            else
                spdlog::info("window: not handing \"{}\" to the desktop", urls[urls_seen]);
        }
        if (app.application().keep_awake() != awake) {
            awake = app.application().keep_awake();
            awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        }
        bool typing = UIEvents::instance().focused() != nullptr;
        if (typing != static_cast<bool>(SDL_IsTextInputActive()))
            typing ? SDL_StartTextInput() : SDL_StopTextInput();

        m->drawer->draw();
        bool final_frame = !app.running() || (options.frames > 0 && frame >= options.frames);
        if (final_frame && (options.frames > 0 || !options.screenshot.empty()))
            m->last = FrameReader::read(m->renderer, m->width, m->height);
        SDL_RenderPresent(m->renderer);
        if (final_frame)
            break;
        if (!options.fixed_step) {
            auto next = start + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(kFrameTime));
            std::this_thread::sleep_until(next);
        }
    }
    if (!options.screenshot.empty()) {
        if (!PngWriter::write(options.screenshot, m->last)) {
            spdlog::error("screenshot \"{}\" could not be written", options.screenshot.string());
            return 1;
        }
        spdlog::info("screenshot: {}", options.screenshot.string());
    }
    return 0;
}

} // namespace engine::sdl
