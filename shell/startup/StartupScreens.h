#pragma once
// The screen resources of the start-up notices and the exit popups:
// "UI/Popup/ExitForSceneLoader" (the first scene's exit overlay),
// "UI/Common/NetErrorStart", "UI/Common/NetUnknownErrorStart",
// "UI/Common/VersionUpdateMust", "UI/Common/VersionUpdateNeed",
// "UI/Common/NotMacthDID", and the popups EXIT, MINOR_VERSION_UPDATE,
// NOT_MATCHING_DEVICE and LOAD_COMPLETE under their POPUP paths (replacing
// any placeholder).
#include "engine/ResourceRegistry.h"

namespace StartupScreens {

void Register(engine::ResourceRegistry& registry);

} // namespace StartupScreens
