#pragma once
// For tests and benchmarks: a save record that is its own provider, standing
// in for the controllers. Fill its fields, register it
// (SAVELOAD_100::AddSaveProvider(ptr)) and keep the pointer; each save copies
// the record as it is then, and dropping the pointer is the controllers going
// away.
#include "state/ZUSaveLiveState.h"
#include "state/ZUSaveProvider.h"

class ZUFixedSaveProvider : public ZUSaveLiveState, public ZUSaveProvider {
public:
    void FillSave(ZUSaveLiveState& save) override { save = static_cast<const ZUSaveLiveState&>(*this); }
};
