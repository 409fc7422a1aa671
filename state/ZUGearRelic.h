#pragma once
// One relic gear slot: its state and the equipped relic's id (0 for none).
#include <cstdint>

#include "state/LocalUserEnums.h"

struct ZUGearRelic {
    STATUS_GEAR _statusGear = STATUS_GEAR::LOCKED;
    uint32_t _idRelic = 0;
    bool operator==(const ZUGearRelic&) const = default;
};
