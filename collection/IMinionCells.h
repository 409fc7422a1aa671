#pragma once
// The rows of the minion tab as the roster fills them (the screens in
// collection/screens implement them): the deck and shop row, and the
// inventory row of five places. The roster binds the buttons with the id or
// shop row the cell was drawn with, so a press never reads a later drawing.
#include <cstdint>

#include "engine/ui/Button.h"
#include "state/ZUMinionData.h"
#include "state/ZUShopItem.h"

class IMinionCell {
public:
    virtual ~IMinionCell() = default;

    // Deck form: shows the owned minion (slide state cleared).
    virtual void Reset(const ZUMinionData& md) = 0;
    // Shop form: shows a shop entry of that kind and price type.
    virtual void ResetNoEffect(int32_t index, TYPE_SHOP_ITEM type) = 0;
    // Deck form: draws the minion again from the roster, with the level-up
    // effect and the quick-slide count when asked.
    virtual void ResetDisplay(bool withUpgradeFx) = 0;
    // The per-frame enabling of the deck and shop forms.
    virtual void InteractiveUpgrade() = 0;
    virtual void InteractiveBuy() = 0;
    virtual void DoUpdate(float dt) = 0;
    // The owned minion shown; 0 in the shop form.
    virtual uint32_t GetMinionId() const = 0;

    virtual engine::Button* GetLeftButton() = 0;
    virtual engine::Button* GetUpgradeButton() = 0;
    virtual engine::Button* GetBuyButton() = 0;
    virtual engine::Button* GetBuyDiaButton() = 0;
    virtual void SetLevelUpCaption(const std::string& text) = 0;
    virtual void SetBuyCaption(const std::string& text) = 0;

    // The tutorial pointers over the level-up button and the portrait.
    virtual void ActiveArrowUpgrade() = 0;
    virtual void UnactiveArrowUpgrade() = 0;
    virtual void ActiveArrowDetail() = 0;
    virtual void UnactiveArrowDetail() = 0;
};

class IMinionInvenRow {
public:
    virtual ~IMinionInvenRow() = default;
    static constexpr int NUM_PARTS = 5;
    // Place `part` (0..4) shows the minion; its tap opens that minion's detail.
    virtual void SetItem(int part, const ZUMinionData& item) = 0;
    // Place `part` shows nothing.
    virtual void Clear(int part) = 0;
};
