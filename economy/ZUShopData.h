#pragma once
// One catalogue entry as the shop lists hold it, made from its row of the
// shared catalogue (data/ShopCatalogue).
#include <cstdint>
#include <string>
#include <vector>

#include "data/ShopCatalogue.h"

struct ZUShopProduct {
    SHOP_PRODUCT_TYPE _type = SHOP_PRODUCT_TYPE::MAX;
    // Seconds for the timed buffs, an amount for currencies, else a count.
    int32_t _value = 0;
};

struct ZUShopData {
    int32_t _index = -1;
    std::string _name;
    SHOP_CATEGORY _category = SHOP_CATEGORY::ITEM;
    SHOP_COST_TYPE _costType = SHOP_COST_TYPE::ADS;
    int32_t _cost = 0;
    // -1: unlimited.
    int32_t _maxBuyNum = -1;
    SHOP_EVENT _shopEvent = SHOP_EVENT::NONE;
    std::vector<ZUShopProduct> _products;

    ZUShopData(int32_t index, std::string name, SHOP_CATEGORY category, SHOP_COST_TYPE costType, int32_t cost,
               int32_t maxBuyNum, SHOP_EVENT shopEvent, ZUShopProduct first)
        : _index(index), _name(std::move(name)), _category(category), _costType(costType), _cost(cost),
          _maxBuyNum(maxBuyNum), _shopEvent(shopEvent), _products{first}
    {
    }
    void AddProduct(ZUShopProduct product) { _products.push_back(product); }

    static ZUShopData FromRow(const ShopCatalogueRow& row)
    {
        ZUShopData data(row.index, row.name, row.category, row.costType, row.cost, row.maxBuyNum, row.event,
                        {row.products.front().type, row.products.front().value});
        for (size_t i = 1; i < row.products.size(); ++i)
            data.AddProduct({row.products[i].type, row.products[i].value});
        return data;
    }
    // Below the maximum (or unlimited) after `numBought` purchases.
    bool MayBuy(int32_t numBought) const { return _maxBuyNum < 0 || numBought < _maxBuyNum; }
};
