#pragma once
// The enemies of a battle: fixed rows for stages 1..30 and dungeons, counts
// by rank and random minions of one species from stage 31 on. The result is
// one shared list whose entries are recycled through a spare stack; it stays
// valid only until the next build, so callers read it at once.
#include <array>
#include <cstdint>
#include <vector>

#include "data/StageMinion.h"
#include "data/ZUDB_generated.h"

class ZUStageEnemies {
public:
    static constexpr int NUM_SPECIES = 4;
    static constexpr int NUM_RANKS = 8;
    static constexpr int LAST_FIXED_STAGE = 30;
    static constexpr int NUM_RATIO_TABLES = 12;

    using RankShares = std::array<float, NUM_RANKS>;
    // Candidate minion indices by species and rank.
    using Candidates = std::array<std::array<std::vector<int32_t>, NUM_RANKS>, NUM_SPECIES>;

    // Starts with 10 spare entries.
    ZUStageEnemies();

    // Entries 0 .. NumElement-1 of a fixed stage row (NumElement clamped to
    // the row's ten slots). A missing row gives an empty list.
    const std::vector<StageMinion>& BuildFixed(const ZU_DB::StageMinionParam* row);
    // One entry (index, 1) per enemy, ranks 0..7, in draw order. An empty
    // candidate list of a needed rank is skipped with a warning.
    const std::vector<StageMinion>& BuildGenerated(int32_t stage, const Candidates& candidates);
    // Each of the row's three slots whose MinionIndex is not -1. A missing
    // row gives an empty list.
    const std::vector<StageMinion>& BuildDungeon(const ZU_DB::DungeonParam* row);

    const std::vector<StageMinion>& List() const { return _smeList; }
    // Generated enemies per rank of the last generated stage.
    const std::vector<int32_t>& NumRanks() const { return m_num_ranks; }

    // Spare entries.
    void LoadStageMinion(int32_t count);
    StageMinion ReuseStageMinion();
    void TrashStageMinion(StageMinion entry);
    void ClearStageMinionList();
    std::size_t SpareCount() const { return _poolStageMinion.size(); }

    // Rules of generated stages, exposed for the screens and tests.
    // a = stage / 100 + 14, then x4 on multiples of 1000, x3 of 500, x2 of
    // 100, x1.5 (truncated) of 50.
    static int32_t BaseEnemyCount(int32_t stage);
    // Which ratio table serves the stage: min(11, stage / 500).
    static int32_t RatioPosition(int32_t stage);
    // Species of a generated stage: (stage / 10) mod 4.
    static int32_t StageSpecies(int32_t stage);
    const std::array<RankShares, NUM_RATIO_TABLES>& RATIO_RANKS() const { return m_ratioRanks; }

    // Medals of a rebirth at the stage: 0 below 30, 100 for 30..39, then per
    // full ten stages a step that starts at 50 and grows by 15. Saturates at
    // INT32_MAX for absurd stages instead of overflowing.
    static int32_t GetRebirthReward(int32_t stage);

private:
    void Append(int32_t index, int32_t num);

    std::vector<StageMinion> _smeList;
    std::vector<StageMinion> _poolStageMinion;
    std::vector<int32_t> m_num_ranks;
    std::array<RankShares, NUM_RATIO_TABLES> m_ratioRanks;
};
