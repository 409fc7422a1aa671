#pragma once
// One path point of a map: where it is and its distance value (a walker's
// remaining distance is d of its closest point plus its squared distance to
// that point).
#include "data/Vector2.h"

struct PathElement {
    Vector2 m_pathPoint;
    float m_dist = 0.0f;

    PathElement() = default;
    PathElement(Vector2 point, float dist) : m_pathPoint(point), m_dist(dist) {}
};
