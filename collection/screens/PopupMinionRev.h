#pragma once
// POPUP_MINION_REVOLUTION (argument = the index of the minion that evolves):
// from and to, the dia price, and the button that sends "rev_minion" while
// the deck or the inventory has a free place ("no empty slot" otherwise).
// The roster carries out the revolution on the reply.
#include "collection/screens/ConfirmRevPopup.h"
#include "collection/screens/FrameMinion.h"

class PopupMinionRev : public ConfirmRevPopup<FrameMinion> {
public:
    void ClickRevolution() override;

protected:
    int32_t ResultOf(int32_t index) const override;
    std::string NameOf(int32_t index) const override;
    int32_t PriceOf(int32_t index) const override;
};
