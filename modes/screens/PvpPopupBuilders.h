#pragma once
// The resources of the match popup ("UI/Popup/Pvp Detail") and the PVP
// victory popup ("UI/Popup/Result Win Pvp"), replacing their placeholders.
#include "engine/ResourceRegistry.h"

namespace PvpPopupBuilders {

void Register(engine::ResourceRegistry& registry);

} // namespace PvpPopupBuilders
