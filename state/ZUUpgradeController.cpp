/*
 * Finds or adds the countdown table on an object.
 */
#include "state/ZUUpgradeController.h"

ZUUpgradeController::ZUUpgradeController() = default;
ZUUpgradeController::~ZUUpgradeController() = default;

ZUUpgradeController& ZUUpgradeController::StartOn(engine::GameObject& owner, float interval)
{
    ZUUpgradeController* timers = owner.get<ZUUpgradeController>();
    if (!timers)
        timers = &owner.add_component<ZUUpgradeController>();
    // Also resets a table already there: its countdowns go, its event listeners stay.
    timers->Init(interval);
    return *timers;
}
