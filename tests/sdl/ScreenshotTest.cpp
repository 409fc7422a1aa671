// zugame itself, started as a person or a reviewer would: a screenshot
// headless (offscreen drawing) and one from a real window under a display,
// Xvfb standing in when there is none.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <utility>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "PngTestReader.h"
#include "engine/testing/TempDir.h"

namespace {

bool env_set(const char* name)
{
    const char* v = std::getenv(name);
    return v && *v;
}

bool on_path(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && std::filesystem::exists(std::filesystem::path(dir) / program))
            return true;
    return false;
}

std::string quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

std::string read_text(const std::filesystem::path& p)
{
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Runs zugame with `args`, its output going to `log`; the exit status.
int run_game(const std::string& prefix, const std::string& args, const std::filesystem::path& log)
{
    std::string cmd = prefix + quoted(ZU_GAME_EXE) + " " + args + " > " + quoted(log) + " 2>&1";
    int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// The engine screen a window run logged ("window: W x H, screen W x H, ...").
std::pair<int, int> logged_screen(const std::string& log)
{
    const size_t at = log.find(", screen ");
    if (at == std::string::npos)
        return {0, 0};
    int w = 0, h = 0;
    if (std::sscanf(log.c_str() + at, ", screen %d x %d", &w, &h) != 2)
        return {0, 0};
    return {w, h};
}

// Not blank: the picture varies and holds many colours.
void expect_a_real_picture(const engine::sdl::Snapshot& s, std::pair<int, int> size = {540, 960})
{
    ASSERT_EQ(s.width, size.first);
    ASSERT_EQ(s.height, size.second);
    double sum = 0, sq = 0;
    std::set<uint32_t> colours;
    const size_t n = size_t(s.width) * s.height;
    for (size_t i = 0; i < n; ++i) {
        const uint8_t* p = &s.rgba[i * 4];
        double l = 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
        sum += l;
        sq += l * l;
        colours.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
    }
    double mean = sum / n;
    double deviation = std::sqrt(std::max(0.0, sq / n - mean * mean));
    EXPECT_GT(deviation, 10.0);
    EXPECT_GT(colours.size(), 50u);
}

} // namespace

TEST(Screenshot, HeadlessRunWritesAPictureOfTheFirstScene)
{
    engine::testing::TempDir dir;
    auto png = dir.path() / "headless.png";
    auto log = dir.path() / "log.txt";
    ASSERT_EQ(run_game("", "--headless --frames 5 --screenshot " + quoted(png) + " --data-dir " +
                               quoted(dir.path() / "data"), log),
              0)
        << read_text(log);
    expect_a_real_picture(sdltest::read_png(png.string()));
}

TEST(Screenshot, BadArgumentsAreRefused)
{
    engine::testing::TempDir dir;
    auto log = dir.path() / "log.txt";
    EXPECT_EQ(run_game("", "--headless --frames lots", log), 2);
    EXPECT_EQ(run_game("", "--no-such-flag", log), 2);
    EXPECT_NE(read_text(log).find("unknown argument"), std::string::npos);
}

// The command that gives zugame a display: none when there is one, else
// xvfb-run; empty optional when the test cannot run here.
static std::optional<std::string> display_prefix(std::string& skip_reason)
{
    std::string prefix;
    if (env_set("DISPLAY") || env_set("WAYLAND_DISPLAY")) {
        prefix = "";
    } else if (on_path("xvfb-run")) {
        prefix = "xvfb-run -a -s '-screen 0 1280x1024x24' ";
    } else if (env_set("CI") && std::string(std::getenv("CI")) == "true") {
        skip_reason = "CI needs a display for this test: install xvfb (scripts/install-deps)";
        return std::nullopt;
    } else {
        skip_reason = "no display and no xvfb-run";
        return std::nullopt;
    }
    // SDL's X11 video (D-Bus, input method) leaves about 1 KB allocated at
    // exit even in a five-line SDL program; leak checking of our own code is
    // done by the headless run and the drawing tests.
    return "ASAN_OPTIONS=detect_leaks=0 " + prefix;
}

static bool in_ci() { return env_set("CI") && std::string(std::getenv("CI")) == "true"; }

TEST(Screenshot, WindowUnderADisplayWritesAPicture)
{
    std::string why;
    const auto display = display_prefix(why);
    if (!display) {
        if (in_ci())
            FAIL() << why;
        GTEST_SKIP() << why;
    }
    const std::string prefix = *display;
    engine::testing::TempDir dir;
    auto png = dir.path() / "window.png";
    auto log = dir.path() / "log.txt";
    ASSERT_EQ(run_game(prefix, "--frames 20 --screenshot " + quoted(png) + " --data-dir " + quoted(dir.path() / "data"),
                       log),
              0)
        << read_text(log);
    // It really was a window, not the headless fallback, and it fits the
    // display: 1024 pixels high give a window of 90 % of that, 9:16.
    const std::string text = read_text(log);
    EXPECT_NE(text.find("window: "), std::string::npos) << text;
    if (prefix.find("xvfb-run") != std::string::npos) {
        EXPECT_NE(text.find("window: 518 x 921"), std::string::npos) << text;
    }
    expect_a_real_picture(sdltest::read_png(png.string()), logged_screen(text));
}

// A returning player (intro seen) opens the game in a window and lands in
// the main scene, drawn.
TEST(Screenshot, WindowReachesTheMainScene)
{
    std::string why;
    const auto display = display_prefix(why);
    if (!display) {
        if (in_ci())
            FAIL() << why;
        GTEST_SKIP() << why;
    }
    engine::testing::TempDir dir;
    const auto data = dir.path() / "data";
    const auto first = dir.path() / "first.txt";
    ASSERT_EQ(run_game("", "--headless --data-dir " + quoted(data), first), 0) << read_text(first);
    ASSERT_NE(read_text(first).find("scene 1 UI10"), std::string::npos) << read_text(first);

    const auto png = dir.path() / "main.png";
    const auto log = dir.path() / "log.txt";
    ASSERT_EQ(run_game(*display, "--frames 240 --screenshot " + quoted(png) + " --data-dir " + quoted(data), log), 0)
        << read_text(log);
    const std::string text = read_text(log);
    EXPECT_NE(text.find("window: "), std::string::npos) << text;
    EXPECT_NE(text.find("scene 1 UI10"), std::string::npos) << text;
    EXPECT_EQ(text.find("Intro"), std::string::npos) << "no intro the second time: " << text;
    expect_a_real_picture(sdltest::read_png(png.string()), logged_screen(text));
}

// A DISPLAY that names no server: SDL would quietly draw off-screen, and a
// person would wait for a window that never comes. The game says so and
// runs headless instead.
TEST(Screenshot, AWrongDisplayIsReportedAndTheRunGoesHeadless)
{
    engine::testing::TempDir dir;
    auto log = dir.path() / "log.txt";
    const std::string prefix = "ASAN_OPTIONS=detect_leaks=0 DISPLAY=:9876 WAYLAND_DISPLAY= ";
    ASSERT_EQ(run_game(prefix, "--frames 3 --data-dir " + quoted(dir.path() / "data"), log), 0) << read_text(log);
    const std::string text = read_text(log);
    EXPECT_NE(text.find("the display \":9876\" could not be opened"), std::string::npos) << text;
    EXPECT_NE(text.find("running headless"), std::string::npos) << text;
    EXPECT_NE(text.find("zugame headless:"), std::string::npos) << text;
    EXPECT_EQ(text.find(", renderer "), std::string::npos) << "no window was opened: " << text;
}
