#pragma once
// The quest numbers: cycle time, rewards, opening and upgrade prices, and
// gold per second, for one quest row and the four quest effect sums (whole
// percent points) given. Pure: the quest controller hands in the effects it
// reads from the relics at that moment.
#include <cstdint>

#include "data/ZUDouble.h"
#include "data/ZUDB_generated.h"

struct QuestEffects {
    int gold = 0;        // QUEST_GOLD_INCREASE: reward up
    int time = 0;        // QUEST_TIME_DECREASE: cycle down
    int open = 0;        // QUEST_OPEN_DECREASE: opening price down
    int upgradeCost = 0; // QUEST_UPGRADE_COST_DECREASE: upgrade price down
};

class QuestPrices {
public:
    // Gold per second while no quest is open.
    static constexpr int NO_QUEST_REWARDS_PER_SEC = 10;

    // Whole seconds, at least 1 (a zero cycle would pay every frame).
    static int CycleTime(const ZU_DB::QuestParam& prm, int timeEffect);
    // Gold added to the cycle reward per level.
    static ZUDouble RewardPlus(const ZU_DB::QuestParam& prm, int goldEffect);
    // The raised base reward plus RewardPlus per level.
    static ZUDouble Reward(const ZU_DB::QuestParam& prm, int level, int goldEffect);
    // Open x 1000 / (1000 + 10 x effect), never below 1.
    static ZUDouble OpenCost(const ZU_DB::QuestParam& prm, int openEffect);
    // CostUpgrade x ((level + 1) + ... + (level + add)), lowered by the
    // effect; never below 1 (also for add <= 0).
    static ZUDouble UpgradeCost(const ZU_DB::QuestParam& prm, int level, int add, int upgradeEffect);
    // num x max(1, floor(10^6 / max(1, sec))) / 10^6.
    static ZUDouble DivideBySeconds(const ZUDouble& num, int sec);
};
