#pragma once
// What the main screen asks of the dungeon controller (ZUDungeonController
// implements it on its scene object): the dungeon tab was opened. Found when
// needed; the step is skipped while there is none.
#include "engine/Objects.h"

class IDungeonLink {
public:
    virtual ~IDungeonLink() = default;

    virtual void OnTabbed() = 0;

    // The scene's one, or null.
    static IDungeonLink* Find() { return engine::find_first<IDungeonLink>(); }
};
