#pragma once
// ZUBombPumpkin: a bomb aimed at its target's core. It lands when it comes
// down to the height that core had at launch and vanishes there, leaving no
// ground mark; blast, shake, effect and fade are the bomb's.
//
// Template fields: m_isRolling, m_radius_multiDamage, _hitGO.
#include "weapons/ZUBomb.h"

class ZUBombPumpkin : public ZUBomb {
protected:
    Vector2 AimOf(const ZUBaseActor& target) const override { return target.GetPos_Core(); }
    float GroundYOf(const ZUBaseActor& target, Vector2 /*end*/) const override { return target.GetPos_Core().y; }
    std::string LandedSprite() const override { return ""; }
};
