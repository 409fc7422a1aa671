// The game's entry point: parses the arguments, makes the App, then runs it
// in a window (SDL2 presenter) when a display is there, or headless.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include <spdlog/spdlog.h>

#include "app/Version.h"
#include "engine/App.h"
#include "engine/Application.h"
#include "engine/DataResources.h"
#include "engine/FileUtil.h"
#include "game/GameStart.h"
#include "game/StartupTrace.h"
#include "platform/HttpTransport.h"
#if ZU_HAVE_SDL
#include "engine/sdl/Offscreen.h"
#include "engine/sdl/PngWriter.h"
#include "engine/sdl/Presenter.h"
#endif

namespace {

// What the command line asked for. An empty string means the option was not given, and main then
// picks the default. A frames value of 0 means no limit. The seed is optional because 0 is a seed
// like any other and could not stand for "not given".
struct Options {
    bool help = false;
    bool headless = false;
    long frames = 0;
    std::string screenshot;
    std::string data_dir;
    std::string content_dir;
    std::string backend;
    std::string token_file;
    bool developer = false;
    bool fast = false;
    std::optional<uint64_t> seed;
};

constexpr const char* kUsage =
    "usage: zugame [--headless] [--frames N] [--screenshot FILE.png]\n"
    "              [--data-dir DIR] [--content-dir DIR] [--developer] [--fast] [--seed N]\n"
    "              [--backend http://127.0.0.1:PORT [--backend-token-file FILE]]\n"
    "  --headless         no window, even with a display\n"
    "  --frames N         stop after N frames (default: run until the game quits)\n"
    "  --screenshot FILE  write the last frame as PNG (default 1 frame)\n"
    "  --data-dir DIR     preferences, save, device id (default ~/.local/share/zugame;\n"
    "                     made readable by you only when zugame creates it)\n"
    "  --content-dir DIR  built content (default: the build's content folder)\n"
    "  --backend URL      a zubackend on this machine (default: in-process);\n"
    "                     needs that backend's token: ZU_BACKEND_TOKEN=... or\n"
    "  --backend-token-file FILE  the file zubackend wrote (its backend.token)\n"
    "  --developer        developer tools (the reset entry, stage skips, a currency row)\n"
    "  --fast             headless: frames back to back, not paced to the clock\n"
    "  --seed N           the battle's random seed (default: the clock)\n"
    "  --help             this text\n";

// The first line of the token file, without its line end.
bool read_token(const std::string& file, std::string& token, std::string& error)
{
    // A file with no bytes at all fails in getline and is reported as unreadable; the "is empty"
    // message below is for a first line that is blank or holds only spaces.
    std::ifstream in(file);
    if (!in || !std::getline(in, token)) {
        error = "the token file \"" + file + "\" cannot be read";
        return false;
    }
    // getline has already taken the newline, so this removes the carriage return of a Windows line
    // end and trailing spaces: "abc \r" becomes "abc". Spaces at the front are kept.
    while (!token.empty() && (token.back() == '\r' || token.back() == ' '))
        token.pop_back();
    if (token.empty()) {
        error = "the token file \"" + file + "\" is empty";
        return false;
    }
    return true;
}

// Fills o from left to right and stops at the first bad argument with the reason in error, leaving
// o partly filled. A repeated option keeps its last value. --help does not end the walk, so a bad
// argument after it is still refused.
bool parse(int argc, char** argv, Options& o, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Takes the next argument whatever it looks like and moves i past it, so "--screenshot
        // --fast" writes to a file named "--fast". The view a still points at the option's own
        // text afterwards, which is why the message can name it.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = std::string(a) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string text;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--developer") {
            o.developer = true;
        } else if (a == "--fast") {
            o.fast = true;
        } else if (a == "--seed") {
            std::string text;
            if (!value(text))
                return false;
            uint64_t seed = 0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
            // from_chars stops at the first character it cannot use, so reaching the end of the
            // text is part of the test: "12x" parses as 12 but is refused. A minus sign, an empty
            // text and a number above 64 bits are refused through ec.
            if (ec != std::errc() || end != text.data() + text.size()) {
                error = "--seed needs a whole number, not \"" + text + "\"";
                return false;
            }
            o.seed = seed;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            if (!value(text))
                return false;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), o.frames);
            // The count is signed, so "-5" parses cleanly and needs its own range test. 0 passes
            // and means no limit.
            if (ec != std::errc() || end != text.data() + text.size() || o.frames < 0) {
                error = "--frames needs a whole number of frames, not \"" + text + "\"";
                return false;
            }
        } else if (a == "--screenshot") {
            if (!value(o.screenshot))
                return false;
        } else if (a == "--data-dir") {
            if (!value(o.data_dir))
                return false;
            // Later an empty folder reads as "not given", so without this test a script's unset
            // variable would quietly play on the default folder's save.
            if (o.data_dir.empty()) {
                error = "--data-dir needs a folder, not an empty text";
                return false;
            }
        } else if (a == "--content-dir") {
            if (!value(o.content_dir))
                return false;
        } else if (a == "--backend") {
            if (!value(o.backend))
                return false;
            // The only backend the game talks to; caught before the intro.
            if (platform::HttpTransport::PortOfUrl(o.backend) <= 0) {
                error = "--backend needs http://127.0.0.1:PORT, not \"" + o.backend + "\"";
                return false;
            }
        } else if (a == "--backend-token-file") {
            if (!value(o.token_file))
                return false;
        } else {
            error = "unknown argument \"" + std::string(a) + "\"";
            return false;
        }
    }
    // Checked after the loop so that the two options may come in either order.
    if (!o.token_file.empty() && o.backend.empty()) {
        error = "--backend-token-file goes with --backend";
        return false;
    }
    // Also after the loop, so "--frames 5" is kept on whichever side of --screenshot it stands. A
    // screenshot run therefore always has an end, as the picture is taken after the last frame.
    if (!o.screenshot.empty() && o.frames == 0)
        o.frames = 1;
    return true;
}

