#pragma once
// ZUMeteoStun: a meteor whose blast area also stuns every enemy minion in it
// for the weapon's duration (while the area lasts, those that stay in it are
// stunned again).
#include "weapons/ZUMeteo.h"

class ZUMeteoStun : public ZUMeteo {
public:
    void ApplyAttack() override;
};
