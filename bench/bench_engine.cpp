// One frame of the engine core with many active objects, each with one
// updating component (goal: 1,000 objects under 50 µs per frame in Release).
#include <benchmark/benchmark.h>

#include "engine/Engine.h"

namespace {

// At speed 1 and a step of 1/60 s, each update moves x by about 0.0167. Reading the position and
// writing it back makes both transform accessors part of the measured cost.
struct Mover : engine::Component {
    float speed = 1.0f;

protected:
    void update() override
    {
        engine::GameObject& o = game_object();
        engine::Vec3 p = o.local_position();
        p.x += speed * engine::delta_time();
        o.set_local_position(p);
    }
};

void BM_FrameWithUpdatingObjects(benchmark::State& state)
{
    engine::App app;
    auto& root = engine::create_object("Battle");
    for (int64_t i = 0; i < state.range(0); ++i)
        engine::create_object("Actor", &root).add_component<Mover>();
    // Runs before the timed loop so that one-time start work is not averaged into the frames.
    app.step(1.0 / 60); // start pass
    for (auto _ : state)
        app.step(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithUpdatingObjects)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithTasks(benchmark::State& state)
{
    struct Ticker : engine::Component {
        engine::Task Run()
        {
            // The task never ends by itself. A wait of 0.1 s spans about six steps of 1/60 s, so
            // in most frames a task is only waiting.
            for (;;)
                co_await engine::wait_seconds(0.1);
        }
    };
    engine::App app;
    for (int64_t i = 0; i < state.range(0); ++i) {
        auto& t = engine::create_object("T").add_component<Ticker>();
        t.start_task(t.Run());
    }
    for (auto _ : state)
        app.step(1.0 / 60);
}
BENCHMARK(BM_FrameWithTasks)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_CreateAndDestroyObjects(benchmark::State& state)
{
    engine::App app;
    for (auto _ : state) {
        // One iteration covers 100 objects and one step, so divide the reported time by 100 for a
        // rough cost per object.
        for (int i = 0; i < 100; ++i)
            engine::destroy(&engine::create_object("Temp"));
        app.step(1.0 / 60);
    }
}
BENCHMARK(BM_CreateAndDestroyObjects)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
