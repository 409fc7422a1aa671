#pragma once
// A part of the game that keeps saved state: when the save is written it
// fills its own fields of the record the writer builds (the magic controller
// the magics, the deck controller the minions and their shop...), from its
// live state at that moment. Registered with SAVELOAD_100::AddSaveProvider.
#include "state/ZUSaveLiveState.h"

class ZUSaveProvider {
public:
    virtual ~ZUSaveProvider() = default;

    // Fills this provider's fields of `save`; leaves the others alone.
    virtual void FillSave(ZUSaveLiveState& save) = 0;
};