// Without a window: fixed 1/60 s steps; paced to real time when there is no end.
int run_headless(engine::AppConfig config, const Options& o, const std::string& token)
{
#if ZU_HAVE_SDL
    // config is this function's own copy. The size set here is what the App starts with and what
    // the canvas is made with further down, so the two agree.
    if (!o.screenshot.empty()) {
        config.screen_width = engine::sdl::Presenter::kPreferredWidth;
        config.screen_height = engine::sdl::Presenter::kPreferredHeight;
    }
#endif
    // A run without a screenshot is handed over whole; the steps below serve screenshots. The
    // frame count changes form on the way: 0 becomes an empty optional, 300 stays 300.
    if (o.screenshot.empty()) {
        const std::optional<long> frames = o.frames == 0 ? std::nullopt : std::optional<long>(o.frames);
        return GameStart::RunHeadless(config, {o.backend, token, frames, o.developer, o.fast, o.seed}, [](const std::string& line) {
            std::printf("%s\n", line.c_str());
            // Flushed line by line so that a reader on a pipe sees each line when it is printed
            // and not when the buffer fills.
            std::fflush(stdout);
        });
    }
    engine::App app(config);
    GameStart::Start(app, {o.backend, token, {}, o.developer, o.fast, o.seed});
    // Each step advances the game by the same time however long it takes to compute, so 60 frames
    // are one game second on any machine.
    const double dt = 1.0 / 60.0;
    // An App that stops running ends the loop before the frame count is reached; the screenshot is
    // then taken of the state it stopped in.
    for (long frame = 0; app.running() && (o.frames == 0 || frame < o.frames); ++frame) {
        app.step(dt);
        if (o.frames == 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(dt));
    }
    if (o.screenshot.empty())
        return 0;
#if ZU_HAVE_SDL
    engine::sdl::Offscreen canvas(config.screen_width, config.screen_height);
    if (canvas.ok() && engine::sdl::PngWriter::write(o.screenshot, canvas.render())) {
        spdlog::info("screenshot: {}", o.screenshot);
        return 0;
    }
#endif
    // Reached when the canvas cannot be made, when the file cannot be written, and in a build
    // without SDL, where the frames have been played but nothing can draw them.
    spdlog::error("screenshot \"{}\" could not be written", o.screenshot);
    return 1;
}

} // namespace

