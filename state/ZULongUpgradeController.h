#pragma once
// ZULongUpgradeController: the wall-clock countdown table with 64-bit ids;
// ids compare as whole 64-bit values and every event carries the full id.
// Every rule is in ZUUpgradeTable.h.
#include <cstdint>

#include "state/ZUUpgradeTable.h"

class ZULongUpgradeController : public ZUUpgradeTable<int64_t> {
public:
    using myLongEvent = IdEvent;

    ZULongUpgradeController();
    ~ZULongUpgradeController() override;
};
