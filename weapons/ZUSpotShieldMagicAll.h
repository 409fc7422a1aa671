#pragma once
// ZUSpotShieldMagicAll: a spot (see ZUSpotBase) with a magic shield on every alive minion of the attacker's side.
#include "weapons/ZUSpotBase.h"

class ZUSpotShieldMagicAll : public ZUSpotBase {
public:
    static const ZUSpotRule RULE;

protected:
    const ZUSpotRule& Rule() const override { return RULE; }
};