// Settles arguments, content folder, token and data folder in that order before an App exists, so
// each failure ends with a message and no game started. Exit code 2 stands for bad arguments or a
// bad token file, 1 for a data folder that cannot be used; after that the code comes from the run.
int main(int argc, char** argv)
{
    Options o;
    std::string error;
    if (!parse(argc, argv, o, error)) {
        std::fprintf(stderr, "zugame: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    // Answered before any folder is looked at, so the help works even where the data folder cannot
    // be used.
    if (o.help) {
        std::printf("zugame %s\n%s", ZU_VERSION_TEXT, kUsage);
        return 0;
    }
    engine::set_content_dir(o.content_dir.empty() ? std::string(ZU_CONTENT_DIR_DEFAULT) : o.content_dir);
    engine::AppConfig config;
    config.data_folder = o.data_dir.empty() ? engine::default_data_folder("zugame") : std::filesystem::path(o.data_dir);
    config.version = ZU_VERSION_TEXT;
    std::string token;
    // Read before the data folder is prepared, so a wrong token path ends the run without touching
    // the disk.
    if (!o.token_file.empty() && !read_token(o.token_file, token, error)) {
        std::fprintf(stderr, "zugame: %s\n", error.c_str());
        return 2;
    }
    // Before anything is shown: a data folder that cannot hold the save
    // would lose the player's progress silently.
    if (auto problem = engine::prepare_data_folder(config.data_folder)) {
        std::fprintf(stderr, "zugame: %s\n", problem->c_str());
#if ZU_HAVE_SDL
        // Someone who started the game from a desktop may have no terminal to read stderr in, so
        // the problem is also shown in a window, unless --headless asked for none.
        if (!o.headless && engine::sdl::Presenter::display_present())
            engine::sdl::Presenter::show_error("zugame", *problem + "\n\nStart zugame with --data-dir DIR.");
#endif
        return 1;
    }

#if ZU_HAVE_SDL
    if (!o.headless && engine::sdl::Presenter::display_present()) {
        engine::sdl::Presenter window;
        if (window.open()) {
            // The size is known only once the window is open, and has to be in config before the
            // App is made from it.
            config.screen_width = window.width();
            config.screen_height = window.height();
            // Screenshots step a fixed 1/60 s so they show the same frame each run.
            config.manual_clock = !o.screenshot.empty();
            // Declared after window and so destroyed before it: the App shuts down while the
            // window still exists.
            engine::App app(config);
            // The frame limit is left empty here because window.run gets it below, and the false
            // stands where headless runs pass --fast, which has no effect in a window.
            GameStart::Start(app, {o.backend, token, {}, o.developer, false, o.seed});
            // The same account of the start-up as headless runs, in the log.
            StartupTrace::Attach(app, [](const std::string& line) { spdlog::info("{}", line); });
            return window.run(app, {o.frames, !o.screenshot.empty(), o.screenshot});
        }
        // Said where a person starting it sees it, not only in the log.
        std::fprintf(stderr, "zugame: no window: %s; running headless (--headless skips the window)\n",
                     window.error().c_str());
    }
#endif
    // Reached with --headless, without a display, in a build without SDL, or after a window failed
    // to open. In that last case config has not been changed yet, so the headless run starts from
    // the same settings.
    return run_headless(config, o, token);
}
