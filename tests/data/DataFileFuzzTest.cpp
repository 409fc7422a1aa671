// Damaged data files must never crash the loader or a query: each mutation is
// either refused with an error or loads and answers every query in bounds
// (run under the sanitizers to catch reads past the buffer).
#include <gtest/gtest.h>

#include <random>

#include <spdlog/spdlog.h>

#include "data/Formula.h"
#include "data/ZUDataManager.h"
#include "engine/Random.h"
#include "fixtures/ZUDBFixture.h"

namespace {

// Returns a damaged copy and leaves the original as it is, so mutations do not pile up from round
// to round. The input must not be empty, and all choices come from the given generator.
std::vector<uint8_t> Mutate(const std::vector<uint8_t>& original, std::mt19937& gen)
{
    std::vector<uint8_t> bytes = original;
    // A position from 0 to n - 1. With n = 0 the upper bound would wrap round to a huge value, so
    // n must be at least 1.
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(gen); };
    switch (pick(5)) {
    case 0: // a few flipped bits
        // One to eight flips. Two of them may hit the same bit and cancel out, so a mutation can
        // leave the file unchanged.
        for (std::size_t i = 0, n = 1 + pick(8); i < n; ++i)
            bytes[pick(bytes.size())] ^= static_cast<uint8_t>(1u << pick(8));
        break;
    case 1: // a run of random bytes
    {
        const std::size_t at = pick(bytes.size());
        // One to sixteen bytes, cut short at the end of the buffer.
        for (std::size_t i = at, end = std::min(bytes.size(), at + 1 + pick(16)); i < end; ++i)
            bytes[i] = static_cast<uint8_t>(gen());
        break;
    }
    case 2: // truncated
        // The new size is below the old one, down to an empty file.
        bytes.resize(pick(bytes.size()));
        break;
    case 3: // a 32-bit field set to an extreme value (offsets, lengths, counts)
    {
        // Rounded to a multiple of four, where 32-bit fields are aligned: a buffer of 103 bytes
        // has 25 whole fields, and the last starts at 96.
        const std::size_t at = pick(bytes.size() / 4) * 4;
        const uint32_t values[] = {0, 0xFFFFFFFFu, 0x7FFFFFFFu, 0x80000000u, 11, 1000000};
        const uint32_t v = values[pick(6)];
        // Lowest byte first, the order the data file uses: 0x7FFFFFFF is written as FF FF FF 7F.
        for (std::size_t i = 0; i < 4 && at + i < bytes.size(); ++i)
            bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
        break;
    }
    default: // a chunk cut out of the middle
    {
        // Cuts out 1 to 64 bytes, less near the end. What follows moves forward, so offsets stored
        // earlier in the file point to the wrong place.
        const std::size_t at = pick(bytes.size());
        bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                    bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), at + 1 + pick(64))));
        break;
    }
    }
    return bytes;
}

