#pragma once
// Clips the hits (and, in the window, the drawing) of everything below its
// object to the object's rectangle: the viewports of scroll and table views.
#include "engine/Component.h"

namespace engine {

class RectMask : public Component {};

} // namespace engine
