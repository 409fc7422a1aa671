#pragma once
// POPUP_RELIC_REVOLUTION (argument = the index of the relic that evolves):
// from and to, the dia price, and the button that sends "rev_relic" while
// the relic inventory has room ("no empty relic slot" otherwise). The
// relic collection carries out the revolution on the reply and closes this
// popup and the detail.
#include "collection/screens/ConfirmRevPopup.h"
#include "collection/screens/FrameRelic.h"

class PopupRelicRev : public ConfirmRevPopup<FrameRelic> {
public:
    void ClickRevolution() override;

protected:
    int32_t ResultOf(int32_t index) const override;
    std::string NameOf(int32_t index) const override;
    int32_t PriceOf(int32_t index) const override;
};
