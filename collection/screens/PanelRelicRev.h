#pragma once
// The revolution page of the relic detail popup: the result, the five
// material places with "{owned} / 1" counters, the dia price and the
// revolution button. Owned mode: each opening makes the relic the
// collection's revolution target with fresh default materials; an owned
// material's frame opens the choice of another; the button is pressable
// only with every material owned and the dia covering the price (red
// counter or red price otherwise). Shop mode only informs: grey materials,
// no button, the selection untouched.
#include <array>
#include <cstdint>

#include "collection/screens/RevScreens.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class FrameRelic;
class PopupRelicDetail;

class PanelRelicRev : public engine::Component {
public:
    static constexpr int MATERIALS = RevScreens::MATERIALS;

    engine::Ref<PopupRelicDetail> _owerPopup;
    engine::Ref<engine::Button> _btnRev;
    engine::Ref<engine::Text> _tRevCost;
    engine::Ref<engine::GameObject> _imgFrameRev;
    engine::Ref<FrameRelic> _frameRev;
    std::array<engine::Ref<engine::GameObject>, MATERIALS> _imgFrameMaterials;
    std::array<engine::Ref<FrameRelic>, MATERIALS> _frameMaterials;
    std::array<engine::Ref<engine::Text>, MATERIALS> _tNumMaterials;

    void RefreshDisplay(bool isForShop);
    void RefreshMaterialRelics(uint32_t itemId);
    void RefreshMaterialRelics_forShop(int32_t shopIndex);

protected:
    void start() override;

private:
    void Load();
    void HideMaterials();
    // Place i shows material m's counter; false for an empty place.
    bool ShowCounter(size_t i, int32_t m, size_t owned);

    bool _isLoaded = false;
};
