#pragma once
// The wall-clock timer table a controller keeps on its own object: found or
// added, polled at the controller's interval, its events sent to the
// controller's handlers for as long as the controller lives.
#include <cstdint>

#include "state/UpgradeEvents.h"
#include "state/ZUUpgradeController.h"

template <class Owner>
ZUUpgradeController& OwnTimerTable(Owner& owner, float interval, void (Owner::*onCompleted)(int32_t),
                                   void (Owner::*onRefreshed)(int32_t) = nullptr)
{
    ZUUpgradeController& timers = ZUUpgradeController::StartOn(owner.game_object(), interval);
    if (onRefreshed)
        BindUpgradeEvent(timers.OnRefreshedUpgrade(), owner, onRefreshed);
    BindUpgradeEvent(timers.OnCompletedUpgrade(), owner, onCompleted);
    return timers;
}
