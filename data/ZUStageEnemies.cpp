/*
 * Turns a stage number or a database row into the list of enemies to fight. Each builder first
 * moves the previous list's entries to the spare stack; Append then takes one entry off the stack
 * per new enemy entry, sets it and adds it to the shared list, whose reference is returned.
 * Generated stages combine three static rules: base count, share table and species. Randomness
 * decides only which minion of a rank appears, so the counts per rank follow from the stage alone.
 */
#include "data/ZUStageEnemies.h"

#include <algorithm>
#include <limits>

#include <spdlog/spdlog.h>

#include "engine/Random.h"

namespace {
// Shares of the eight ranks; row p serves stages 500p .. 500p + 499 (row 0
// from stage 31, row 11 from 5500 on).
constexpr ZUStageEnemies::RankShares RATIO_RANK_500_ = {0.4f, 0.3f, 0.3f, 0, 0, 0, 0, 0};
constexpr ZUStageEnemies::RankShares RATIO_RANK_1000 = {0.35f, 0.3f, 0.3f, 0.05f, 0, 0, 0, 0};
constexpr ZUStageEnemies::RankShares RATIO_RANK_1500 = {0.3f, 0.3f, 0.3f, 0.1f, 0, 0, 0, 0};
constexpr ZUStageEnemies::RankShares RATIO_RANK_2000 = {0.25f, 0.3f, 0.3f, 0.1f, 0.05f, 0, 0, 0};
constexpr ZUStageEnemies::RankShares RATIO_RANK_2500 = {0.2f, 0.2f, 0.3f, 0.2f, 0.1f, 0, 0, 0};
constexpr ZUStageEnemies::RankShares RATIO_RANK_3000 = {0.1f, 0.2f, 0.3f, 0.2f, 0.15f, 0.05f, 0, 0};
constexpr ZUStageEnemies::RankShares RATIO_RANK_3500 = {0.1f, 0.15f, 0.3f, 0.2f, 0.15f, 0.1f, 0, 0};
constexpr ZUStageEnemies::RankShares RATIO_RANK_4000 = {0.05f, 0.1f, 0.15f, 0.2f, 0.2f, 0.2f, 0.1f, 0};
constexpr ZUStageEnemies::RankShares RATIO_RANK_4500 = {0.05f, 0.1f, 0.1f, 0.2f, 0.2f, 0.2f, 0.1f, 0.05f};
constexpr ZUStageEnemies::RankShares RATIO_RANK_5000 = {0.05f, 0.05f, 0.1f, 0.2f, 0.2f, 0.2f, 0.1f, 0.1f};
constexpr ZUStageEnemies::RankShares RATIO_RANK_5500 = {0.05f, 0.05f, 0.05f, 0.1f, 0.2f, 0.2f, 0.2f, 0.15f};
constexpr ZUStageEnemies::RankShares RATIO_RANK_6000 = {0.05f, 0.05f, 0.05f, 0.05f, 0.2f, 0.2f, 0.2f, 0.2f};

constexpr int kSpareBatch = 10;
constexpr int kSlotsPerStage = 10;
} // namespace

ZUStageEnemies::ZUStageEnemies()
    : m_ratioRanks{RATIO_RANK_500_, RATIO_RANK_1000, RATIO_RANK_1500, RATIO_RANK_2000,
                   RATIO_RANK_2500, RATIO_RANK_3000, RATIO_RANK_3500, RATIO_RANK_4000,
                   RATIO_RANK_4500, RATIO_RANK_5000, RATIO_RANK_5500, RATIO_RANK_6000}
{
    LoadStageMinion(kSpareBatch);
}

void ZUStageEnemies::LoadStageMinion(int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        _poolStageMinion.emplace_back(0, 0);
}

StageMinion ZUStageEnemies::ReuseStageMinion()
{
    if (_poolStageMinion.empty())
        LoadStageMinion(kSpareBatch);
    // Copied out before pop_back ends the element's life. The copy still holds its former values
    // until Append resets it.
    StageMinion entry = _poolStageMinion.back();
    _poolStageMinion.pop_back();
    return entry;
}

void ZUStageEnemies::TrashStageMinion(StageMinion entry) { _poolStageMinion.push_back(entry); }

void ZUStageEnemies::ClearStageMinionList()
{
    for (const StageMinion& entry : _smeList)
        _poolStageMinion.push_back(entry);
    _smeList.clear();
}

void ZUStageEnemies::Append(int32_t index, int32_t num)
{
    StageMinion entry = ReuseStageMinion();
    entry.Reset(index, num);
    _smeList.push_back(entry);
}

