#pragma once
// POPUP_RELIC_DETAIL. Owned mode (id = an owned relic's id; argument -1 for
// a relic in the inventory, its index for a worn one): the relic at its
// reinforce with the actions of the detail page and a fresh revolution
// selection on the revolution page. Shop mode (id 0, argument = a relic
// index; the relic shop and the book): the relic at its base value, no
// actions, what is worn in its slot, what it is a material of, "how to get"
// when some relic evolves into it, and an informing revolution page.
// Every GoActive recomputes everything from the id and argument.
#include <cstdint>
#include <optional>

#include "collection/ZURelicData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "shell/IPopup.h"

class FrameRelic;
class PanelRelicDetail;
class PanelRelicRev;

class PopupRelicDetail : public engine::Component, public IPopup {
public:
    engine::Ref<PanelRelicDetail> _relicDetail;
    engine::Ref<PanelRelicRev> _relicRev;
    engine::Ref<engine::GameObject> _imgFrame;
    engine::Ref<FrameRelic> _frameRelic;
    engine::Ref<engine::Text> _tRelicName;
    engine::Ref<engine::Text> _tGearType;
    engine::Ref<engine::Text> _tMaxLevel;
    engine::Ref<engine::Toggle> _toggleRevolution;
    engine::Ref<engine::Button> _btnHowToGet;

    void GoActive() override;
    void GoActive(PopupAction) override {}
    // The header frame, then the detail page.
    void RefreshDisplayAll();

    // The popup's id (0 in shop mode) and integer argument.
    uint32_t GetId() const;
    int32_t GetIndex() const;
    bool IsForShop() const { return _isForShop; }
    // The relic index shown: the owned relic's, or the argument's.
    int32_t ShownIndex() const;

private:
    uint32_t _itemID = 0;
    std::optional<ZURelicData> _item;
    bool _isForShop = false;
    int32_t _indexForShop = 0;
    bool isLoaded = false;
};
