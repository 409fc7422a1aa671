// The dungeon tab's views, the stage detail and the battle panel's counts.
#include <gtest/gtest.h>

#include "DungeonFixture.h"
#include "data/Formula.h"
#include "modes/screens/ZUDungeonIngame.h"

namespace dungeon_test {
namespace {

// Drives the dungeon views by clicks and controller calls, then reads back the texts, sprites and
// active flags they leave in the scene. Each test puts its save into the local user through Start,
// because Init works from what is there, and then opens the stage map, a detail popup or a battle.
// One progress number ties the views together: difficulty times ten plus stage index, so stage 4
// of difficulty 1 is 14. It is the detail popup's argument, and its id is the dungeon.
class DungeonScreensTest : public DungeonFixture {
protected:
    // A missing image comes back as a text holding its path, so the comparison fails with the path
    // in the message and no null pointer is read.
    std::string StageSprite(int num, int stage)
    {
        const std::string path =
            std::string(kSub) + "/DungeonBG" + std::to_string(num) + "/Stage" + std::to_string(stage);
        const engine::Image* img = h->get<engine::Image>(path);
        return img ? img->sprite() : "(missing " + path + ")";
    }
    // A path without a button gives false, just as a disabled button does, so a test expecting
    // false relies on its path being right.
    bool Interactable(const std::string& path)
    {
        const engine::Button* b = h->get<engine::Button>(path);
        return b && b->interactable();
    }
    std::string Detail(const char* child) { return PopupPath(POPUP::DUNGEON_DETAIL) + "/Panel/" + child; }
};

TEST_F(DungeonScreensTest, TheStageMapShowsTheFrontierAndEveryStageOpensItsDetail)
{
    Start(OpenZero(1, 4)); // progress number 14
    dungeons().EnterSubMenu(0);
    h->step();
    ASSERT_TRUE(h->active(kSub));
    EXPECT_EQ(sub().GetCurrDifficulty(), 1);
    EXPECT_EQ(h->text(std::string(kSub) + "/Difficulty"), "Hard");
    EXPECT_TRUE(h->active(std::string(kSub) + "/DungeonBG0"));
    EXPECT_FALSE(h->active(std::string(kSub) + "/DungeonBG1"));
    // The map opens on the frontier's difficulty, so stages 0 to 4 are lit and 5 to 9 are off. The
    // frontier stage itself counts as open.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(StageSprite(0, i), i <= 4 ? "ui/dungeon_stage_1" : "ui/dungeon_stage_off") << i;

    ASSERT_TRUE(h->click(std::string(kSub) + "/DungeonBG0/Stage4"));
    EXPECT_EQ(Shown(POPUP::DUNGEON_DETAIL), std::make_pair(int64_t{0}, int64_t{14}));
    EXPECT_TRUE(Interactable(Detail("BtnEnter")));
    pm().CloseLastPopup();
    // Stage 5 is progress number 15, one past the frontier. Its detail still opens, and only the
    // enter button is disabled.
    ASSERT_TRUE(h->click(std::string(kSub) + "/DungeonBG0/Stage5"));
    EXPECT_EQ(Shown(POPUP::DUNGEON_DETAIL), std::make_pair(int64_t{0}, int64_t{15}));
    EXPECT_FALSE(Interactable(Detail("BtnEnter")));
    pm().CloseLastPopup();

    // A difficulty above the frontier: every stage disabled.
    ASSERT_TRUE(h->click(std::string(kSub) + "/BtnNext"));
    EXPECT_EQ(sub().GetCurrDifficulty(), 2);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(StageSprite(0, i), "ui/dungeon_stage_off") << i;
    // This is progress number 20. It is stage 0 of its map but still beyond 14, so the check has
    // to compare the whole number, not the stage index alone.
    ASSERT_TRUE(h->click(std::string(kSub) + "/DungeonBG0/Stage0"));
    EXPECT_FALSE(Interactable(Detail("BtnEnter")));
}

TEST_F(DungeonScreensTest, TheArrowsStopAtTheFirstAndLastDifficulty)
{
    Start(OpenZero());
    dungeons().EnterSubMenu(0);
    // There is no step after EnterSubMenu, so the arrows must already be right when it returns.
    EXPECT_FALSE(Interactable(std::string(kSub) + "/BtnPrev"));
    EXPECT_TRUE(Interactable(std::string(kSub) + "/BtnNext"));
    // Five calls reach difficulty 5 from 0, and the last two must leave it there. The controller
    // is called directly because a disabled arrow could not show that the limit holds on its own.
    for (int i = 0; i < 7; ++i)
        dungeons().GotoNextDifficulty(0, sub().GetCurrDifficulty());
    EXPECT_EQ(sub().GetCurrDifficulty(), 5);
    EXPECT_FALSE(Interactable(std::string(kSub) + "/BtnNext"));
    EXPECT_TRUE(Interactable(std::string(kSub) + "/BtnPrev"));
}

TEST_F(DungeonScreensTest, TheMenuShowsOnlyOpenDungeonsAndASlotOpensItsStages)
{
    Stored s = OpenZero();
    s.openUntil[3] = Now() + 100.0;
    Start(s);
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(h->active(std::string(kMenu) + "/Dungeon" + std::to_string(n)), n == 0 || n == 3) << n;
    EXPECT_FALSE(h->find(std::string(kMenu) + "/Title")) << "the placeholder title is gone";
    ASSERT_TRUE(h->click(std::string(kMenu) + "/Dungeon3"));
    EXPECT_TRUE(h->active(kSub));
    EXPECT_EQ(sub().GetDungeonNum(), 3);
}

TEST_F(DungeonScreensTest, TheDetailNamesTheStageItsRewardAndTheBannedSpecies)
{
    Stored s = OpenZero();
    s.openUntil[3] = Now() + 100.0;
    Start(s);
    // Argument 27 splits into difficulty 2, named Very Hard, and stage 7, while the title shows
    // the whole 27.
    pm().Show(POPUP::DUNGEON_DETAIL, 3, engine::Value(int32_t{27}));
    EXPECT_EQ(h->text(Detail("Title")), "Dragon 27 <color=#afe245>(Very Hard)</color>");
    EXPECT_EQ(h->get<engine::Image>(Detail("IconReward"))->sprite(), ZUSpriteProvider::Find()->_iconTokens[12]);
    EXPECT_EQ(h->text(Detail("BanMinion")), "Orc");
    EXPECT_EQ(h->text(Detail("Reinforce")), "+3027");
    // The expected amount goes through GetStringNum, so the test checks the value without fixing
    // how large numbers are written.
    EXPECT_EQ(h->text(Detail("Reward")), ZUDouble(3000).GetStringNum());
    // The attack is worked out from the boss and the same reinforce of 3027 that the popup shows.
    EXPECT_EQ(h->text(Detail("Atk")), Formula::GetSpec(40, 3027, 0).atkNum.GetStringNum());
    // Boss 40 attacks with magic, and shows the magic icon.
    EXPECT_EQ(h->get<engine::Image>(Detail("IconAtk"))->sprite(), ZUSpriteProvider::Find()->_iconAtkMagic);

    // The popup is shown again without being closed, so the same paths must now hold the new
    // stage's values and nothing from dungeon 3.
    pm().Show(POPUP::DUNGEON_DETAIL, 1, engine::Value(int32_t{0}));
    EXPECT_EQ(h->text(Detail("Title")), "Guard 0 <color=#afe245>(Normal)</color>");
    EXPECT_EQ(h->get<engine::Image>(Detail("IconAtk"))->sprite(), ZUSpriteProvider::Find()->_iconAtkPhysic);
    EXPECT_EQ(h->text(Detail("BanMinion")), "Human");
    pm().Show(POPUP::DUNGEON_DETAIL, 0, engine::Value(int32_t{0}));
    EXPECT_EQ(h->text(Detail("BanMinion")), "None");

    // Two buys of the material buff add 600 to the base of 3000, which is 20 percent. RewardText
    // takes the base and the bonus separately.
    user().SetNumBuyShopItem(ZUDungeonController::SHOP_BUFF_DUNGEON_MATERIAL, 2);
    pm().Show(POPUP::DUNGEON_DETAIL, 0, engine::Value(int32_t{0}));
    EXPECT_EQ(h->text(Detail("Reward")), ZUDungeonController::RewardText(ZUDouble(3000), ZUDouble(600)));
}

TEST_F(DungeonScreensTest, EnteringWithATicketLowersTheCurtainAndClosesTheDetail)
{
    Start(OpenZero());
    pm().Show(POPUP::DUNGEON_DETAIL, 0, engine::Value(int32_t{0}));
    ASSERT_TRUE(h->click(Detail("BtnEnter")));
    EXPECT_EQ(Shown(POPUP::DUNGEON_DETAIL).first, -1);
    EXPECT_TRUE(h->active(kCurtain));
    EXPECT_EQ(Tickets(), 1) << "entering spends nothing";
    // At 20 frames a second, 1.1 seconds leaves two frames beyond the curtain's second. By 1.7
    // seconds in total the curtain must be gone as well.
    Run(1.1);
    EXPECT_TRUE(h->active(kIngame)) << "after the curtain's second the battle starts";
    EXPECT_TRUE(timers().IsExist(ZUDungeonController::INDEX_ING_TIME));
    Run(0.6);
    EXPECT_FALSE(h->active(kCurtain));
}

TEST_F(DungeonScreensTest, ThePanelShowsTheRowsKindsAndCountsThemDown)
{
    Start(OpenZero());
    // The battle is set up by direct calls, so this test needs neither the popup nor the wait for
    // the curtain.
    dungeons().StartDungeon();
    // Dungeon 0 row 2: kinds 0 (2 enemies) and 2 (4 enemies).
    dungeons().ReadyGo(0, 2, 0);
    // Slots fill in the order of the row's kinds, not by kind number, so kind 2 sits in slot 1.
    const std::string slots = std::string(kIngame) + "/Enemy";
    EXPECT_EQ(h->text(slots + "0/Num"), "2");
    EXPECT_EQ(h->text(slots + "1/Num"), "4");
    EXPECT_EQ(h->get<engine::Image>(slots + "0")->sprite(), ZUSpriteProvider::Find()->_iconMinions[0]);
    EXPECT_EQ(h->get<engine::Image>(slots + "1")->sprite(), ZUSpriteProvider::Find()->_iconMinions[2]);
    // The four slots left over are blanked by an empty text and a fully transparent image.
    for (int i = 2; i < 6; ++i) {
        EXPECT_EQ(h->text(slots + std::to_string(i) + "/Num"), "") << i;
        EXPECT_EQ(h->get<engine::Image>(slots + std::to_string(i))->color().a, 0.0f) << i;
    }
    EXPECT_EQ(h->text(std::string(kIngame) + "/BossCard/Name"), "Dragon");
    EXPECT_EQ(h->text(std::string(kIngame) + "/BossCard/Reinforce"), "+2");

    // The argument is the kind and not the slot: kind 2 takes slot 1 from 4 to 3.
    dungeons().NotifySpawnEnemy(2);
    EXPECT_EQ(h->text(slots + "1/Num"), "3");
    EXPECT_EQ(h->text(slots + "0/Num"), "2") << "other kinds keep their counts";
    // Three spawns against a count of 2 check that the third leaves the count at 0.
    dungeons().NotifySpawnEnemy(0);
    dungeons().NotifySpawnEnemy(0);
    dungeons().NotifySpawnEnemy(0);
    EXPECT_EQ(h->text(slots + "0/Num"), "0") << "never below 0";
    dungeons().NotifySpawnEnemy(7);
    // The -1 keeps an absent kind apart from one whose count has run down to 0.
    EXPECT_EQ(dungeons().GetEnemyNumber(7), -1) << "a kind not in the battle";

    // The next battle's panel starts from its own row.
    dungeons().ReadyGo(0, 1, 0);
    EXPECT_EQ(h->text(slots + "0/Num"), "3");
    // Slot 0 now belongs to another kind, so kind 0 must be unknown again and not keep its old
    // count.
    EXPECT_EQ(dungeons().GetEnemyNumber(0), -1);
}

} // namespace
} // namespace dungeon_test
