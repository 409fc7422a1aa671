#pragma once
// What the main screen asks of the magic controller (ZUMagicController
// implements it on its scene object): redraw the spell list, and its
// named-timer service (the interface instance), which battle rebuilds leave
// alone. Found when needed; the step is skipped while there is none.
#include "data/ZUDouble.h"
#include "engine/Objects.h"

class ZUTimerController;

class IMagicLink {
public:
    virtual ~IMagicLink() = default;

    virtual void ChangedTokenNum(const ZUDouble& num) = 0;
    // Null when there is none.
    virtual ZUTimerController* GetInterfaceTimer() = 0;

    // The scene's one, or null.
    static IMagicLink* Find() { return engine::find_first<IMagicLink>(); }
};
