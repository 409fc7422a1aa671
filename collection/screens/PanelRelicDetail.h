#pragma once
// The detail page of the relic detail popup: the relic's effect line and,
// in owned mode, its actions: equip (inventory relic), change and move to
// the inventory (worn relic), sell and upgrade (always). A relic from the
// inventory or the shop also shows what is worn in its gear slot; in shop
// mode, up to seven relics whose revolution uses it as a material, each
// opening how that revolution's result is obtained.
#include <array>
#include <cstdint>

#include "data/Defs.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ButtonRelic;
class FrameRelic;
class PopupRelicDetail;
struct ZURelicData;

class PanelRelicDetail : public engine::Component {
public:
    static constexpr int REV_LIST = 7;

    engine::Ref<PopupRelicDetail> _owerPanel;
    engine::Ref<engine::Button> _btnMoveToInven;
    engine::Ref<engine::Button> _btnSell;
    engine::Ref<engine::Button> _btnChange;
    engine::Ref<engine::Button> _btnEquip;
    engine::Ref<engine::Button> _btnUpgrade;
    engine::Ref<ButtonRelic> _btnUpgradeRelic;
    engine::Ref<engine::Text> _tSkillDesc0;
    engine::Ref<engine::GameObject> _currRelicPanelGO;
    engine::Ref<engine::GameObject> _imgRelicCurrentEquip;
    engine::Ref<FrameRelic> _currFrameRelic;
    engine::Ref<engine::Text> _currRelicName;
    engine::Ref<engine::Text> _currRelicDesc;
    engine::Ref<engine::GameObject> _goRevList;
    std::array<engine::Ref<engine::GameObject>, REV_LIST> _listRevImg;
    std::array<engine::Ref<FrameRelic>, REV_LIST> _frameRevOringins;
    engine::Ref<engine::Animator> m_fxUpgrade;

    void RefreshDisplay();
    // The upgrade price and whether it can be paid, on the upgrade button.
    void InteractiveUpgrade(const ZURelicData& rd);

private:
    void Load();
    void ShowShop(int32_t index);
    void ShowOwned(const ZURelicData& relic, bool inInventory);
    // What the local user wears in this page's gear slot; `shopFormat`
    // chooses the name's layout.
    void ShowCurrentSlot(bool shopFormat);
    void ShowMaterialUses(int32_t index);
    void BindActions(const ZURelicData& relic);
    void Upgrade(uint32_t relicId);

    uint32_t _relicId = 0;
    Defs::GEAR_INDEX _gearIndex = Defs::GEAR_INDEX::NONE;
    bool _isForShop = false;
    int32_t _indexForShop = 0;
    bool _isLoaded = false;
};
