// The tutorial's step table, the rebirth medals, and the texts of the
// rebirth and rebirth level popups.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "data/RebirthMedals.h"
#include "economy/tutorial/PopupLevRebirth.h"
#include "economy/tutorial/PopupRebirth.h"
#include "economy/tutorial/ZUTutoData.h"

namespace {

using enum TUTORIAL_INDEX;

// Compares the built table with a hand-written list of 18 steps. The size check catches an entry
// the list does not name, and the loop catches one that is missing or altered. Of the page keys,
// the first, the last and the number are compared.
TEST(TutorialSteps, TheTableHoldsEachStepsTypeAndPagesInOrder)
{
    const auto table = ZUTutoSteps::Build();
    // A one-page step has the same key as first and last. The gift flag is the expected answer of
    // EndsWithDiaGift, which is asked with the index and the type.
    struct Row {
        TUTORIAL_INDEX index;
        TUTORIAL_TYPE type;
        std::string first, last;
        size_t pages;
        bool gift;
    };
    const TUTORIAL_TYPE N = TUTORIAL_TYPE::NORMAL, T = TUTORIAL_TYPE::TEXT_ONLY;
    // The type alone does not settle the gift: FIRST_STAGE50 is NORMAL and has none, while
    // FIRST_SHOP is TEXT_ONLY and has one.
    const Row rows[] = {
        {FIRST_GAME_START, N, "tuto_first_start_0", "tuto_first_start_4", 5, true},
        {FIRST_MINION, N, "tuto_minion_0", "tuto_minion_2", 3, true},
        {FIRST_MINION_STORE, N, "tuto_m_store_0", "tuto_m_store_1", 2, true},
        {FIRST_STAGE50, N, "tuto_input_0", "tuto_input_2", 3, false},
        {REBIRTH, T, "tuto_rebirth_0", "tuto_rebirth_0", 1, false},
        {REBIRTH_FIRST, N, "tuto_rebirth_first_0", "tuto_rebirth_first_2", 3, true},
        {FIRST_DUNGEON, N, "tuto_dungeon_0", "tuto_dungeon_1", 2, true},
        {FIRST_RELIC, N, "tuto_relic_0", "tuto_relic_1", 2, true},
        {FIRST_MAGIC, N, "tuto_magic_0", "tuto_magic_2", 3, true},
        {FIRST_PVP, N, "tuto_pvp_0", "tuto_pvp_1", 2, true},
        {FIRST_AUTO_QUEST_DESC, T, "tuto_auto_quest_0", "tuto_auto_quest_0", 1, false},
        {FIRST_PRESS_QUEST_OPEN, T, "tuto_first_press_quest_open_0", "tuto_first_press_quest_open_0", 1, false},
        {FIRST_PRESS_QUEST_START, T, "tuto_first_press_quest_start_0", "tuto_first_press_quest_start_0", 1, false},
        {FIRST_PRESS_MINION_UPGRADE, T, "tuto_first_press_minion_upgrade_0", "tuto_first_press_minion_upgrade_0", 1,
         false},
        {FIRST_PRESS_MINION_DETAIL, T, "tuto_first_press_minion_detail_0", "tuto_first_press_minion_detail_2", 3,
         false},
        {FIRST_PRESS_MINION_REINFORCE, T, "tuto_first_press_minion_reinforce_0",
         "tuto_first_press_minion_reinforce_0", 1, false},
        {FIRST_PRESS_DUNGEON_SEARCH, T, "tuto_first_press_dungeon_search_0", "tuto_first_press_dungeon_search_2", 3,
         false},
        {FIRST_SHOP, T, "tuto_first_shop_0", "tuto_first_shop_1", 2, true},
    };
    EXPECT_EQ(table.size(), std::size(rows));
    for (const Row& row : rows) {
        const auto it = table.find(row.index);
        // Fatal, because the next line dereferences the iterator.
        ASSERT_NE(it, table.end()) << static_cast<int>(row.index);
        const ZUTutoData& data = it->second;
        EXPECT_EQ(data._type, row.type) << static_cast<int>(row.index);
        // Fatal as well: front() and back() on an empty vector are undefined.
        ASSERT_EQ(data._texts.size(), row.pages) << static_cast<int>(row.index);
        EXPECT_EQ(data._texts.front(), row.first);
        EXPECT_EQ(data._texts.back(), row.last);
        EXPECT_EQ(ZUTutoSteps::EndsWithDiaGift(row.index, row.type), row.gift) << static_cast<int>(row.index);
    }
    // Steps without pages have no entry.
    for (TUTORIAL_INDEX none : {NOT_ALLOW_SHOP_BEFORE_STAGE50, BETA_STAGE_400, FIRST_MAGIC_DESC, BETA_STAGE_1200})
        EXPECT_EQ(table.count(none), 0u) << static_cast<int>(none);
}

// The bonus is a tenth of the base for each purchase, rounded down, and doubling applies to the
// sum. Stage 52 with one purchase has a base of 215; a tenth is 21.5, so the bonus is 21, the
// reward 236 and the doubled reward 472.
TEST(RebirthMedalsTable, StageRewardBonusAndDouble)
{
    struct Case {
        int stage, purchases;
        int base, bonus, normal, twice;
    };
    // Stages 29 and 30 pin where rewards begin, and 35 paying the same as 30 shows that the base
    // does not rise with every stage. Ten purchases at stage 40 add the whole base again: 150 +
    // 150 = 300.
    const Case cases[] = {
        {29, 0, 0, 0, 0, 0},        {30, 0, 100, 0, 100, 200},     {35, 0, 100, 0, 100, 200},
        {35, 3, 100, 30, 130, 260}, {52, 1, 215, 21, 236, 472},    {52, 0, 215, 0, 215, 430},
        {40, 10, 150, 150, 300, 600},
    };
    for (const Case& c : cases) {
        const RebirthMedals::Reward r = RebirthMedals::For(c.stage, c.purchases);
        EXPECT_EQ(r.base, c.base) << c.stage;
        EXPECT_EQ(r.bonus, c.bonus) << c.stage;
        EXPECT_EQ(RebirthMedals::Asked(r, false), c.normal) << c.stage;
        EXPECT_EQ(RebirthMedals::Asked(r, true), c.twice) << c.stage;
    }
}

// Rewards stop at 2,147,483,647. At stage 130,000 the plain reward still fits while twice that
// amount does not, so only the doubled one is held at the top.
TEST(RebirthMedalsTable, HugeStagesSaturateInsteadOfWrapping)
{
    constexpr int32_t TOP = std::numeric_limits<int32_t>::max();
    // The doubled amount passes the 32-bit top first, then the reward itself.
    const RebirthMedals::Reward doubledOver = RebirthMedals::For(130'000, 0);
    EXPECT_GT(doubledOver.base, 0);
    EXPECT_EQ(RebirthMedals::Asked(doubledOver, true), TOP);
    EXPECT_LT(RebirthMedals::Asked(doubledOver, false), TOP);
    // Here the base is already at the top, so adding the bonus of 41 purchases and then doubling
    // must both stay there and not turn negative.
    const RebirthMedals::Reward over = RebirthMedals::For(TOP, 41);
    EXPECT_EQ(over.base, TOP);
    EXPECT_EQ(RebirthMedals::Asked(over, false), TOP);
    EXPECT_EQ(RebirthMedals::Asked(over, true), TOP);
}

// Without a bonus the text is the bare number, with no "+0" behind it.
TEST(RebirthPopupTexts, TheBonusShowsInColourOnlyWhenThereIsOne)
{
    EXPECT_EQ(PopupRebirth::RewardText(100, 0), "100");
    EXPECT_EQ(PopupRebirth::RewardText(100, 30), "100 <color=#885A00FF>+30</color>");
}

TEST(RebirthPopupTexts, TheLevelPopupShowsTheQuestEffects)
{
    struct Case {
        int level;
        const char *lev, *gold, *time, *cost;
    };
    const Case cases[] = {
        {0, "Lv.0", "+ 0%", "- 0.0%", "- 0.0%"},
        {1, "Lv.1", "+ 50%", "- 4.8%", "- 5.7%"},
        {2, "Lv.2", "+ 100%", "- 9.1%", "- 10.8%"},
    };
    for (const Case& c : cases) {
        const PopupLevRebirth::Texts t = PopupLevRebirth::For(c.level);
        EXPECT_EQ(t.lev, c.lev);
        EXPECT_EQ(t.gold, c.gold);
        EXPECT_EQ(t.time, c.time);
        EXPECT_EQ(t.cost, c.cost);
    }
}

} // namespace
