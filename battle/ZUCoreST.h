#pragma once
// The point weapons aim at: a core's world position and radius.
#include "data/Vector2.h"

struct ZUCoreST {
    Vector2 pos;
    float radius = 0.0f;
};