// Touches every query with ordinary and hostile arguments.
int64_t Exercise(ZUDataManager& dm, std::mt19937& gen)
{
    // Adds up the answers so that every result is really read and the calls cannot be dropped as
    // unused.
    int64_t sink = 0;
    // Values around the ends of the small tables, such as 9 and 10, 59 and 60, or 299 and 300,
    // with negative and huge ones beside them.
    const int32_t probes[] = {-1000000, -1, 0, 1, 2, 3, 9, 10, 29, 30, 40, 59, 60, 299, 300, 1 << 30};
    for (int32_t i : probes) {
        sink += static_cast<int64_t>(dm.GetMinionInfo(i).HpBase());
        sink += static_cast<int64_t>(dm.GetRelicInfo(i).Rank());
        sink += static_cast<int64_t>(dm.GetQuestInfo(i).Time());
        sink += static_cast<int64_t>(dm.GetMagicInfo(i).OpenCost());
        sink += static_cast<int64_t>(dm.Get_Tower_Info(i).GuardNum());
        int32_t p0, p1, p2;
        // The remainder keeps the sign of i, so negative levels occur as well: -1 gives -1 and
        // -1000000 gives -4. A probe of 10 gives level 10, one past a magic's ten levels.
        dm.GetParamFromLev(i, i % 12, p0, p1, p2);
        sink += static_cast<int64_t>(p0) + static_cast<int64_t>(p1) + static_cast<int64_t>(p2);
        // The dungeons are 0 to 4, so both ends of this loop lie outside.
        for (int32_t d = -1; d <= 5; ++d) {
            if (const ZU_DB::DungeonParam* row = dm.GetDungeonParam(d, i))
                sink += row->Reinforce();
            sink += static_cast<int64_t>(dm.GetDungeonEnemy(d, i).size());
        }
        sink += static_cast<int64_t>(dm.GetCostReinforceMinion(i));
        sink += static_cast<int64_t>(dm.GetLevelBaseValue(i, i).F());
        // A comparison and not a cast of the number: a double too large for int64_t has no defined
        // conversion, and damaged costs may be that large.
        sink += static_cast<int64_t>(dm.GetCostLevup1(i % 9, i).GetDouble() > 0);
        sink += static_cast<int64_t>(dm.GetCostReinforce_from_to(i, i + 20).GetDouble() > 0);
        sink += static_cast<int64_t>(dm.GetRandomMinionIndex_fromRank(i));
        sink += static_cast<int64_t>(dm.GetRandomMinionIndex_fromRank_for_dailyQuest(i));
        sink += dm.GetRandomRelicIndex_fromRank(i);
        if (const ZU_DB::RevParam* rev = dm.GetRevolutionMinionInfo(i))
            sink += rev->RevIndex();
        if (const ZU_DB::RevParam* rev = dm.GetRevolutionRelicInfo(i))
            sink += rev->Material4();
        if (const auto* users = dm.GetListRevMinionIndex_ForMaterial(i))
            sink += static_cast<int64_t>(users->size());
        if (const auto* users = dm.GetListRevRelicIndex_ForMaterial(i))
            sink += static_cast<int64_t>(users->size());
        sink += static_cast<int64_t>(dm.GetRevMinionBeforeIndex(i));
        sink += static_cast<int64_t>(dm.GetRevBeforeIndex(i));
        sink += static_cast<int64_t>(Formula::GetSpec(i, i, i).hpNum.GetDouble() > 0);
    }
    sink += dm.GetPossibleReinfoce_byMedalCost(ZUDouble(1 << 30));
    // A rank list may be short or empty after damage, but an index it does hold must have a row,
    // as callers use it directly.
    for (int r = 0; r < 8; ++r) {
        for (int32_t m : dm.GetMinionRankList(r))
            EXPECT_TRUE(m >= 0 && m < dm.GetTotalMinionCount());
        for (int32_t m : dm.GetRelicRankList(r))
            EXPECT_TRUE(m >= 0 && m < dm.GetRelicNum());
    }
    // Stages on both sides of 30, after which stages are generated, and far beyond.
    for (int32_t stage : {1, 5, 30, 31, 50, 500, 1000, 5500})
        sink += static_cast<int64_t>(dm.GetStageMinions(stage).size());
    sink += static_cast<int64_t>(dm.GetStageMinions(std::uniform_int_distribution<int>(1, 2000)(gen)).size());
    return sink;
}

TEST(DataFileFuzzTest, MutatedFilesAreRefusedOrAnsweredSafely)
{
    zu_test::TempContent content;
    const std::vector<uint8_t> original = zu_test::BuildZUDB(zu_test::SmallTables());
    // The same generator also serves Exercise, so mutation n depends on every draw before it. To
    // replay a failure, run the loop from the start, not from n alone.
    std::mt19937 gen(20240613); // fixed: a failure can be replayed
    // The random picks inside the queries use the engine's own generator, which needs its own
    // fixed seed.
    engine::rng().Seed(5);

    const auto level = spdlog::get_level();
    spdlog::set_level(spdlog::level::off); // thousands of expected warnings
    int refused = 0, loaded = 0;
    int64_t sink = 0;
    constexpr int kMutations = 3000;
    for (int n = 0; n < kMutations; ++n) {
        const std::vector<uint8_t> bytes = Mutate(original, gen);
        // Write, reset, then ask for the instance: loading happens on that access, and without the
        // reset the previous data would answer.
        content.WriteData(bytes);
        ZUDataManager::ResetInstance();
        ZUDataManager& dm = ZUDataManager::Instance();
        if (dm.IsLoaded()) {
            ++loaded;
            EXPECT_TRUE(dm.GetLoadError().empty());
        } else {
            ++refused;
            ASSERT_FALSE(dm.GetLoadError().empty()) << "mutation " << n;
            // A refused file must leave no rows behind, not even those that could be read.
            EXPECT_EQ(dm.GetTotalMinionCount(), 0);
        }
        // Runs for refused files too, since the game may ask a manager that has no data.
        sink += Exercise(dm, gen);
        // Stops at the first bad mutation, so that its number is reported and later failures do
        // not bury it.
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "first failing mutation: " << n;
            break;
        }
    }
    spdlog::set_level(level);
    // Both outcomes must actually occur, or the mutations test nothing.
    EXPECT_GT(refused, kMutations / 10);
    // Of 3000 mutations, more than 300 must be refused and more than 300 must load.
    EXPECT_GT(loaded, kMutations / 10);
    RecordProperty("refused", refused);
    RecordProperty("loaded", loaded);
    (void)sink;
}

} // namespace
