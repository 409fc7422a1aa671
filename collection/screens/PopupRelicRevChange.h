#pragma once
// POPUP_RELIC_REV_CHANGE (argument = a material relic index): the owned
// relics of that index that may serve (at most twelve, least reinforced
// first, never the evolving relic); a press makes that relic the material,
// closes the popup and runs the caller's action. Each frame's press keeps
// the id it was drawn with.
#include "collection/ZURelicController.h"
#include "collection/screens/ChoicePopup.h"
#include "collection/screens/FrameRelic.h"

class PopupRelicRevChange : public ChoicePopup<ZURelicController, FrameRelic> {
public:
    Frames _frameRelics;

protected:
    Frames& FrameRefs() override { return _frameRelics; }
    std::vector<uint32_t> Candidates(int32_t material) override;
};
