#pragma once
// A row of the relic shop list. Shop form (ResetNoEffect): the relic index's
// frame (opening the detail popup in shop mode), name, base effect line,
// the token price button or the 5000-diamond button, the "revolution
// material" label when an owned relic evolves with it and the "have
// already" label when one of its index is owned. Owned form (Reset): the
// owned relic with its upgrade price button; no list of the tab uses it.
// Buttons that cannot be paid stay visible, greyed.
#include <cstdint>
#include <functional>
#include <optional>

#include "collection/IRelicViews.h"
#include "collection/ZURelicData.h"
#include "collection/screens/ButtonRelic.h"
#include "collection/screens/FrameRelic.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/Text.h"
#include "shell/main/DisableButton.h"
#include "state/ZUShopItem.h"

class CellRelic : public engine::TableCell, public IRelicShopCell {
public:
    engine::Ref<engine::Image> _imgFrame;
    engine::Ref<engine::Text> _tName;
    engine::Ref<engine::Text> _tDesc0;
    engine::Ref<ButtonRelic> _btnUpgradeRelic;
    engine::Ref<ButtonRelic> _btnBuyRelic;
    engine::Ref<engine::Button> _btnUpgrade;
    engine::Ref<engine::Button> _btnBuy;
    engine::Ref<engine::Button> _btnBuyDia;
    engine::Ref<engine::Text> _tCostRelicDia;
    engine::Ref<engine::GameObject> _tRevMaterial;
    engine::Ref<engine::GameObject> _tHaveAlready;
    engine::Ref<FrameRelic> _frameRelic;

    // The controller's list fill: shop entry `row`, its presses bound to the
    // controller's purchases of that row.
    void ResetNoEffect(int32_t row, const ZUShopItem& entry) override;
    void ResetNoEffect(int32_t index, TYPE_SHOP_ITEM type);
    void InteractiveBuy() override;
    void Reset(const ZURelicData& rd, std::function<void()> ua = {});
    void ResetDisplay();
    void InteractiveUpgrade();

    int32_t GetRelicIndexForShop() const { return _relicIndexForShop; }
    TYPE_SHOP_ITEM GetTypeShop() const { return _typeShop; }
    bool IsBuyDiaEnabled() const;

private:
    void Load();

    std::optional<ZURelicData> _relicData;
    int32_t _relicIndexForShop = -1;
    TYPE_SHOP_ITEM _typeShop = TYPE_SHOP_ITEM::NORMAL;
    engine::Ref<DisableButton> _disBtnBuyDia;
    bool isLoaded = false;
};
