#pragma once
// IGuardTower: what a guard minion asks of the barrack tower it belongs to.
// The barrack implements it; it is a component, kept by weak handle.
#include "data/Vector2.h"

class ZUBaseActor;
class ZUMinion;

class IGuardTower {
public:
    virtual ~IGuardTower() = default;

    // The road point the guards gather around.
    virtual Vector2 GetRoadPos() const = 0;
    // The actor is within the come-back reach (700) of the road point.
    virtual bool IsReachLimitedOn(const ZUBaseActor* actor) const = 0;
    // A fallen guard leaves the tower's list.
    virtual void RemoveGuard(ZUMinion* guard) = 0;
};
