#pragma once
// The real game in a real window (a private Xvfb when there is no display),
// 540 x 960, run to its main scene through the intro; screenshots go to
// $ZU_TEST_SHOTS when it is set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "XvfbDisplay.h"
#include "engine/sdl/PngWriter.h"
#include "engine/sdl/Presenter.h"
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
        options.width = 540;
        options.height = 960;
        ASSERT_TRUE(window->open(options)) << window->error();
        baseConfig.screen_width = window->width();
        baseConfig.screen_height = window->height();
        Launch(Transport());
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
    // The backend the game talks to; null: the in-process one in the data folder.
    virtual std::shared_ptr<platform::CloudTransport> Transport() { return nullptr; }

    void Frames(long n) { ASSERT_EQ(window->run(H().app(), {n, true, {}}), 0); }
    void Shot(const std::string& name)
    {
        if (const char* dir = std::getenv("ZU_TEST_SHOTS"))
            engine::sdl::PngWriter::write(std::string(dir) + "/" + name + ".png", window->snapshot());
    }

    XvfbDisplay display;
    std::unique_ptr<engine::sdl::Presenter> window;
};

} // namespace sdltest
