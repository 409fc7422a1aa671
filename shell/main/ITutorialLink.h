#pragma once
// What the main screen asks of the tutorial controller (ZUTutorialController
// implements it on its scene object): show a first-visit step. The main
// screen finds it when it needs it and skips the step while there is none.
#include "engine/Objects.h"
#include "state/LocalUserEnums.h"

class ITutorialLink {
public:
    virtual ~ITutorialLink() = default;

    // Opens the tutorial panel after `delay` seconds; the panel marks the
    // tutorial done when closed.
    virtual void ShowTutorial(TUTORIAL_INDEX tutorialIndex, float delay) = 0;

    // The scene's one, or null.
    static ITutorialLink* Find() { return engine::find_first<ITutorialLink>(); }
};
