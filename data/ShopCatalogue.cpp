/*
 * Holds the shop's products as one fixed table and answers questions about a row: whether it may
 * be bought again, what it costs in dia and how much dia it grants. Callers get a row from Rows or
 * Find and pass it on with the number already bought, since purchase counts are not kept here.
 * DiaPrice applies MayBuyAgain itself, so a row at its limit has no price.
 */
#include "data/ShopCatalogue.h"

namespace ShopCatalogue {

namespace {

using C = SHOP_CATEGORY;
using T = SHOP_COST_TYPE;
using E = SHOP_EVENT;
using P = SHOP_PRODUCT_TYPE;

// Names for the one-time column, which would otherwise be a bare true or false. The purchase limit
// does not depend on it: the rows 38 to 41 are ALWAYS yet allow one purchase.
constexpr bool ONCE = true;
constexpr bool ALWAYS = false;

} // namespace

// The table is built on the first call and lives until the program ends, so references and
// pointers to its rows stay valid.
const std::vector<ShopCatalogueRow>& Rows()
{
    // Position is not index: 38 to 41 stand before 10, and 35 to 37 before 30, so look rows up
    // with Find. A max buys of -1 means no limit. Cost is 0 in the ADS and CASH rows, which does
    // not make them free in dia; DiaPrice refuses them. Speed and power products are in seconds,
    // 1200 for the 20 minutes of row 0. Amounts granted come from the products and not the label:
    // row 19 is labelled 550 and grants 560. A new row needs an unused index, as Find stops at the
    // first match.
    static const std::vector<ShopCatalogueRow> rows = {
        // index, label, category, cost type, cost, max buys, badge, one-time, products
        {0, "20분2배속", C::ITEM, T::ADS, 0, -1, E::NONE, ALWAYS, {{P::SPEED_UP_2, 1200}}},
        {1, "12시간2배속", C::ITEM, T::DIA, 1000, -1, E::NONE, ALWAYS, {{P::SPEED_UP_2, 43200}}},
        {2, "24시간2배속", C::ITEM, T::CASH, 0, -1, E::NONE, ALWAYS, {{P::SPEED_UP_2, 86400}}},
        {3, "30분공격력10배", C::ITEM, T::ADS, 0, -1, E::NONE, ALWAYS, {{P::POWER_UP_10, 1800}}},
        {4, "60분공격력10배", C::ITEM, T::DIA, 200, -1, E::NONE, ALWAYS, {{P::POWER_UP_10, 3600}}},
        {5, "24시간공격력10배", C::ITEM, T::CASH, 0, -1, E::NONE, ALWAYS, {{P::POWER_UP_10, 86400}}},
        {6, "영혼석버프", C::ITEM, T::DIA_DESC, 300, 10, E::NONE, ALWAYS, {{P::BUFF_MEDAL, 1}}},
        {7, "던전티켓", C::ITEM, T::DIA_DESC, 300, 5, E::NONE, ALWAYS, {{P::BUFF_DUNGEON_TICKET, 1}}},
        {8, "던전재료", C::ITEM, T::DIA_DESC, 300, 10, E::NONE, ALWAYS, {{P::BUFF_DUNGEON_MATERIAL, 1}}},
        {9, "건너뛰기", C::ITEM, T::DIA_DESC, 300, 10, E::NONE, ALWAYS, {{P::BUFF_JUMP, 1}}},
        {38, "여사제 패키지", C::BUFF, T::CASH, 0, 1, E::JUST_ONE_CHANCE, ALWAYS,
         {{P::DIA, 3000}, {P::MEDAL, 30000}, {P::HUMAN_PRIEST, 1}}},
        {39, "다크엘프 궁병 패키지", C::BUFF, T::CASH, 0, 1, E::JUST_ONE_CHANCE, ALWAYS,
         {{P::DIA, 3000}, {P::MEDAL, 30000}, {P::DARK_ELF_ARCHER, 1}}},
        {40, "호박유령 패키지", C::BUFF, T::CASH, 0, 1, E::JUST_ONE_CHANCE, ALWAYS,
         {{P::DIA, 3000}, {P::MEDAL, 30000}, {P::PUMPKIN_GHOST, 1}}},
        {41, "오크 흑마법사 패키지", C::BUFF, T::CASH, 0, 1, E::JUST_ONE_CHANCE, ALWAYS,
         {{P::DIA, 3000}, {P::MEDAL, 30000}, {P::ORC_BLACK_WIZARD, 1}}},
        {10, "광고골드획득", C::RESOURCE, T::ADS, 0, -1, E::NONE, ALWAYS, {{P::GOLD, 900}}},
        {11, "골드획득", C::RESOURCE, T::DIA, 100, -1, E::NONE, ALWAYS, {{P::GOLD, 22500}}},
        {12, "다이아110더블", C::RESOURCE, T::CASH, 0, 1, E::ONE_PLUS_ONE, ONCE, {{P::DIA, 220}}},
        {13, "다이아550더블", C::RESOURCE, T::CASH, 0, 1, E::ONE_PLUS_ONE, ONCE, {{P::DIA, 1100}}},
        {14, "다이아1100더블", C::RESOURCE, T::CASH, 0, 1, E::ONE_PLUS_ONE, ONCE, {{P::DIA, 2200}}},
        {15, "다이아2750더블", C::RESOURCE, T::CASH, 0, 1, E::ONE_PLUS_ONE, ONCE, {{P::DIA, 5500}}},
        {16, "다이아5500더블", C::RESOURCE, T::CASH, 0, 1, E::ONE_PLUS_ONE, ONCE, {{P::DIA, 11000}}},
        {17, "다이아11000더블", C::RESOURCE, T::CASH, 0, 1, E::ONE_PLUS_ONE, ONCE, {{P::DIA, 22000}}},
        {18, "다이아110", C::RESOURCE, T::CASH, 0, -1, E::NONE, ALWAYS, {{P::DIA, 110}}},
        {19, "다이아550", C::RESOURCE, T::CASH, 0, -1, E::NONE, ALWAYS, {{P::DIA, 560}}},
        {20, "다이아1100", C::RESOURCE, T::CASH, 0, -1, E::NONE, ALWAYS, {{P::DIA, 1150}}},
        {21, "다이아2750", C::RESOURCE, T::CASH, 0, -1, E::NONE, ALWAYS, {{P::DIA, 3050}}},
        {22, "다이아5500", C::RESOURCE, T::CASH, 0, -1, E::NONE, ALWAYS, {{P::DIA, 6500}}},
        {23, "다이아11000", C::RESOURCE, T::CASH, 0, -1, E::NONE, ALWAYS, {{P::DIA, 13500}}},
        {24, "2배속1주일권", C::PACKAGE, T::CASH, 0, -1, E::NONE, ALWAYS, {{P::SPEED_UP_2, 604800}, {P::DIA, 200}}},
        {25, "초심자패키지", C::PACKAGE, T::CASH, 0, 1, E::JUST_ONE_CHANCE, ONCE, {{P::DIA, 300}, {P::MEDAL, 2000}}},
        {26, "중급자패키지", C::PACKAGE, T::CASH, 0, 1, E::JUST_ONE_CHANCE, ONCE, {{P::DIA, 1000}, {P::MEDAL, 5000}}},
        {27, "상급자패키지", C::PACKAGE, T::CASH, 0, 1, E::JUST_ONE_CHANCE, ONCE, {{P::DIA, 3000}, {P::MEDAL, 10000}}},
        {28, "휴먼패키지", C::PACKAGE, T::CASH, 0, -1, E::NONE, ALWAYS, {{P::DIA, 800}, {P::HONOR, 800}}},
        {29, "오크패키지", C::PACKAGE, T::CASH, 0, -1, E::NONE, ALWAYS, {{P::DIA, 2400}, {P::HONOR, 2500}}},
        {35, "엘프패키지", C::PACKAGE, T::CASH, 0, -1, E::NONE, ALWAYS, {{P::DIA, 4500}, {P::HONOR, 4900}}},
        {36, "언데드패키지", C::PACKAGE, T::CASH, 0, -1, E::NONE, ALWAYS, {{P::DIA, 10000}, {P::HONOR, 11000}}},
        {37, "몬스터패키지", C::PACKAGE, T::CASH, 0, 1, E::NONE, ALWAYS,
         {{P::DIA, 25000}, {P::HONOR, 14000}, {P::MEDAL, 1000000}}},
        {30, "초급보물뽑기", C::RANDOM_BOX, T::HONOR, 100, -1, E::NONE, ALWAYS, {{P::RANDOM_BOX_1, 1}}},
        {31, "중급보물뽑기", C::RANDOM_BOX, T::HONOR, 300, -1, E::NONE, ALWAYS, {{P::RANDOM_BOX_2, 1}}},
        {32, "고급보물뽑기", C::RANDOM_BOX, T::HONOR, 800, -1, E::NONE, ALWAYS, {{P::RANDOM_BOX_3, 1}}},
        {33, "최고급보물뽑기", C::RANDOM_BOX, T::HONOR, 2000, -1, E::NONE, ALWAYS, {{P::RANDOM_BOX_4, 1}}},
        {34, "레전드 보물뽑기", C::RANDOM_BOX, T::HONOR, 5000, -1, E::NONE, ALWAYS, {{P::RANDOM_BOX_5, 1}}},
    };
    return rows;
}

const ShopCatalogueRow* Find(int32_t index)
{
    // A linear search, because the rows are not sorted by index.
    for (const ShopCatalogueRow& row : Rows())
        if (row.index == index)
            return &row;
    // An unknown index gives null, so callers must check before using the row.
    return nullptr;
}

bool MayBuyAgain(const ShopCatalogueRow& row, int32_t numBought)
{
    // With a limit of 1, a count of 0 passes and a count of 1 does not; a negative limit passes
    // for whatever count.
    return row.maxBuyNum < 0 || numBought < row.maxBuyNum;
}

// Returns -1 when the row cannot be bought with dia, either because the limit is reached or
// because it has another cost type. Test for that before charging, since -1 is not an amount.
int32_t DiaPrice(const ShopCatalogueRow& row, int32_t numBought)
{
    if (!MayBuyAgain(row, numBought))
        return -1;
    switch (row.costType) {
    case SHOP_COST_TYPE::DIA:
        return row.cost;
    case SHOP_COST_TYPE::DIA_DESC:
        // The price moves by one step per earlier purchase: row 6 starts at 300 and asks 300 + 3 x
        // DIA_DESC_STEP after three. A negative count is taken as 0 and gives the starting price.
        return row.cost + DIA_DESC_STEP * (numBought > 0 ? numBought : 0);
    default:
        return -1;
    }
}

int32_t GrantedDia(const ShopCatalogueRow& row)
{
    int32_t dia = 0;
    // Other products in a bundle are passed over: row 38 gives 3000 despite its medals and minion,
    // and a row without dia gives 0. Several dia entries in one row would add up.
    for (const ShopProductRow& product : row.products)
        if (product.type == SHOP_PRODUCT_TYPE::DIA)
            dia += product.value;
    return dia;
}

} // namespace ShopCatalogue
