#pragma once
// The composition root: wires the whole game into an App. Registers the two
// scenes, then calls each subsystem's Register... function once (screens and
// resources, reply handlers, save providers, controllers), and last gives
// every popup without a screen of its own a placeholder, so each real builder
// wins. Call once per App, before the first load.
//
// A new subsystem: its folder, its RegisterX(GameRegistry&) in a header at
// the folder's top, and one line in GameRoot.cpp.
#include "engine/App.h"

namespace GameRoot {

void Register(engine::App& app);

} // namespace GameRoot
