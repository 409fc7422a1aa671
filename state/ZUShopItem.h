#pragma once
// One row of the minion or relic shop: the offered item and its price kind.
#include <cstdint>

enum class TYPE_SHOP_ITEM : int32_t { NORMAL = 0, SPEND_DIA = 1 };

struct ZUShopItem {
    int32_t _index = 0;
    TYPE_SHOP_ITEM _type = TYPE_SHOP_ITEM::NORMAL;

    ZUShopItem() = default;
    ZUShopItem(int32_t index, TYPE_SHOP_ITEM type) : _index(index), _type(type) {}
    bool operator==(const ZUShopItem&) const = default;
};
