#pragma once
// POPUP_MAGIC_RELEASE (argument = magic index): takes a magic off its slot
// for COST_RELEASE_MAGIC diamonds. The slot empties when the server's reply
// arrives. Too few diamonds: the common "not enough diamonds" notice and
// the popup stays.
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"
#include "shell/receivers/CenterTokenNumber.h"
#include "weapons/screens/FrameMagic.h"

class PopupMagicRelease : public engine::Component, public IPopup {
public:
    engine::Ref<FrameMagic> _iconMagic;
    engine::Ref<engine::Text> _tMagicName;
    engine::Ref<engine::Text> _tMagicDesc;
    engine::Ref<CenterTokenNumber> _tokenReleaseMagic;
    engine::Ref<engine::Button> _btnReleaseMagic;
    engine::Ref<engine::GameObject> _panelIcon;

    void GoActive() override;
    void GoActive(PopupAction) override {}

private:
    void ClickRelease(int index);

    bool _isStarted = false;
};
