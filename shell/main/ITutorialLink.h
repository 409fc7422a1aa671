#pragma once
// What the main screen and the battle ask of the tutorial controller
// (ZUTutorialController implements it). It lives on a child object of
// "ZUGameController" (put there by its folder's Register function through
// registry.Controllers().Add); the battle finds it with get_in_children and
// falls back to TutorialLinkRecorder with a warning; the main screen finds it
// when it needs it and skips the step while there is none. See IDeckLink.h.
#include "engine/Objects.h"
#include "state/LocalUserEnums.h"

class ITutorialLink {
public:
    virtual ~ITutorialLink() = default;

    // Opens the tutorial panel after `delay` seconds; the panel marks the
    // tutorial done when closed.
    virtual void ShowTutorial(TUTORIAL_INDEX tutorialIndex, float delay) = 0;

    virtual void Init() = 0;
    // A tutorial step is shown or about to be.
    virtual bool IsShow() = 0;
    // The rebirth effect, then the first-rebirth tutorial or the summary.
    virtual void ShowRebirth(bool isLevupStage50) = 0;

    // The scene's one, or null.
    static ITutorialLink* Find() { return engine::find_first<ITutorialLink>(); }
};
