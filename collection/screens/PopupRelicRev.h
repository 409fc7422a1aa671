#pragma once
// POPUP_RELIC_REVOLUTION (argument = the index of the relic that evolves):
// from and to, the dia price, and the button that sends "rev_relic" while
// the relic inventory has room ("no empty relic slot" otherwise). The
// relic collection carries out the revolution on the reply and closes this
// popup and the detail.
#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"

class FrameRelic;

class PopupRelicRev : public engine::Component, public IPopup {
public:
    engine::Ref<engine::Text> _tNameFrom;
    engine::Ref<engine::Text> _tNameTo;
    engine::Ref<engine::GameObject> _imgIconFrom;
    engine::Ref<engine::GameObject> _imgIconTo;
    engine::Ref<FrameRelic> _frameFrom;
    engine::Ref<FrameRelic> _frameTo;
    engine::Ref<engine::Text> _revCost;
    engine::Ref<engine::Button> _btnRevolution;

    void GoActive() override;
    void GoActive(PopupAction) override {}
    void ClickRevolution();

private:
    bool _isLoaded = false;
    int32_t _rIndex = 0;
};
