// Drawing one frame in the software renderer (offscreen, no display needed):
// 500 battle sprites through a camera and 200 texts on a screen. Goal: more
// than 60 frames per second, read from the "fps" counter.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.h"
#include "engine/anim/Camera.h"
#include "engine/anim/SpriteRenderer.h"
#include "engine/sdl/Offscreen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

std::vector<engine::Text*> build_scene(int sprites, int texts)
{
    auto& cam = engine::create_object("Camera_main");
    cam.set_tag(engine::Camera::kMainTag);
    cam.set_local_position({0, 0, -500});
    cam.add_component<engine::Camera>().set_orthographic_size(kHeight * 0.5f);
    engine::Random r(7);
    for (int i = 0; i < sprites; ++i) {
        auto& o = engine::create_object("Actor");
        o.set_local_position({r.range_float(-250, 250), r.range_float(-450, 450), r.range_float(0, 10)});
        auto& s = o.add_component<engine::SpriteRenderer>();
        s.set_sprite("minions/minion_" + std::to_string(i % 24));
        s.set_size({40, 40});
    }
    auto& canvas = engine::create_object("Canvas");
    canvas.add_component<engine::Canvas>();
    canvas.rect().stretch();
    std::vector<engine::Text*> out;
    for (int i = 0; i < texts; ++i) {
        auto& o = engine::create_object("Label", &canvas);
        engine::RectLayout::place(o, {0, 0}, {float(70 + (i % 4) * 130), float(20 + (i / 4) * 18)}, {125, 18});
        auto& t = o.add_component<engine::Text>();
        t.set_text("Gold " + std::to_string(i) + " <color=#FFD966FF>골드</color>");
        t.set_font_size(14);
        out.push_back(&t);
    }
    return out;
}

engine::AppConfig config()
{
    engine::AppConfig c;
    c.screen_width = kWidth;
    c.screen_height = kHeight;
    return c;
}

// Everything static: what most frames of a screen are.
void BM_Draw500SpritesAnd200Texts(benchmark::State& state)
{
    engine::App app(config());
    engine::sdl::Offscreen canvas(kWidth, kHeight);
    if (!canvas.ok()) {
        state.SkipWithError("no SDL offscreen drawing");
        return;
    }
    build_scene(500, 200);
    app.step(1.0 / 60);
    canvas.draw(); // first frame rasterises the labels
    for (auto _ : state)
        canvas.draw();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Draw500SpritesAnd200Texts)->Unit(benchmark::kMillisecond);

// The same with 20 texts changing every frame (timers, counters), which
// lays out and rasterises them again.
void BM_Draw500SpritesAnd200TextsTwentyChanging(benchmark::State& state)
{
    engine::App app(config());
    engine::sdl::Offscreen canvas(kWidth, kHeight);
    if (!canvas.ok()) {
        state.SkipWithError("no SDL offscreen drawing");
        return;
    }
    auto texts = build_scene(500, 200);
    app.step(1.0 / 60);
    canvas.draw();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < 20; ++i)
            texts[size_t(i) * 10]->set_text("00:" + std::to_string((frame + i) % 60) + " 남음");
        canvas.draw();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Draw500SpritesAnd200TextsTwentyChanging)->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
