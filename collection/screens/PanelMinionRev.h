#pragma once
// The revolution panel of the minion detail popup (owned mode): the result's
// portrait, the five material slots with the chosen material minions and
// "{owned} / 1" counts (red, grey portrait, when none is owned), the dia
// price (red when the balance is short) and the revolution button, which is
// pressable only when every material is owned and the dia cover the price.
// Each refresh sets up the roster's revolution selection anew.
#include <array>
#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class FrameMinion;
class PopupMinionDetail;

class PanelMinionRev : public engine::Component {
public:
    static constexpr int MATERIALS = 5;

    engine::Ref<PopupMinionDetail> _owerPopup;
    engine::Ref<engine::Button> _btnRev;
    engine::Ref<engine::Text> _tRevCost;
    engine::Ref<engine::GameObject> _imgFrameRev;
    std::array<engine::Ref<engine::GameObject>, MATERIALS> _imgFrameMaterials;
    engine::Ref<FrameMinion> _frameRev;
    std::array<engine::Ref<FrameMinion>, MATERIALS> _frameMaterials;
    std::array<engine::Ref<engine::Text>, MATERIALS> _tNumMaterials;

    void RefreshDisplay();
    void RefreshMaterialMinions(uint32_t itemId);

protected:
    void start() override;

private:
    void Load();

    bool _isLoaded = false;
};
