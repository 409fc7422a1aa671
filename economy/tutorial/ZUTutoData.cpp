/*
 * Turns a compact table of steps into the map that the controller looks up, writing out each
 * page's text key from a prefix and a page count, and decides which steps end with the gift. A
 * step gets its pages by a row in ROWS, with texts under the matching keys.
 */
#include "economy/tutorial/ZUTutoData.h"

#include <initializer_list>

namespace ZUTutoSteps {

namespace {

struct Row {
    TUTORIAL_INDEX index;
    TUTORIAL_TYPE type;
    const char* prefix; // keys are prefix + "0" .. prefix + (pages - 1)
    int pages;
};

using enum TUTORIAL_INDEX;
constexpr TUTORIAL_TYPE N = TUTORIAL_TYPE::NORMAL;
constexpr TUTORIAL_TYPE T = TUTORIAL_TYPE::TEXT_ONLY;

constexpr Row ROWS[] = {
    {FIRST_GAME_START, N, "tuto_first_start_", 5},
    {FIRST_MINION, N, "tuto_minion_", 3},
    {FIRST_MINION_STORE, N, "tuto_m_store_", 2},
    {FIRST_STAGE50, N, "tuto_input_", 3},
    {REBIRTH, T, "tuto_rebirth_", 1},
    {REBIRTH_FIRST, N, "tuto_rebirth_first_", 3},
    {FIRST_DUNGEON, N, "tuto_dungeon_", 2},
    {FIRST_RELIC, N, "tuto_relic_", 2},
    {FIRST_MAGIC, N, "tuto_magic_", 3},
    {FIRST_PVP, N, "tuto_pvp_", 2},
    {FIRST_AUTO_QUEST_DESC, T, "tuto_auto_quest_", 1},
    {FIRST_PRESS_QUEST_OPEN, T, "tuto_first_press_quest_open_", 1},
    {FIRST_PRESS_QUEST_START, T, "tuto_first_press_quest_start_", 1},
    {FIRST_PRESS_MINION_UPGRADE, T, "tuto_first_press_minion_upgrade_", 1},
    {FIRST_PRESS_MINION_DETAIL, T, "tuto_first_press_minion_detail_", 3},
    {FIRST_PRESS_MINION_REINFORCE, T, "tuto_first_press_minion_reinforce_", 1},
    {FIRST_PRESS_DUNGEON_SEARCH, T, "tuto_first_press_dungeon_search_", 3},
    {FIRST_SHOP, T, "tuto_first_shop_", 2},
};

} // namespace

std::map<TUTORIAL_INDEX, ZUTutoData> Build()
{
    std::map<TUTORIAL_INDEX, ZUTutoData> table;
    for (const Row& row : ROWS) {
        ZUTutoData data(row.type);
        // Pages count from 0: the row FIRST_MINION with 3 pages gives tuto_minion_0, tuto_minion_1
        // and tuto_minion_2.
        for (int page = 0; page < row.pages; ++page)
            data.AddText(row.prefix + std::to_string(page));
        // emplace keeps an entry that is already there, so of two rows with one index the first
        // would count.
        table.emplace(row.index, std::move(data));
    }
    return table;
}

bool EndsWithDiaGift(TUTORIAL_INDEX index, TUTORIAL_TYPE type)
{
    // Tested first because this step is of type NORMAL and would pass below; CloseTuto gives it
    // the rebirth ending instead.
    if (index == FIRST_STAGE50)
        return false;
    return type == TUTORIAL_TYPE::NORMAL || index == FIRST_SHOP;
}

} // namespace ZUTutoSteps
