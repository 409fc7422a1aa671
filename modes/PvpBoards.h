#pragma once
// The PVP panel's four server lists as the controller keeps them for the
// run: the player's battle records (most recent first), the ranking of the
// player's ground and the top 100 (highest rating first), an earlier
// league's top 100 (reply order), and the reward of places 1 to 100.
#include <array>
#include <vector>

#include "shell/main/PvpRanking.h"
#include "shell/main/PvpRecord.h"

class PvpBoards {
public:
    static constexpr int TOP_PLACES = 100;

    void ClearRecords() { _records.clear(); }
    void AddRecord(const PvpRecord& r) { _records.push_back(r); }
    // Marks the records arrived and sorts them by time.
    void FlagLoadedRecord();
    void ClearRankings() { _rankings.clear(); }
    void AddRanking(const PvpRanking& r) { _rankings.push_back(r); }
    void FlagLoadedRanking();
    void ClearTop100() { _top100.clear(); }
    void AddTop100(const PvpRanking& r) { _top100.push_back(r); }
    void FlagLoadedTop100();
    // 100 zero rewards.
    void ClearTop100Reward() { _rewards.fill(0); }
    // Places 1 .. sunwi (at most 100) get at least `reward`.
    void AddTop100Reward(int sunwi, int reward);
    void ClearOldTop100() { _oldTop100.clear(); }
    void AddOldTop100(const PvpRanking& r) { _oldTop100.push_back(r); }
    // Highest rating first (the earlier league's popup sorts on arrival).
    void SortOldTop100();

    const std::vector<PvpRecord>& Records() const { return _records; }
    const std::vector<PvpRanking>& Rankings() const { return _rankings; }
    const std::vector<PvpRanking>& Top100() const { return _top100; }
    const std::vector<PvpRanking>& OldTop100() const { return _oldTop100; }
    // The reward of the place at `row` (0-based); 0 from row 100 on.
    int Top100Reward(int row) const;
    bool IsLoadedRecord() const { return _isLoadedRecord; }
    bool IsLoadedRanking() const { return _isLoadedRanking; }
    bool IsLoadedTop100() const { return _isLoadedTop100; }

private:
    std::vector<PvpRecord> _records;
    std::vector<PvpRanking> _rankings;
    std::vector<PvpRanking> _top100;
    std::vector<PvpRanking> _oldTop100;
    std::array<int, TOP_PLACES> _rewards{};
    bool _isLoadedRecord = false;
    bool _isLoadedRanking = false;
    bool _isLoadedTop100 = false;
};
