#pragma once
// Base of the receivers of the player's league values: at start it takes its
// control from its own object and registers under its key; each later
// enabling draws the PVP controller's current value at once, since a hidden
// receiver misses the broadcasts.
#include "shell/ZUValueReciever.h"

class ZUPVPController;

class PvpLeagueReciever : public ZUValueReciever {
public:
    // Started (registered).
    bool isLoad = false;

protected:
    void start() override;
    void on_enable() override;
    // Takes the control from the receiver's own object.
    virtual void TakeControl() = 0;
    virtual int CurrentValue(const ZUPVPController& pvp) const = 0;
};
