#pragma once
// A relic link that does nothing but record its calls: the battle's default
// while no relic controller is registered, and the tests' stand-in.
#include "shell/main/IRelicLink.h"
#include "shell/main/LinkCallLog.h"

class RelicLinkRecorder : public IRelicLink {
public:
    void ClickGotoMain() override { log.Record("ClickGotoMain"); }
    void Init() override { log.Record("Init"); }
    void CalcAllEffects() override { log.Record("CalcAllEffects"); }
    void Clear() override { log.Record("Clear"); }

    LinkCallLog log{"relic"};
};
