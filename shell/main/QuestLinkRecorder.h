#pragma once
// A quest link that does nothing but record its calls: the battle's default
// while no quest controller is registered, and the tests' stand-in. Its gold
// per second is that of a list with no open quest (10) unless set.
#include <string>

#include "shell/main/IQuestLink.h"
#include "shell/main/LinkCallLog.h"

class QuestLinkRecorder : public IQuestLink {
public:
    void Init() override { log.Record("Init"); }
    void ShowUpOfflineReport(int offlineStage) override
    {
        log.Record("ShowUpOfflineReport " + std::to_string(offlineStage));
    }
    ZUDouble GetLastRewardsPer1Sec() override { return rewardsPer1Sec; }
    void Clear() override { log.Record("Clear"); }
    void ReloadData() override { log.Record("ReloadData"); }

    LinkCallLog log{"quest"};
    ZUDouble rewardsPer1Sec{10};
};
