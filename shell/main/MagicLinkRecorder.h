#pragma once
// A magic link that does nothing but record its calls: the battle's default
// while no magic controller is registered, and the tests' stand-in. Its timer
// service is whatever a test sets (none by default).
#include "shell/main/IMagicLink.h"
#include "shell/main/LinkCallLog.h"

class MagicLinkRecorder : public IMagicLink {
public:
    void ChangedTokenNum(const ZUDouble&) override { log.Record("ChangedTokenNum"); }
    ZUTimerController* GetInterfaceTimer() override { return interfaceTimer; }
    void Init() override { log.Record("Init"); }
    void ClearMagics() override { log.Record("ClearMagics"); }

    LinkCallLog log{"magic"};
    // Not owned; a test sets it to a timer it keeps alive.
    ZUTimerController* interfaceTimer = nullptr;
};
