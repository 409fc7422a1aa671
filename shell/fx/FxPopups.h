#pragma once
// Registers the screens of the eight effect popups under their POPUP
// resource paths ("UI/Fx/..."), replacing the popup system's placeholders.
// Call once per App, after ShellResources::Register.
#include "engine/ResourceRegistry.h"

class FxPopups {
public:
    static void Register(engine::ResourceRegistry& registry);
};
