#pragma once
// What the main screen asks of the deck controller (ZUDeckController
// implements it on its scene object): redraw the deck list when the minion
// tab opens. Found when needed; the step is skipped while there is none.
#include "engine/Objects.h"

class IDeckLink {
public:
    virtual ~IDeckLink() = default;

    virtual void RefreshMainList() = 0;

    // The scene's one, or null.
    static IDeckLink* Find() { return engine::find_first<IDeckLink>(); }
};
