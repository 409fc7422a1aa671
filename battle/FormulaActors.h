#pragma once
// The game formulas that need the battle actors.
#include "data/Vector2.h"

class ZUBaseActor;

namespace Formula {

// Where src stands when it touches target from its own side: at target's y,
// and r_src + r_target (own radii) left of target when src is left of it,
// else right of it.
Vector2 GetPosFrontTarget(const ZUBaseActor& src, const ZUBaseActor& target);

} // namespace Formula
