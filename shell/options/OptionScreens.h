#pragma once
// The screen resources of the options menu and its popups: the menu
// ("UI/Popup/Option"), the player info, the language list with its cell and
// its confirmation, the contact mail and the nickname change. Registering
// replaces their placeholders. The menu's entries come from one table; the
// developer's reset entry is added only when OptionSettings allows it when
// the menu is first built.
#include "engine/ResourceRegistry.h"

namespace OptionScreens {

void Register(engine::ResourceRegistry& registry);

} // namespace OptionScreens
