#pragma once
// A daily-quest link that does nothing but record its calls: the battle's
// default while no daily-quest controller is registered, and the tests'
// stand-in.
#include <string>

#include "shell/main/IDailyQuestLink.h"
#include "shell/main/LinkCallLog.h"

class DailyQuestLinkRecorder : public IDailyQuestLink {
public:
    void Init() override { log.Record("Init"); }
    void NotifyKillMinion(int mIndex) override { log.Record("NotifyKillMinion " + std::to_string(mIndex)); }

    LinkCallLog log{"dailyquest"};
};
