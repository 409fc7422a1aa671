#pragma once
// What the main screen and the battle ask of the magic controller
// (ZUMagicController implements it): redraw the spell list, its named-timer
// service (the interface instance, which battle rebuilds leave alone), its
// set-up and the clearing of casts at each battle build. It lives on a child
// object of "ZUGameController" (put there by its folder's Register function
// through registry.Controllers().Add); the battle finds it with
// get_in_children and falls back to MagicLinkRecorder with a warning; the
// main screen finds it when needed and skips the step while there is none.
#include "data/ZUDouble.h"
#include "engine/Objects.h"

class ZUTimerController;

class IMagicLink {
public:
    virtual ~IMagicLink() = default;

    virtual void ChangedTokenNum(const ZUDouble& num) = 0;
    // Null when there is none.
    virtual ZUTimerController* GetInterfaceTimer() = 0;

    virtual void Init() = 0;
    // At each battle build: running casts and cooldown displays reset.
    virtual void ClearMagics() = 0;

    // The scene's one, or null.
    static IMagicLink* Find() { return engine::find_first<IMagicLink>(); }
};