const std::vector<StageMinion>& ZUStageEnemies::BuildFixed(const ZU_DB::StageMinionParam* row)
{
    // Cleared before the row test, so a missing row cannot leave the previous battle's enemies in
    // the list.
    ClearStageMinionList();
    if (!row)
        return _smeList;
    const ZU_DB::StageMinionElement* slots[kSlotsPerStage] = {
        &row->ElMinion0(), &row->ElMinion1(), &row->ElMinion2(), &row->ElMinion3(), &row->ElMinion4(),
        &row->ElMinion5(), &row->ElMinion6(), &row->ElMinion7(), &row->ElMinion8(), &row->ElMinion9()};
    // The row has ten slots; a larger count cannot name more.
    const int32_t count = std::clamp(row->NumElement(), 0, kSlotsPerStage);
    for (int32_t i = 0; i < count; ++i)
        Append(slots[i]->MinionIndex(), slots[i]->MinionNum());
    return _smeList;
}

const std::vector<StageMinion>& ZUStageEnemies::BuildGenerated(int32_t stage, const Candidates& candidates)
{
    ClearStageMinionList();
    m_num_ranks.clear();

    const int32_t a = BaseEnemyCount(stage);
    const RankShares& shares = m_ratioRanks[RatioPosition(stage)];
    for (int r = 0; r < NUM_RANKS; ++r) {
        // Single precision on purpose: 40 x 0.35f is 14, where a double
        // product of the decimal share could land just below.
        const float product = static_cast<float>(a) * shares[r];
        // Truncation drops the fractions, so the total can fall short of the base count: stage 31
        // has 14, whose shares 5.6, 4.2 and 4.2 give 5 + 4 + 4 = 13.
        m_num_ranks.push_back(static_cast<int32_t>(product));
    }

    // The species changes every ten stages: 31 / 10 = 3 gives species 3, 40 / 10 = 4 wraps to 0.
    const int32_t species = StageSpecies(stage);
    for (int r = 0; r < NUM_RANKS; ++r) {
        const std::vector<int32_t>& pool = candidates[species][r];
        if (m_num_ranks[r] > 0 && pool.empty()) {
            spdlog::warn("stage {}: no rank {} minion of species {} to draw; {} enemies left out", stage, r,
                         species, m_num_ranks[r]);
            continue;
        }
        for (int32_t n = 0; n < m_num_ranks[r]; ++n) {
            // The pool is not empty here, so last is at least 0 and the clamp's bounds are in
            // order. One minion can be drawn several times.
            const int last = static_cast<int>(pool.size()) - 1;
            const int p = std::clamp(engine::rng().range_int(0, last + 1), 0, last);
            Append(pool[static_cast<std::size_t>(p)], 1);
        }
    }
    return _smeList;
}

const std::vector<StageMinion>& ZUStageEnemies::BuildDungeon(const ZU_DB::DungeonParam* row)
{
    ClearStageMinionList();
    if (!row)
        return _smeList;
    for (const ZU_DB::StageMinionElement* slot : {&row->ElMinion0(), &row->ElMinion1(), &row->ElMinion2()}) {
        if (slot->MinionIndex() != -1)
            Append(slot->MinionIndex(), slot->MinionNum());
    }
    return _smeList;
}

int32_t ZUStageEnemies::BaseEnemyCount(int32_t stage)
{
    int32_t a = stage / 100 + 14;
    // Largest multiple first, because 1000 is also a multiple of 500, 100 and 50. Stage 1000 gives
    // 24 x 4 = 96, stage 1500 gives 29 x 3 = 87, stage 350 gives 17 x 1.5 = 25.5, cut to 25.
    if (stage % 1000 == 0)
        a *= 4;
    else if (stage % 500 == 0)
        a *= 3;
    else if (stage % 100 == 0)
        a *= 2;
    else if (stage % 50 == 0)
        a = static_cast<int32_t>(static_cast<float>(a) * 1.5f);
    return a;
}

int32_t ZUStageEnemies::RatioPosition(int32_t stage)
{
    // Stage 6000 would be row 12, one past the table; the clamp holds it at 11.
    return std::clamp(stage / 500, 0, NUM_RATIO_TABLES - 1);
}

int32_t ZUStageEnemies::StageSpecies(int32_t stage)
{
    const int32_t s = (stage / 10) % NUM_SPECIES;
    // The C++ remainder takes the dividend's sign: stage -10 gives -1, which becomes 3 and stays a
    // valid index.
    return s < 0 ? s + NUM_SPECIES : s;
}

int32_t ZUStageEnemies::GetRebirthReward(int32_t stage)
{
    if (stage < 30)
        return 0;
    const int64_t k = (static_cast<int64_t>(stage) - 30) / 10;
    // Stage 50 has k = 2: 100 + 100 + 15 = 215, which is 100 plus steps of 50 and 65. k * (k - 1)
    // is even, so the halving is exact, and 64 bits hold the product for the largest stage.
    const int64_t reward = 100 + 50 * k + 15 * k * (k - 1) / 2;
    return static_cast<int32_t>(std::min<int64_t>(reward, std::numeric_limits<int32_t>::max()));
}
