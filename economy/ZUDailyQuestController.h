#pragma once
// ZUDailyQuestController: the daily kill quests. Up to three quests are held,
// each asking for kills of up to four minion kinds (all kinds of all held
// quests differ) and paying diamonds (granted by the server through
// "reward_daily_quest"), a multiple of gold per second and, in the two top
// tiers, honor. Rewarding or passing a quest starts the 8-hour refill timer
// (id 0 on the timer table of its own object) unless it runs; when it ends
// the badge comes on, and the empty places are filled the next time the
// popup shows or at the next start. The tier is that of the rebirth
// stage-50 level when a quest is made.
//
// Lives on a child object of "ZUGameController" (RegisterEconomy); the
// battle controller runs Init (the start-up restore) and reports every
// enemy kill but the enemy leader's. A save provider once Init has run.
// Main thread only.
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "shell/main/IDailyQuestLink.h"
#include "state/DailyQuest.h"
#include "state/ZUSaveProvider.h"
#include "state/ZUUpgradeController.h"

// One target of a quest as a whole: kind -1 and num 0 when unused.
struct DailyQuestTarget {
    int kind = -1;
    int num = 0;
    int progress = 0;
    // Reached, or not asked for.
    bool Done() const { return num <= 0 || progress >= num; }
};

class ZUDailyQuestController : public engine::Component, public IDailyQuestLink, public ZUSaveProvider {
public:
    static constexpr int MAX_NUM_QUESTS = 3;
    static constexpr int INDEX_DAILY_QUEST = 0;
    static constexpr double DURATION_DAILY_QUEST = 28800.0;
    static constexpr float POLL_INTERVAL = 1.0f;
    // Tries to find a target kind no held quest uses yet.
    static constexpr int MAX_TARGET_DRAWS = 200;

    // ---- The battle's link ---------------------------------------------------
    // Once: the timer table and the start-up restore (Reset).
    void Init() override;
    // Every target of this kind, in every held quest, counts one more kill;
    // finished quests become done and light the badge.
    void NotifyKillMinion(int mIndex) override;

    bool IsInited() const { return _isInited; }
    // The start-up restore from the loaded save.
    void Reset();

    // ---- Player actions --------------------------------------------------------
    // A done quest: asks the server for its diamonds, then pays its gold and
    // honor here, removes it, starts the refill timer when none runs and
    // saves. False (and nothing changes) for a position past the end, a quest
    // not done, or a request that could not be sent.
    bool GetRewardDailyQuest(int dqIndex);
    // Passes the quest at a position without reward; the refill timer as
    // above. Nothing past the end.
    void CancelDailyQuest(int dqIndex);
    // Fills every empty place; true when a quest was made.
    bool MakeFullDailyQuest();
    // One new quest of the current tier, unless three are held.
    void MakeNewDailyQuest();

    // ---- State ---------------------------------------------------------------
    // Seconds left of the refill timer as of its last poll; 0 without one.
    double GetRemainTime() const;
    // Null past the end.
    const DailyQuest* GetDailyQuest(int dqIndex) const;
    int GetNumDailyQuest() const { return static_cast<int>(_dailyQuestList.size()); }
    bool IsNewDailyQuest() const { return _isNewDailyQuest; }
    ZUUpgradeController* GetUpgradeController() const { return _upgradeC.get(); }

    static DailyQuestTarget Target(const DailyQuest& dq, int k);
    static int CurrentTier();

    // ---- Badge ---------------------------------------------------------------
    // Broadcasts the badge state (key 16000).
    void NotifyNewDailyQuest();
    void ResetBadge();
    // Completion of the refill timer: the badge comes on.
    void CompleteMethod(int index);

    void FillSave(ZUSaveLiveState& save) override;

private:
    void RandomDailyQuest(int tier, DailyQuest& quest);
    int GetRandomMinionIndexForDailyQuest(int minRank, int maxRankExclusive) const;
    bool IsHeldKind(int kind) const;
    void CheckDoneDailyQuest();
    void RemoveAndRefill(int dqIndex);
    bool InRange(int dqIndex) const { return dqIndex >= 0 && dqIndex < GetNumDailyQuest(); }

    bool _isInited = false;
    engine::Ref<ZUUpgradeController> _upgradeC;
    std::vector<DailyQuest> _dailyQuestList;
    bool _isNewDailyQuest = false;
};
