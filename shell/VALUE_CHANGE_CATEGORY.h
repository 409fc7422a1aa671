/*
 * Gives each broadcast value one int32 key, so that sender and receiver meet on the same number.
 * Key adds a sub key to a category base, and the constants and functions after it fix the sums in
 * use, all computable at compile time.
 */
#pragma once
// The bases of the value-change broadcast keys. A key is a category plus a
// sub key kept below the distance to the next category.
#include <cstdint>

enum class VALUE_CHANGE_CATEGORY : int32_t {
    TOKEN = 1000,
    DUNGOEN = 2000,
    PVP = 3000,
    PVP_INGAME = 4000,
    COUPON = 10000,
    MAIL = 11000,
    SHOP = 12000,
    LOAD = 13000,
    FX_GOLD = 14000,
    // Only 100 above FX_GOLD, so sub keys of that category must stay in 0..99; 100 would already
    // be FX_DIA's own key.
    FX_DIA = 14100,
    LEV_REBIRTH = 15000,
    DAILY_QUEST = 16000,
    // One past the DAILY_QUEST base, so that category has room for sub key 0 alone below it.
    MAX = 16001
};

namespace ValueChangeKeys {

constexpr int32_t Key(VALUE_CHANGE_CATEGORY category, int32_t subKey = 0)
{
    return static_cast<int32_t>(category) + subKey;
}

// The keys in use, by sender.
constexpr int32_t MINION_TICKET_TIME = Key(VALUE_CHANGE_CATEGORY::TOKEN, 6);  // remaining s, -1 at the end
constexpr int32_t RELIC_TICKET_TIME = Key(VALUE_CHANGE_CATEGORY::TOKEN, 7);   // remaining s, -1 at the end
constexpr int32_t DUNGEON_TICKET_TIME = Key(VALUE_CHANGE_CATEGORY::DUNGOEN, 1);
constexpr int32_t DUNGEON_SEARCH_TIME = Key(VALUE_CHANGE_CATEGORY::DUNGOEN, 2);
constexpr int32_t DUNGEON_BATTLE_TIME = Key(VALUE_CHANGE_CATEGORY::DUNGOEN, 3);
// Starts at 100 to stay clear of the sub keys 1 to 3 above: dungeon 4 gives 2000 + 100 + 4 = 2104.
constexpr int32_t DungeonOpenTime(int32_t dungeon) { return Key(VALUE_CHANGE_CATEGORY::DUNGOEN, 100 + dungeon); }
constexpr int32_t PVP_RATING = Key(VALUE_CHANGE_CATEGORY::PVP, 1);
constexpr int32_t PVP_TICKETS = Key(VALUE_CHANGE_CATEGORY::PVP, 2);
constexpr int32_t PVP_TICKET_TIME = Key(VALUE_CHANGE_CATEGORY::PVP, 3);
constexpr int32_t PVP_BATTLE_TIME = Key(VALUE_CHANGE_CATEGORY::PVP, 4);
constexpr int32_t PVP_LEAGUE_GROUND = Key(VALUE_CHANGE_CATEGORY::PVP, 5);
constexpr int32_t PVP_ENEMY_MAGIC_TIME = Key(VALUE_CHANGE_CATEGORY::PVP, 6);
// Slots must stay in 0..99: slot 2 gives 4102 here and 4202 below, but slot 100 would give 4200,
// the alive key of slot 0.
constexpr int32_t PvpEnemyHp(int32_t slot) { return Key(VALUE_CHANGE_CATEGORY::PVP_INGAME, 100 + slot); }       // thousandths
constexpr int32_t PvpEnemyAlive(int32_t slot) { return Key(VALUE_CHANGE_CATEGORY::PVP_INGAME, 200 + slot); }    // 1 alive, 2 dead
constexpr int32_t COUPON_TYPED = Key(VALUE_CHANGE_CATEGORY::COUPON);
constexpr int32_t MAIL_COUNT = Key(VALUE_CHANGE_CATEGORY::MAIL);
constexpr int32_t SHOP_SPEED_UP = Key(VALUE_CHANGE_CATEGORY::SHOP, 1);
constexpr int32_t SHOP_POWER_UP = Key(VALUE_CHANGE_CATEGORY::SHOP, 2);
constexpr int32_t SHOP_SPEED_5 = Key(VALUE_CHANGE_CATEGORY::SHOP, 3);
constexpr int32_t LOAD_TYPED = Key(VALUE_CHANGE_CATEGORY::LOAD);
constexpr int32_t FX_GOLD = Key(VALUE_CHANGE_CATEGORY::FX_GOLD);   // text
constexpr int32_t FX_DIA = Key(VALUE_CHANGE_CATEGORY::FX_DIA);
constexpr int32_t LEV_REBIRTH = Key(VALUE_CHANGE_CATEGORY::LEV_REBIRTH);
constexpr int32_t DAILY_QUEST = Key(VALUE_CHANGE_CATEGORY::DAILY_QUEST);

} // namespace ValueChangeKeys
