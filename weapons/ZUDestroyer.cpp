/*
 * Hands its own object to the engine's delayed destroy, so the object lives on for DELAY seconds.
 */
#include "weapons/ZUDestroyer.h"

#include "engine/Objects.h"

const engine::MethodTable* ZUDestroyer::method_table() const
{
    static const engine::MethodTable table(nullptr, {{"DestroyLater", &ZUDestroyer::DestroyLater}});
    return &table;
}

void ZUDestroyer::DestroyLater() { engine::destroy(&game_object(), DELAY); }
