#pragma once
// The shop's fixed catalogue: 42 entries by SHOP_INDEX, each with its
// category, how it is paid, its price, how often it may be bought, its offer
// badge and the products it delivers. The game builds its shop lists from it
// and the backend prices the dia purchases and credits the cash products'
// dia from it, so both read one table. Rows are in on-screen order within
// their category.
#include <cstdint>
#include <vector>

enum class SHOP_CATEGORY : int32_t { ITEM = 0, BUFF = 1, RESOURCE = 2, PACKAGE = 3, RANDOM_BOX = 4, MAX = 5 };

// ADS: a rewarded video; DIA: a fixed dia price through the server; DIA_DESC:
// dia through the server, rising with each purchase; CASH: the app store;
// HONOR: honor, spent locally.
enum class SHOP_COST_TYPE : int32_t { ADS = 0, DIA = 1, DIA_DESC = 2, CASH = 3, HONOR = 4, MAX = 5 };

enum class SHOP_EVENT : int32_t { NONE = 0, ONE_PLUS_ONE = 1, JUST_ONE_CHANCE = 2, MAX = 3 };

enum class SHOP_PRODUCT_TYPE : int32_t {
    SPEED_UP_2 = 0,
    POWER_UP_10 = 1,
    GOLD = 2,
    DIA = 3,
    MEDAL = 4,
    HONOR = 5,
    BUFF_MEDAL = 6,
    BUFF_DUNGEON_TICKET = 7,
    BUFF_DUNGEON_MATERIAL = 8,
    BUFF_JUMP = 9,
    RANDOM_BOX_1 = 10,
    RANDOM_BOX_2 = 11,
    RANDOM_BOX_3 = 12,
    RANDOM_BOX_4 = 13,
    RANDOM_BOX_5 = 14,
    HUMAN_PRIEST = 15,
    PUMPKIN_GHOST = 16,
    DARK_ELF_ARCHER = 17,
    ORC_BLACK_WIZARD = 18,
    MAX = 19
};

enum class SHOP_INDEX : int32_t {
    SPEED2_20M = 0,
    SPEED2_12H = 1,
    SPEED2_24H = 2,
    POWERUP10_30M = 3,
    POWERUP10_60M = 4,
    POWERUP10_24H = 5,
    BUFF_MEDAL = 6,
    BUFF_DUNGEON_TICKET = 7,
    BUFF_DUNGEON_MATERIAL = 8,
    BUFF_STAGE_SKIP = 9,
    GET_GOLD_FROM_ADS = 10,
    GET_GOLD_FROM_DIA = 11,
    DIA_DOUBLE110 = 12,
    DIA_DOUBLE550 = 13,
    DIA_DOUBLE1100 = 14,
    DIA_DOUBLE2750 = 15,
    DIA_DOUBLE5500 = 16,
    DIA_DOUBLE11000 = 17,
    DIA_110 = 18,
    DIA_550 = 19,
    DIA_1100 = 20,
    DIA_2750 = 21,
    DIA_5500 = 22,
    DIA_11000 = 23,
    SPEED2_1WEEK = 24,
    PACK_BEGINNER = 25,
    PACK_MIDDLE = 26,
    PACK_HIGH = 27,
    PACK_HUMAN = 28,
    PACK_ORC = 29,
    RANDOM_BOX_1 = 30,
    RANDOM_BOX_2 = 31,
    RANDOM_BOX_3 = 32,
    RANDOM_BOX_4 = 33,
    RANDOM_BOX_5 = 34,
    PACK_ELF = 35,
    PACK_UNDEAD = 36,
    PACK_MONSTER = 37,
    PACK_HUMAN_PRIEST = 38,
    PACK_DARK_ELF_ARCHER = 39,
    PACK_PUMPKIN_GHOST = 40,
    PACK_ORC_BLACK_WIZARD = 41,
    MAX = 42
};

struct ShopProductRow {
    SHOP_PRODUCT_TYPE type;
    // Seconds for the timed buffs, an amount for currencies, else a count.
    int32_t value;
};

struct ShopCatalogueRow {
    int32_t index;
    // The internal Korean label; screens show "shop{index}".
    const char* name;
    SHOP_CATEGORY category;
    SHOP_COST_TYPE costType;
    // Dia for DIA, the base price for DIA_DESC, honor for HONOR, else 0.
    int32_t cost;
    // -1: unlimited.
    int32_t maxBuyNum;
    SHOP_EVENT event;
    // Listed only while never bought (until the counters are reset).
    bool isOneTime;
    std::vector<ShopProductRow> products;
};

namespace ShopCatalogue {

inline constexpr int NUM_ENTRIES = static_cast<int>(SHOP_INDEX::MAX);
// Each purchase of a rising-price entry costs this much more.
inline constexpr int32_t DIA_DESC_STEP = 100;

// Every entry, categories in order, each category in on-screen order.
const std::vector<ShopCatalogueRow>& Rows();
// The entry of a shop index, or null.
const ShopCatalogueRow* Find(int32_t index);
// The dia price of the next purchase after `numBought` purchases: the cost,
// plus the rising step for each earlier purchase of a DIA_DESC entry. -1 for
// an entry not paid in dia or bought up to its maximum.
int32_t DiaPrice(const ShopCatalogueRow& row, int32_t numBought);
// The dia the entry's products grant together.
int32_t GrantedDia(const ShopCatalogueRow& row);
// Below the maximum (or unlimited).
bool MayBuyAgain(const ShopCatalogueRow& row, int32_t numBought);

} // namespace ShopCatalogue
