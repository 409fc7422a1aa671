#pragma once
// ZURayFreeze: a ray that also freezes a minion it hits for the shot's
// duration (a range shot's duration 0 ends the freeze at its first update).
#include "weapons/ZURay.h"

class ZURayFreeze : public ZURay {
public:
    void ApplyAttack() override;
};
