#pragma once
// One relic gear slot: its state and the equipped relic's id (0 for none).
#include <cstdint>

#include "state/LocalUserEnums.h"

struct ZUGearRelic {
    STATUS_GEAR _statusGear = STATUS_GEAR::LOCKED;
    uint32_t _idRelic = 0;

    ZUGearRelic() = default;
    // The relic id is kept only for EQUIPED; any other state holds 0.
    ZUGearRelic(STATUS_GEAR statusGear, uint32_t idRelic)
        : _statusGear(statusGear), _idRelic(statusGear == STATUS_GEAR::EQUIPED ? idRelic : 0u)
    {
    }
    bool operator==(const ZUGearRelic&) const = default;
};
