#pragma once
// A shop buff icon of the main screen (sub key 1 speed-up, 2 power-up,
// 3 speed-5): lit (white) while its buff runs, transparent otherwise. The
// battle controller binds it with Register, which also asks the shop
// controller for the buff states.
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "engine/ui/Image.h"
#include "shell/ZUValueReciever.h"

class IngameShopIcon : public ZUValueReciever {
public:
    static constexpr const char* TAG = "IngameShopIcon";

    engine::Ref<engine::Image> _imgBadge;

    void Register();
    void Notify(int value) override;
    // "Register", which the battle controller sends to the tagged icons.
    const engine::MethodTable* method_table() const override;
};
