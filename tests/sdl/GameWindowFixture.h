#pragma once
// The real game in a real window (a private Xvfb when there is no display),
// 540 x 960, run to its main scene through the intro; screenshots go to
// $ZU_TEST_SHOTS when it is set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "XvfbDisplay.h"
#include "engine/Objects.h"
#include "engine/sdl/PngWriter.h"
#include "engine/sdl/Presenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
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

    // Shown labels with text, pairwise: none may cover another; every shown
    // button lies inside the window.
    void ExpectTidy(engine::GameObject& root, const std::string& what)
    {
        std::vector<engine::Text*> labels;
        CollectShown(root, labels);
        std::erase_if(labels, [](engine::Text* t) { return t->text().empty(); });
        const engine::Rect screen = engine::RectLayout::screen_rect();
        for (size_t i = 0; i < labels.size(); ++i)
            for (size_t j = i + 1; j < labels.size(); ++j) {
                const engine::Rect a = engine::RectLayout::screen_rect(labels[i]->game_object());
                const engine::Rect b = engine::RectLayout::screen_rect(labels[j]->game_object());
                const engine::Rect both = a.intersect(b);
                // A row partly scrolled out is clipped by its list; only what is on screen counts.
                const engine::Rect seen = both.intersect(screen);
                EXPECT_FALSE(seen.width() > 0.5f && seen.height() > 0.5f)
                    << what << ": \"" << labels[i]->game_object().path() << "\" over \""
                    << labels[j]->game_object().path() << "\"";
            }
        std::vector<engine::Button*> buttons;
        CollectShown(root, buttons);
        for (engine::Button* b : buttons) {
            const engine::Rect r = engine::RectLayout::screen_rect(b->game_object());
            EXPECT_TRUE(r.x0 >= screen.x0 - 0.5f && r.y0 >= screen.y0 - 0.5f && r.x1 <= screen.x1 + 0.5f &&
                        r.y1 <= screen.y1 + 0.5f)
                << what << ": " << b->game_object().path() << " leaves the window";
        }
    }
    template <class T>
    static void CollectShown(engine::GameObject& obj, std::vector<T*>& out)
    {
        if (!obj.active_in_hierarchy())
            return;
        if (T* t = obj.get<T>())
            out.push_back(t);
        for (engine::GameObject* child : obj.children())
            CollectShown(*child, out);
    }

    // A test may ask for another size before SetUp.
    int windowWidth = 540;
    int windowHeight = 960;
    XvfbDisplay display;
    std::unique_ptr<engine::sdl::Presenter> window;
};

} // namespace sdltest
