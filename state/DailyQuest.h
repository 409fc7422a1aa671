#pragma once
// One daily quest: up to four minion targets with counts, its rewards and the
// progress on each target.
#include <cstdint>

struct DailyQuest {
    int32_t mindex0 = 0, mindex1 = 0, mindex2 = 0, mindex3 = 0;
    int32_t num0 = 0, num1 = 0, num2 = 0, num3 = 0;
    int32_t rewardDia = 0;
    int32_t rewardGold = 0;
    int32_t rewardHonor = 0;
    int32_t progress0 = 0, progress1 = 0, progress2 = 0, progress3 = 0;
    bool isDone = false;
    bool operator==(const DailyQuest&) const = default;
};
