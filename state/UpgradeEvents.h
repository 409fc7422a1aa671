#pragma once
// Binds one event of a timer table (started, refreshed, completed) to a
// method of its owner, for as long as the owner lives.
#include <cstdint>

#include "engine/Event.h"
#include "engine/Handle.h"

template <class Owner>
void BindUpgradeEvent(engine::Event<int32_t>& event, Owner& owner, void (Owner::*method)(int32_t))
{
    const engine::Ref<Owner> self(&owner);
    event.add(
        [self, method](int32_t id) {
            if (Owner* o = self.get())
                (o->*method)(id);
        },
        engine::Ref<engine::Object>(self));
}
