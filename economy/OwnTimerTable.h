#pragma once
// The wall-clock timer table a controller keeps on its own object: found or
// added, polled at the controller's interval, its events sent to the
// controller's handlers for as long as the controller lives.
#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "state/ZUUpgradeController.h"

template <class Owner>
ZUUpgradeController& OwnTimerTable(Owner& owner, float interval, void (Owner::*onCompleted)(int),
                                   void (Owner::*onRefreshed)(int) = nullptr)
{
    ZUUpgradeController* timers = owner.game_object().template get<ZUUpgradeController>();
    if (!timers)
        timers = &owner.game_object().template add_component<ZUUpgradeController>();
    timers->Init(interval);
    const engine::Ref<Owner> self(&owner);
    const auto forward = [self](void (Owner::*handler)(int)) {
        return [self, handler](int32_t id) {
            if (Owner* o = self.get())
                (o->*handler)(id);
        };
    };
    if (onRefreshed)
        timers->OnRefreshedUpgrade().add(forward(onRefreshed), engine::Ref<engine::Object>(self));
    timers->OnCompletedUpgrade().add(forward(onCompleted), engine::Ref<engine::Object>(self));
    return *timers;
}
