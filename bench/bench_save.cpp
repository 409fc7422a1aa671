// Writing and reading a full save: 1,000 minions and 1,000 relics.
//   BM_SaveBuild      live state -> FlatBuffers bytes
//   BM_SaveWrite      build + Base64 + store in the preference store (memory)
//   BM_SaveWriteDisk  the same with the atomic write of the preference file
//   BM_SaveVerify     Base64 + identifier + verifier + content checks
//   BM_SaveRead       verify + fill the local user
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>

#include "engine/App.h"
#include "engine/Base64.h"
#include "engine/Preferences.h"
#include "state/SAVELOAD_100.h"
#include "state/ZULocalUser.h"
#include "state/testing/ZUFixedSaveProvider.h"
#include "tests/data/fixtures/ZUDBFixture.h"

namespace {

constexpr int ITEMS = 1000;

// Fills the provider with values derived only from the loop indexes, so each run saves the same
// content and sizes and times can be compared.
std::shared_ptr<ZUFixedSaveProvider> Live()
{
    auto live = std::make_shared<ZUFixedSaveProvider>();
    // The fourth argument is the index for the first three entries and -1 for the other seven.
    for (int i = 0; i < 10; ++i)
        live->magics.push_back({std::make_shared<ZUMagicData>(i, true, i, i < 3 ? i : -1, 0), i});
    for (int i = 0; i < 5; ++i)
        live->dungeons.push_back({ZUDungeonData{100 + i, i, i}, true, 1.7e9 + i});
    for (int i = 0; i < ITEMS; ++i) {
        // Minion ids run from 1000 to 1999 and relic ids from 900000 to 900999, so the two never
        // overlap. The remainders spread the values: i = 45 gives a minion 5 and 5, and a relic
        // 13, 5 and 5. The last flag is set just for the first 12 minions and the first 10 relics.
        live->minions.emplace_back(static_cast<uint32_t>(1000 + i), i % 40, i % 8, i, i, i < 12);
        live->relics.push_back(ZUItem{static_cast<uint32_t>(900000 + i), i % 16, i % 8, i % 20, i < 10});
    }
    for (int i = 0; i < 5; ++i)
        live->minionShop.emplace_back(i, TYPE_SHOP_ITEM::NORMAL);
    for (int i = 0; i < 10; ++i)
        live->relicShop.emplace_back(i, TYPE_SHOP_ITEM::NORMAL);
    for (int i = 0; i < 40; ++i)
        live->quests.push_back({QuestData{i, true, i % 2 == 0, i}, true, 1.7e9 + i});
    for (int i = 0; i < 3; ++i)
        live->dailyQuests.push_back(DailyQuest{});
    return live;
}

// One game process with the small data file, optionally on a data folder.
struct Game {
    // The order matters: the data content is written before the App is made, and the user is
    // fetched and the provider added once the App exists.
    explicit Game(bool onDisk)
    {
        content.WriteData(zu_test::BuildZUDB(zu_test::SmallTables()));
        engine::AppConfig config;
        if (onDisk) {
            // The random number keeps separate runs from sharing a folder, which the destructor
            // deletes with everything in it.
            folder = std::filesystem::temp_directory_path() / ("zu_bench_save_" + std::to_string(std::random_device{}()));
            std::filesystem::create_directories(folder);
            config.data_folder = folder;
        }
        config.start_utc = 1.7e9;
        app = std::make_unique<engine::App>(config);
        user = &ZULocalUser::Instance();
        live = Live();
        SAVELOAD_100::AddSaveProvider(live);
    }
    ~Game()
    {
        // The App goes first, while its data folder still exists; removing the folder earlier
        // would pull the files from under a living App.
        app.reset();
        // With an error code, remove_all reports a failed removal without throwing; an exception
        // leaving a destructor would end the program.
        std::error_code ec;
        if (!folder.empty())
            std::filesystem::remove_all(folder, ec);
    }
    // Members are destroyed in reverse order, so the content, declared first, outlives the others.
    zu_test::TempContent content;
    std::filesystem::path folder;
    std::unique_ptr<engine::App> app;
    // Borrowed from ZULocalUser::Instance(); this struct doesn't delete it.
    ZULocalUser* user = nullptr;
    std::shared_ptr<ZUFixedSaveProvider> live;
};

void BM_SaveBuild(benchmark::State& state)
{
    Game game(false);
    size_t bytes = 0;
    for (auto _ : state) {
        // A new vector per pass, so its allocation and release are timed too. The size of the last
        // one becomes the counter.
        std::vector<uint8_t> save = SAVELOAD_100::BuildSave(*game.user, *game.live);
        bytes = save.size();
        benchmark::DoNotOptimize(save.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveBuild)->Unit(benchmark::kMicrosecond);

void BM_SaveWrite(benchmark::State& state)
{
    Game game(false);
    for (auto _ : state) {
        // Reset for each pass, so an earlier success can't hide a later failure.
        bool ok = false;
        SAVELOAD_100::SaveUserData(ok, false);
        if (!ok)
            state.SkipWithError("save failed");
    }
    // Base64 turns every 3 bytes into 4 characters, so expect about 4/3 of the size that
    // BM_SaveBuild reports.
    state.counters["base64_bytes"] = static_cast<double>(game.app->prefs().get_string("dat100").size());
}
BENCHMARK(BM_SaveWrite)->Unit(benchmark::kMicrosecond);

void BM_SaveWriteDisk(benchmark::State& state)
{
    Game game(true);
    for (auto _ : state) {
        bool ok = false;
        SAVELOAD_100::SaveUserData(ok, false);
        if (!ok)
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveWriteDisk)->Unit(benchmark::kMicrosecond);

void BM_SaveVerify(benchmark::State& state)
{
    Game game(false);
    // Built and encoded once outside the loop, so that only the verification is timed.
    const std::string text = engine::base64::encode(SAVELOAD_100::BuildSave(*game.user, *game.live));
    for (auto _ : state) {
        SAVELOAD_100::Checked checked = SAVELOAD_100::Verify(text);
        benchmark::DoNotOptimize(checked.ok);
    }
}
BENCHMARK(BM_SaveVerify)->Unit(benchmark::kMicrosecond);

void BM_SaveRead(benchmark::State& state)
{
    Game game(false);
    // Puts the save straight under the key that SaveUserData fills, so loading can be timed
    // without a save before it.
    game.app->prefs().set_string("dat100", engine::base64::encode(SAVELOAD_100::BuildSave(*game.user, *game.live)));
    for (auto _ : state) {
        if (SAVELOAD_100::LoadUserData(*game.user) != ZULocalUser::LOAD_RESULT::LOADED)
            state.SkipWithError("load failed");
    }
    // The save holds ITEMS minions, so 1000 is the figure to compare this counter with.
    state.counters["minions"] = static_cast<double>(game.user->GetLoadedMinionData().size());
}
BENCHMARK(BM_SaveRead)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
