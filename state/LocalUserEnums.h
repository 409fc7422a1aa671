#pragma once
// The indexes of the local user's fixed arrays: balances, capacity levels,
// tutorial flags, and the state of a relic gear slot.
#include <cstdint>

// The 14 currencies and tickets.
enum class TOKEN : int32_t {
    NONE = -1,
    GOLD = 0,
    MEDAL = 1,
    DIAMOND = 2,
    HONOR = 3,
    TROPHY = 4,
    DUNGEON_TICKET = 5,
    MINION_TICKET = 6,
    RELIC_TICKET = 7,
    PVP_TICKET = 8,
    MATERIAL_0 = 9,
    MATERIAL_1 = 10,
    MATERIAL_2 = 11,
    MATERIAL_3 = 12,
    MATERIAL_4 = 13,
    MAX = 14
};

// Bought capacity levels.
enum class SUB_TOKEN : int32_t { NONE = -1, DECK_MINION = 0, INVEN_MINION = 1, INVEN_RELIC = 2, MAX = 3 };

// Tutorial done flags.
enum class TUTORIAL_INDEX : int32_t {
    FIRST_GAME_START = 0,
    FIRST_MINION = 1,
    FIRST_MINION_STORE = 2,
    FIRST_STAGE50 = 3,
    REBIRTH = 4,
    REBIRTH_FIRST = 5,
    FIRST_DUNGEON = 6,
    FIRST_RELIC = 7,
    FIRST_MAGIC = 8,
    FIRST_PVP = 9,
    NOT_ALLOW_SHOP_BEFORE_STAGE50 = 10,
    BETA_STAGE_400 = 11,
    FIRST_AUTO_QUEST_DESC = 12,
    FIRST_MAGIC_DESC = 13,
    FIRST_PRESS_QUEST_OPEN = 14,
    FIRST_PRESS_QUEST_START = 15,
    FIRST_PRESS_MINION_UPGRADE = 16,
    FIRST_PRESS_MINION_DETAIL = 17,
    FIRST_PRESS_MINION_REINFORCE = 18,
    FIRST_PRESS_DUNGEON_SEARCH = 19,
    FIRST_SHOP = 20,
    BETA_STAGE_1200 = 21,
    MAX = 22
};

// A relic gear slot.
enum class STATUS_GEAR : int32_t { LOCKED = -1, OPEN = 0, EQUIPED = 1, MAX = 2 };
