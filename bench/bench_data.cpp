// Loading the static data file and answering queries from it.
#include <benchmark/benchmark.h>

#include <random>

#include "data/Formula.h"
#include "data/ZUDataManager.h"
#include "tests/data/fixtures/ZUDBFixture.h"

namespace {

// A file of the shipped size: 137 minions, 462 relics, 60 quests, 30 stages,
// 10 magics x 10 levels, 5 dungeons x 60 rows and the full curves.
zu_test::DataTables FullSizeTables()
{
    // Starts from the small fixture and replaces the tables whose size matters; whatever is not
    // touched below stays as the fixture has it.
    zu_test::DataTables d = zu_test::SmallTables();
    d.minions.clear();
    // The second argument changes every four rows and wraps at 8, the third cycles through 0 to 3:
    // row 5 gets 1 and 1. The flag is true for rows 22, 45, 68, 91 and 114.
    for (int32_t i = 0; i < 137; ++i)
        d.minions.push_back(zu_test::MakeMinion(i, (i / 4) % 8, i % 4, i % 23 == 22));
    // Must be rebuilt from the new rows, since the old set describes the table just replaced.
    d.minionRankSet = zu_test::RankSetOf(d.minions);
    d.relics.clear();
    for (int32_t i = 0; i < 462; ++i)
        d.relics.push_back(zu_test::MakeRelic(i, i % 8));
    d.relicRankSet = zu_test::RankSetOf(d.relics);
    // Fills up with copies of the last fixture quest, so the fixture needs at least one.
    d.quests.resize(60, d.quests.back());
    d.magics.clear();
    d.magicLevels.clear();
    for (int32_t m = 0; m < 10; ++m) {
        d.magics.emplace_back(m, 100, 10, 5);
        for (int32_t l = 0; l < 10; ++l)
            d.magicLevels.emplace_back(m, l, l, l, l);
    }
    d.revMinions.assign(d.minions.size(), zu_test::NoRecipe());
    // Every third minion gets a recipe. The modulo keeps the other indices in the table: the last
    // one, row 135, gets 136, 3 and 7.
    for (int32_t i = 0; i + 1 < 137; i += 3)
        d.revMinions[static_cast<std::size_t>(i)] = ZU_DB::RevParam(i + 1, (i + 5) % 137, (i + 9) % 137, -1, -1, -1);
    d.revRelics.assign(d.relics.size(), zu_test::NoRecipe());
    // Stops early enough that i + 8 is still a valid row: the last recipe, at 452, names 460 and
    // 455.
    for (int32_t i = 0; i + 8 < 462; i += 2)
        d.revRelics[static_cast<std::size_t>(i)] = ZU_DB::RevParam(i + 8, (i + 3) % 462, -1, -1, -1, -1);
    d.costReinforce->clear();
    for (int32_t i = 0; i < 3000; ++i)
        d.costReinforce->push_back(5 + 3 * i);
    d.costLevup.clear();
    for (int32_t i = 0; i < 2000; ++i)
        d.costLevup.emplace_back(100 + i, i / 300);
    d.specBase.clear();
    for (int32_t i = 0; i < 10000; ++i)
        d.specBase.emplace_back(1000 + i % 1000, i / 1000);
    return d;
}

// 4,000 text lines, as a language file of the game has.
std::string TextFile()
{
    // Columns are separated by tabs: number, key, text.
    std::string text = "//\tkey\ttext\n";
    for (int i = 0; i < 4000; ++i)
        text += std::to_string(i) + "\tkey" + std::to_string(i) + "\tThe text of line " + std::to_string(i) + "\n";
    return text;
}

// Writes a complete content folder, data file and texts, before the benchmark asks for the data
// manager. It must outlive the benchmark's loop, as the reload case reads the file again each
// time.
struct Content {
    Content()
    {
        bytes = zu_test::BuildZUDB(FullSizeTables());
        dir.WriteData(bytes);
        dir.WriteText("db/LocalizedString - en", TextFile());
        dir.lang = 0;
    }
    zu_test::TempContent dir;
    std::vector<uint8_t> bytes;
};

void BM_LoadDataFile(benchmark::State& state)
{
    Content content;
    for (auto _ : state) {
        // Dropping the instance forces the next Instance() to load the file again; without it only
        // the first iteration would measure loading.
        ZUDataManager::ResetInstance();
        ZUDataManager& dm = ZUDataManager::Instance();
        if (!dm.IsLoaded())
            state.SkipWithError("data file did not load");
        benchmark::DoNotOptimize(&dm);
    }
    state.counters["file_bytes"] = static_cast<double>(content.bytes.size());
}
BENCHMARK(BM_LoadDataFile)->Unit(benchmark::kMillisecond);

void BM_MixedQueries100k(benchmark::State& state)
{
    Content content;
    ZUDataManager& dm = ZUDataManager::Instance();
    // The fixed seed gives every run the same arguments.
    std::mt19937 gen(3);
    std::vector<int32_t> args(4096);
    for (int32_t& a : args)
        a = std::uniform_int_distribution<int32_t>(0, 3200)(gen);
    const std::string keys[] = {"key12", "key3999", "missing", "key700"};

    for (auto _ : state) {
        int64_t sink = 0;
        for (int q = 0; q < 100000; ++q) {
            // 4096 is a power of two, so the mask wraps the index cheaply.
            const int32_t a = args[static_cast<std::size_t>(q) & 4095];
            // Each kind of query gets a tenth of the calls. Some arguments go past the tables on
            // purpose of coverage: a % 150 reaches beyond 137 minions, a % 470 beyond 462 relics.
            switch (q % 10) {
            case 0: sink += dm.GetMinionInfo(a % 150).HpBase(); break;
            case 1: sink += dm.GetRelicInfo(a % 470).EffectV(); break;
            case 2: sink += dm.GetCostReinforceMinion(a); break;
            case 3: sink += dm.GetLevelBaseValue(a, a % 2000).F(); break;
            case 4: sink += static_cast<int64_t>(dm.GetCostLevup1(a % 8, a % 2000).GetDouble()); break;
            case 5: sink += dm.GetRandomMinionIndex_fromRank(a % 8); break;
            case 6: sink += dm.GetRevMinionBeforeIndex(a % 137); break;
            case 7: {
                const auto* users = dm.GetListRevRelicIndex_ForMaterial(a % 462);
                // A null list counts as no users.
                sink += users ? static_cast<int64_t>(users->size()) : 0;
                break;
            }
            // "missing" is not in the text file, so failed lookups are measured too.
            case 8: sink += static_cast<int64_t>(dm.GetLocalizedString(keys[a & 3]).size()); break;
            default: sink += static_cast<int64_t>(Formula::GetSpec(a % 137, a % 1300, a % 1500).hpNum.GetDouble()); break;
            }
        }
        benchmark::DoNotOptimize(sink);
    }
    // Counts single queries, so the reported rate is queries per second.
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_MixedQueries100k)->Unit(benchmark::kMillisecond);

void BM_GeneratedStageEnemies(benchmark::State& state)
{
    Content content;
    ZUDataManager& dm = ZUDataManager::Instance();
    const int32_t stage = static_cast<int32_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(dm.GetStageMinions(stage).size());
}
BENCHMARK(BM_GeneratedStageEnemies)->Arg(31)->Arg(1000)->Arg(6000);

} // namespace

BENCHMARK_MAIN();
