// zugame itself, started as a person or a reviewer would: a screenshot
// headless (offscreen drawing) and one from a real window under a display,
// Xvfb standing in when there is none.
#include <gtest/gtest.h>

#include <cmath>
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

// Not blank: the picture varies and holds many colours.
void expect_a_real_picture(const engine::sdl::Snapshot& s)
{
    ASSERT_EQ(s.width, 540);
    ASSERT_EQ(s.height, 960);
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
    // It really was a window, not the headless fallback.
    EXPECT_NE(read_text(log).find("window: 540 x 960"), std::string::npos) << read_text(log);
    expect_a_real_picture(sdltest::read_png(png.string()));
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
    EXPECT_NE(text.find("window: 540 x 960"), std::string::npos) << text;
    EXPECT_NE(text.find("scene 1 UI10"), std::string::npos) << text;
    EXPECT_EQ(text.find("Intro"), std::string::npos) << "no intro the second time: " << text;
    expect_a_real_picture(sdltest::read_png(png.string()));
}
