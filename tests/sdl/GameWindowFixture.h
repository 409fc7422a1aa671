#pragma once
// The real game in a real window (a private Xvfb when there is no display),
// 540 x 960, run to its main scene through the intro; screenshots go to
// $ZU_TEST_SHOTS when it is set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "XvfbDisplay.h"
#include "engine/Objects.h"
#include "engine/sdl/PngWriter.h"
#include "engine/sdl/Presenter.h"
#include "engine/ui/RectLayout.h"
#include "scenarios/StartupFixture.h"

namespace sdltest {

class GameWindowFixture : public scenarios::StartupFixture {
protected:
    void SetUp() override
    {
        if (!display.available())
            GTEST_SKIP() << "no display and no Xvfb";
        window = std::make_unique<engine::sdl::Presenter>();
        engine::sdl::WindowOptions options;
        options.width = windowWidth;
        options.height = windowHeight;
        ASSERT_TRUE(window->open(options)) << window->error();
        baseConfig.screen_width = window->width();
        baseConfig.screen_height = window->height();
        Launch();
        BeforeIntro();
        WalkThroughIntro();
        ASSERT_TRUE(RunUntilMainScene()) << H().dump_tree();
    }
    void TearDown() override
    {
        StartupFixture::TearDown();
        window.reset();
    }
    // What a test sets up in the launched app before its first scene runs.
    virtual void BeforeIntro() {}

    void Frames(long n) { ASSERT_EQ(window->run(H().app(), {n, true, {}}), 0); }
    bool FramesUntil(const std::function<bool()>& done, int maxFrames)
    {
        for (int i = 0; i < maxFrames; ++i) {
            if (done())
                return true;
            if (window->run(H().app(), {1, true, {}}) != 0)
                return false;
        }
        return done();
    }
    // A mouse click on the middle of a control, as the player would.
    void Click(const std::string& path)
    {
        engine::GameObject* obj = engine::find_path(path);
        ASSERT_NE(obj, nullptr) << path;
        ASSERT_TRUE(obj->active_in_hierarchy()) << path;
        const engine::Rect r = engine::RectLayout::screen_rect(*obj);
        const engine::Vec2 at = window->to_window({(r.x0 + r.x1) * 0.5f, (r.y0 + r.y1) * 0.5f});
        window->push_click(at.x, at.y);
        Frames(2);
    }
    void Shot(const std::string& name)
    {
        if (const char* dir = std::getenv("ZU_TEST_SHOTS"))
            engine::sdl::PngWriter::write(std::string(dir) + "/" + name + ".png", window->snapshot());
    }

    // A test may ask for another size before SetUp.
    int windowWidth = 540;
    int windowHeight = 960;
    XvfbDisplay display;
    std::unique_ptr<engine::sdl::Presenter> window;
};

} // namespace sdltest
