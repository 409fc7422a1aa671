/*
 * Registers the receiver under its key at start, then draws the controller's current value on
 * later enablings.
 */
#include "modes/screens/PvpLeagueReciever.h"

#include "modes/ZUPVPController.h"
#include "shell/ZUValueChangeDetector.h"

void PvpLeagueReciever::start()
{
    TakeControl();
    isLoad = true;
    if (ZUValueChangeDetector* vcd = ZUValueChangeDetector::Instance())
        vcd->Regist(GetKey(), this);
}

void PvpLeagueReciever::on_enable()
{
    // Before start() the control is not yet taken.
    if (!isLoad)
        return;
    if (const ZUPVPController* pvp = ZUPVPController::Find())
        Notify(CurrentValue(*pvp));
}
