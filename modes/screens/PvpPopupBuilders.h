#pragma once
// The resources of the match popup ("UI/Popup/Pvp Detail") and the PVP
// victory and defeat popups ("UI/Popup/Result Win Pvp", "UI/Popup/Result
// Lose Pvp"), replacing their placeholders.
#include "engine/ResourceRegistry.h"

namespace PvpPopupBuilders {

void Register(engine::ResourceRegistry& registry);

} // namespace PvpPopupBuilders
