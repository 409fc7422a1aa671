#pragma once
// ZUArrowUnicon7: the volley of ZUArrowMulti with the stun arrow's choice of
// target: a leader stays the target, else a random enemy within the
// shooter's reach, else the given target.
#include "weapons/ZUArrowMulti.h"

class ZUArrowUnicon7 : public ZUArrowMulti {
protected:
    ZUBaseActor* ChooseTarget(ZUBaseActor* target, ZUBaseActor* attacker) override;
};
