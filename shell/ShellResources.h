#pragma once
// Registers the screen resources of the shell's popup system with an App's
// resource registry: the common popups, the static notices, the network-wait
// overlay, the maintenance notice, and a placeholder for every other popup
// path (a later real builder registered under the same path replaces it).
// Call once per App before the first popup is shown.
#include "engine/ResourceRegistry.h"

class ShellResources {
public:
    static constexpr const char* NET_LOADING = "UI/Popup/NetLoading";
    static constexpr const char* SERVER_REPAIR = "UI/Common/ServerRepair";

    static void Register(engine::ResourceRegistry& registry);
};
