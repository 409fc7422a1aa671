#pragma once
// POPUP_MINION_REV_CHANGE (argument = a material kind): the owned minions of
// that kind that may serve (at most twelve, lowest reinforcement first); a
// press makes that minion the material, closes the popup and runs the
// caller's action. Each portrait's press keeps the id it was drawn with.
#include "collection/ZUDeckController.h"
#include "collection/screens/ChoicePopup.h"
#include "collection/screens/FrameMinion.h"

class PopupMinionRevChange : public ChoicePopup<ZUDeckController, FrameMinion> {
public:
    Frames _frameMinions;

protected:
    Frames& FrameRefs() override { return _frameMinions; }
    std::vector<uint32_t> Candidates(int32_t material) override;
};
