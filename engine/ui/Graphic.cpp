#include "engine/ui/Graphic.h"

#include "engine/ui/UIEvents.h"

namespace engine {

// A screen with graphics needs touches routed; the first graphic installs it.
Graphic::Graphic() { UIEvents::instance(); }

} // namespace engine
