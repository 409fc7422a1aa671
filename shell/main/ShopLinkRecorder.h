#pragma once
// A shop link that does nothing but record its calls: the battle's default
// while no shop controller is registered, and the tests' stand-in. No buff
// runs unless set.
#include <string>

#include "shell/main/IShopLink.h"
#include "shell/main/LinkCallLog.h"

class ShopLinkRecorder : public IShopLink {
public:
    void Init() override { log.Record("Init"); }
    bool IsPower10State() override { return power10; }
    bool IsSpeed5State() override { return speed5; }
    void ProvideSpeed5(float sec) override { log.Record("ProvideSpeed5 " + std::to_string(static_cast<int>(sec))); }

    LinkCallLog log{"shop"};
    bool power10 = false;
    bool speed5 = false;
};
