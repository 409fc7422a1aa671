#pragma once
// The screen resources of the intro and the consent panel: "UI/Intro/Intro 1"
// to "UI/Intro/Intro 4" (ZUIntro1..4 at the root) and "UI/Common/Privacy"
// (ZUPrivacy at the root, with a close button that removes the panel).
#include "engine/ResourceRegistry.h"

namespace IntroScreens {

void Register(engine::ResourceRegistry& registry);

} // namespace IntroScreens
