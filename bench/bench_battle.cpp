// A stage-30 battle at 60 frames per second of game time, from its first
// frame to its result, on one core (building the battle is not timed). Counter
// `speedup`: game seconds per wall second (goal: at least 2000 in Release);
// `peak_rss_MB`: the process's peak resident memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "battle/debug/HeadlessBattle.h"

namespace {

void BM_Stage30Battle(benchmark::State& state)
{
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    uint64_t seed = 30;
    for (auto _ : state) {
        state.PauseTiming();
        HeadlessBattle::Options options;
        options.contentDir = ZU_BENCH_CONTENT_DIR;
        options.seed = seed++;
        options.stage = 30;
        options.deckLevel = 40;
        HeadlessBattle battle(options);
        const uint64_t before = battle.Frames();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        const HeadlessBattle::Result r = battle.Play(300.0, false);
        const auto t1 = std::chrono::steady_clock::now();
        state.PauseTiming();
        benchmark::DoNotOptimize(r.hash);
        gameSeconds += static_cast<double>(battle.Frames() - before) / options.fps;
        wallSeconds += std::chrono::duration<double>(t1 - t0).count();
        state.ResumeTiming();
    }
    state.counters["speedup"] = benchmark::Counter(wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0);
    state.counters["game_s_per_battle"] =
        benchmark::Counter(gameSeconds / static_cast<double>(std::max<int64_t>(1, state.iterations())));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = benchmark::Counter(static_cast<double>(usage.ru_maxrss) / 1024.0);
}
BENCHMARK(BM_Stage30Battle)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

// The game's log goes to stderr: stdout carries the results (also as
// --benchmark_format=json), which a log line would corrupt.
int main(int argc, char** argv)
{
    spdlog::set_default_logger(spdlog::stderr_color_mt("bench"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
