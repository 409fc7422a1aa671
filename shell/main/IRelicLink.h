#pragma once
// What the main screen asks of the relic controller (ZURelicController
// implements it on its scene object): redraw when the relic tab opens. Found
// when needed; the step is skipped while there is none.
#include "engine/Objects.h"

class IRelicLink {
public:
    virtual ~IRelicLink() = default;

    virtual void ClickGotoMain() = 0;

    // The scene's one, or null.
    static IRelicLink* Find() { return engine::find_first<IRelicLink>(); }
};
