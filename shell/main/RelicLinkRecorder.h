#pragma once
// A relic link that does nothing but record its calls: the battle's default
// while no relic controller is registered, and the tests' stand-in. Its quest
// effects are 0 unless a test sets them; it adds no relic.
#include <vector>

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
    int GetMinionUpgradeDecreaseEffect() override { return minionUpgradeDecrease; }
    Formula::SpecEffects GetSpecEffects(Defs::SPECIES, bool) override { return specEffects; }
    uint32_t AppendRelic(int32_t index) override
    {
        log.Record("AppendRelic");
        appended.push_back(index);
        return 0;
    }
    bool IsFullInven() const override { return isFullInven; }

    LinkCallLog log{"relic"};
    int questGoldIncrease = 0;
    int questTimeDecrease = 0;
    int questOpenDecrease = 0;
    int questUpgradeCostDecrease = 0;
    int minionUpgradeDecrease = 0;
    Formula::SpecEffects specEffects;
    std::vector<int32_t> appended;
    bool isFullInven = false;
};
