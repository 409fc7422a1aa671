/*
 * Finds the touching position beside a target: with radii 10 and 15 and the target at x 100, 75 or
 * 125.
 */
#include "battle/FormulaActors.h"

#include "battle/ZUBaseActor.h"

namespace Formula {

Vector2 GetPosFrontTarget(const ZUBaseActor& src, const ZUBaseActor& target)
{
    Vector2 s = src.GetPos();
    Vector2 t = target.GetPos();
    float gap = src.GetRadius_self() + target.GetRadius_self();
    return {s.x < t.x ? t.x - gap : t.x + gap, t.y};
}

} // namespace Formula
