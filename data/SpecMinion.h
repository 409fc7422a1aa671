#pragma once
// The four battle statistics of a minion, portal, boss portal or tower.
#include "data/ZUDouble.h"

struct SpecMinion {
    ZUDouble hpNum;         // hit points
    ZUDouble atkNum;        // attack
    ZUDouble defPhysicNum;  // physical defence
    ZUDouble defMagicNum;   // magic defence
};
