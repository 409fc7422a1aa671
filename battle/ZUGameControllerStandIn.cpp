/*
 * Redraws the user header if an active one is found, counts and logs rebirth calls, and publishes
 * both handlers by name in a method table chained to the Component one, built once on first use.
 */
#include "battle/ZUGameControllerStandIn.h"

#include <spdlog/spdlog.h>

#include "engine/Objects.h"
#include "shell/main/UserInfo.h"

void ZUGameControllerStandIn::ResetUserInfo()
{
    if (UserInfo* info = engine::find_first<UserInfo>())
        info->Reset();
}

void ZUGameControllerStandIn::Rebirth()
{
    ++_rebirths;
    spdlog::error("ZUGameController: a confirmed rebirth arrived, but the battle controller is not built yet");
}

const engine::MethodTable* ZUGameControllerStandIn::method_table() const
{
    static const engine::MethodTable table(Component::method_table(),
                                           {{"ResetUserInfo", &ZUGameControllerStandIn::ResetUserInfo},
                                            {"Rebirth", &ZUGameControllerStandIn::Rebirth}});
    return &table;
}
