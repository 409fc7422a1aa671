#pragma once
// POPUP_MINION_SPEC (argument = a minion index): the kind's portrait, name,
// attack kind with description, and base statistics.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"

class FrameMinion;

class PopupMinionSpec : public engine::Component, public IPopup {
public:
    engine::Ref<engine::GameObject> _imgItem;
    engine::Ref<engine::Text> _tItemName;
    engine::Ref<engine::Text> _tItemDesc;
    engine::Ref<FrameMinion> _frameMinion;
    engine::Ref<engine::Image> _imgAtk;
    engine::Ref<engine::Text> _tHp;
    engine::Ref<engine::Text> _tAtk;
    engine::Ref<engine::Text> _tDefPhysic;
    engine::Ref<engine::Text> _tDefMagic;

    void GoActive() override;
    void GoActive(PopupAction) override {}

private:
    bool _isLoaded = false;
};
