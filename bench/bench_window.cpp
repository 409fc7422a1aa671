// The memory of the game in a window: the real start-up through the intro to
// the main scene, drawn frame by frame in a 540 x 960 window, every tab and
// the options menu shown once. Goal: a peak resident size under 128 MB,
// read from the "peak_MB" counter. Needs a display: run it under
// `xvfb-run -a -s '-screen 0 1280x1024x24' bench/bench_window`.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/SceneManager.h"
#include "engine/sdl/Presenter.h"
#include "engine/testing/TempDir.h"
#include "engine/testing/TestHarness.h"
#include "game/GameRoot.h"
#include "game/GameScenes.h"
#include "server/ZUBackendConnection.h"
#include "server/ZULambdaAPI.h"
#include "shell/POPUP.h"
#include "shell/PopupManager.h"

namespace {

// The process's peak resident size so far, in megabytes.
double peak_megabytes()
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    return 0.0;
}

void BM_WindowPeakMemory(benchmark::State& state)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("needs a display (run under xvfb-run)");
        return;
    }
    for (auto _ : state) {
        engine::sdl::Presenter window;
        if (!window.open({540, 960, "zugame"})) {
            state.SkipWithError(window.error().c_str());
            return;
        }
        engine::testing::TempDir data;
        engine::AppConfig config;
        config.data_folder = data.path();
        config.screen_width = window.width();
        config.screen_height = window.height();
        engine::testing::TestHarness h(config, ZU_BENCH_CONTENT_DIR);
        GameRoot::Register(h.app());
        ZUBackendOptions options;
        options.dataFolder = data.path();
        ZULambdaAPI::SetTransport(ZUBackendConnection::MakeTransport(options));
        h.load_scene(GameScenes::START_NAME);
        auto frames = [&](long n) { window.run(h.app(), {n, true, {}}); };
        for (int page = 1; page <= 4; ++page) {
            frames(10);
            h.click("IdleGameUI/PanelIntro/Intro " + std::to_string(page) + "/BtnNext");
        }
        h.run_until([&] { return h.app().scenes().active_name() == GameScenes::MAIN_NAME; }, 600);
        frames(60);
        for (const char* tab : {"TabQuest", "TabMinion", "TabDungeon", "TabRelic", "TabMagic", "TabShop"}) {
            h.set_toggle(std::string("IdleGameUI/MainScreen/TabBar/") + tab, true);
            frames(20);
        }
        if (PopupManager* pm = PopupManager::Instance())
            pm->Show(POPUP::OPTION, 0, 0);
        frames(60);
        ZULambdaAPI::SetTransport(nullptr);
    }
    state.counters["peak_MB"] = peak_megabytes();
}
BENCHMARK(BM_WindowPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
