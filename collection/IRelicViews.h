#pragma once
// What the relic controller asks of the relic tab's widgets, so the screens
// can be built on their own: the ten gear slot widgets (by GEAR_INDEX), the
// rows of the inventory list (two places each) and the rows of the relic
// shop list. Each is a component on the widget's object; the controller
// keeps weak handles and skips a widget that is gone.
#include <cstdint>

#include "state/ZUShopItem.h"

struct ZURelicData;

class IEquipGearUI {
public:
    virtual ~IEquipGearUI() = default;
    // Once, with the slot's gear index.
    virtual void Init(int32_t gearIndex) = 0;
    // The slot shows this equipped relic.
    virtual void Equip(const ZURelicData& relic) = 0;
    virtual void Lock() = 0;
    virtual void Open() = 0;
};

class IRelicInvenRow {
public:
    virtual ~IRelicInvenRow() = default;
    // Place part (0 or 1) of the row shows the relic, or is empty.
    virtual void SetItem(int32_t part, const ZURelicData& relic) = 0;
    virtual void Clear(int32_t part) = 0;
};

class IRelicShopCell {
public:
    virtual ~IRelicShopCell() = default;
    // The row shows shop entry `row` (its data index and price kind).
    virtual void ResetNoEffect(int32_t row, const ZUShopItem& entry) = 0;
    // The balances changed: the buy buttons are looked at again.
    virtual void InteractiveBuy() = 0;
};
