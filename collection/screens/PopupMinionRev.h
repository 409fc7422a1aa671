#pragma once
// POPUP_MINION_REVOLUTION (argument = the index of the minion that evolves):
// from and to, the dia price, and the button that sends "rev_minion" while
// the deck or the inventory has a free place ("no empty slot" otherwise).
// The roster carries out the revolution on the reply.
#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"

class FrameMinion;

class PopupMinionRev : public engine::Component, public IPopup {
public:
    engine::Ref<engine::Text> _tNameFrom;
    engine::Ref<engine::Text> _tNameTo;
    engine::Ref<engine::GameObject> _imgIconFrom;
    engine::Ref<engine::GameObject> _imgIconTo;
    engine::Ref<engine::Text> _revCost;
    engine::Ref<engine::Button> _btnRevolution;
    engine::Ref<FrameMinion> _frameFrom;
    engine::Ref<FrameMinion> _frameTo;

    void GoActive() override;
    void GoActive(PopupAction) override {}
    void ClickRevolution();

private:
    bool _isLoaded = false;
    int32_t _minionIndex = 0;
};
