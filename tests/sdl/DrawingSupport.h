#pragma once
// A small fixture for drawing tests: an App whose screen is a 240 x 320
// offscreen canvas cleared to black, and pixel helpers in engine coordinates
// (origin bottom-left).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/Objects.h"
#include "engine/sdl/Offscreen.h"
#include "engine/sdl/SceneDrawer.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Color.h"
#include "engine/ui/RectLayout.h"

namespace sdltest {

inline engine::AppConfig small_screen(int w = 240, int h = 320)
{
    engine::AppConfig c;
    c.screen_width = w;
    c.screen_height = h;
    return c;
}

inline bool near(engine::sdl::Rgba p, engine::Color c, int tolerance = 3)
{
    auto d = [&](uint8_t v, float f) { return std::abs(int(v) - int(std::lround(f * 255))) <= tolerance; };
    return d(p.r, c.r) && d(p.g, c.g) && d(p.b, c.b);
}

inline bool dark(engine::sdl::Rgba p) { return p.r < 8 && p.g < 8 && p.b < 8; }

// Pixels in [x0, x1) x [y0, y1) (engine coordinates) for which `pred` holds.
inline int count(const engine::sdl::Snapshot& s, int x0, int y0, int x1, int y1,
                 const std::function<bool(engine::sdl::Rgba)>& pred)
{
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (pred(s.at_engine(x, y)))
                ++n;
    return n;
}

inline int lit(const engine::sdl::Snapshot& s, int x0, int y0, int x1, int y1)
{
    return count(s, x0, y0, x1, y1, [](engine::sdl::Rgba p) { return !dark(p); });
}

class DrawingTest : public ::testing::Test {
protected:
    DrawingTest() : h(small_screen()), canvas(240, 320)
    {
        if (canvas.ok())
            canvas.drawer().set_background(engine::Color::black());
    }
    void SetUp() override
    {
        if (!canvas.ok())
            GTEST_SKIP() << "SDL offscreen drawing is not available";
    }

    engine::GameObject& make_canvas(int sort_order = 0)
    {
        auto& c = engine::create_object("Canvas");
        c.add_component<engine::Canvas>().set_sort_order(sort_order);
        c.rect().stretch();
        return c;
    }
    // Placed by its centre (engine pixels from the bottom-left) and size.
    engine::GameObject& box(engine::GameObject& parent, const char* name, engine::Vec2 centre, engine::Vec2 size)
    {
        auto& o = engine::create_object(name, &parent);
        engine::RectLayout::place(o, {0.0f, 0.0f}, centre, size);
        return o;
    }
    engine::sdl::Snapshot frame()
    {
        h.step();
        return canvas.render();
    }

    engine::testing::TestHarness h;
    engine::sdl::Offscreen canvas;
};

} // namespace sdltest
