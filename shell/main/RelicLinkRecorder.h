#pragma once
// A relic link that does nothing but record its calls: the battle's default
// while no relic controller is registered, and the tests' stand-in. Its quest
// effects are 0 unless a test sets them.
#include <string>

#include "shell/main/IRelicLink.h"
#include "shell/main/LinkCallLog.h"

class RelicLinkRecorder : public IRelicLink {
public:
    void ClickGotoMain() override { log.Record("ClickGotoMain"); }
    void Init() override { log.Record("Init"); }
    void CalcAllEffects() override { log.Record("CalcAllEffects"); }
    void Clear() override { log.Record("Clear"); }
    int GetQuestGoldIncreaseEffect() override { return questGoldIncrease; }
    int GetQuestTimeDecreaseEffect() override { return questTimeDecrease; }
    int GetQuestOpenDecreaseEffect() override { return questOpenDecrease; }
    int GetQuestUpgradeCostDecreaseEffect() override { return questUpgradeCostDecrease; }
    bool IsFullInven() override { return fullInven; }
    void AppendRelic(int index) override { log.Record("AppendRelic " + std::to_string(index)); }

    LinkCallLog log{"relic"};
    int questGoldIncrease = 0;
    int questTimeDecrease = 0;
    int questOpenDecrease = 0;
    int questUpgradeCostDecrease = 0;
    bool fullInven = false;
};
