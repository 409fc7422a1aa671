/*
 * Checks the quest panel as a player sees it: row texts, which buttons show or can be pressed, and
 * the clicks that lead to the controller. Clicks change the controller's state, and the rows and
 * the top bar show the result, in several tests after one more frame. Tests therefore step the
 * harness after changing gold directly, before they read a button.
 */
#include "QuestPanelFixture.h"

#include "engine/Json.h"

namespace quest_test {
namespace {

TEST_F(QuestPanelTest, RowsShowTheQuestsNamesRewardsAndOpeningPrices)
{
    const std::vector<int> rows = h->visible_rows(kTable);
    ASSERT_FALSE(rows.empty()) << h->dump_tree();
    EXPECT_EQ(rows.front(), 0);
    EXPECT_EQ(Text(0, "Name"), "Pick Herbs");
    EXPECT_EQ(Text(0, "Reward"), "100");
    // The row shows the stored level plus one, so a quest at level 0 reads Lv.1.
    EXPECT_EQ(Text(0, "Lev"), "Lv.1");
    EXPECT_EQ(Text(0, "BtnOpen/Cost"), "50");
    EXPECT_EQ(Text(0, "SliderTime/Time"), "01:00");
    EXPECT_TRUE(Active(0, "BtnOpen"));
    EXPECT_FALSE(Active(0, "BtnStart"));
    EXPECT_FALSE(Active(0, "BtnUpgrade"));
}

TEST_F(QuestPanelTest, OpeningStartingAndUpgradingFromTheRow)
{
    ASSERT_TRUE(Click(0, "BtnOpen"));
    EXPECT_TRUE(quests().GetQuestData(0)->isOpened);
    EXPECT_FALSE(Active(0, "BtnOpen"));
    EXPECT_TRUE(Active(0, "BtnUpgrade"));
    EXPECT_EQ(Text(0, "BtnStart/Text"), "Start");
    h->step();
    EXPECT_EQ(Text(0, "BtnUpgrade/Cost"), "20");

    ASSERT_TRUE(Click(0, "BtnUpgrade"));
    EXPECT_EQ(Text(0, "Lev"), "Lv.2");
    // One level adds 10 to the base reward of 100.
    EXPECT_EQ(Text(0, "Reward"), "110");

    ASSERT_TRUE(Click(0, "BtnStart"));
    EXPECT_FALSE(Active(0, "BtnStart"));
    h->advance(15.0, 20);
    // The label counts down while the slider fills: 15 s of 60 s leaves 00:45 and a value of 0.25.
    EXPECT_EQ(Text(0, "SliderTime/Time"), "00:45");
    EXPECT_NEAR(Child(0, "SliderTime")->get<engine::Slider>()->value(), 0.25f, 0.01f);
    const double gold = Gold();
    // 15 s + 46 s passes the end of the 60 s cycle, and the reward includes the level bought
    // above.
    h->advance(46.0, 20);
    EXPECT_DOUBLE_EQ(Gold(), gold + 110.0);
    EXPECT_TRUE(Active(0, "BtnStart")) << "back to idle";
    EXPECT_EQ(Text(0, "SliderTime/Time"), "01:00");
}

TEST_F(QuestPanelTest, ButtonsFollowTheGoldEveryFrame)
{
    OpenQuests({0});
    // 19 gold is one short of quest 0's upgrade at 20, and so also below quest 1's opening at 200
    // and the automation at 500. Exactly 500 then enables all three.
    user().AssignToken(TOKEN::GOLD, ZUDouble(19), false);
    h->step();
    EXPECT_FALSE(Interactable(0, "BtnUpgrade"));
    EXPECT_FALSE(Interactable(1, "BtnOpen"));
    EXPECT_FALSE(h->interactable(std::string(kTop) + "/BtnCostAuto"));
    user().AssignToken(TOKEN::GOLD, ZUDouble(500), false);
    h->step();
    EXPECT_TRUE(Interactable(0, "BtnUpgrade"));
    EXPECT_TRUE(Interactable(1, "BtnOpen"));
    EXPECT_TRUE(h->interactable(std::string(kTop) + "/BtnCostAuto"));
    EXPECT_EQ(h->text(std::string(kTop) + "/BtnCostAuto/Cost"), "500");
    EXPECT_EQ(h->text(std::string(kTop) + "/BtnAutoDia/Cost"), "50");
}

TEST_F(QuestPanelTest, TheDiaButtonConfirmsThePriceBeforeAsking)
{
    OpenQuests({0});
    h->step();
    ASSERT_TRUE(h->click(std::string(kTop) + "/BtnAutoDia")) << h->last_error();
    EXPECT_NE(pm().FindShowedPopup(POPUP::COMMON_DIAMOND), nullptr);
    // The first click opens the confirmation and sends nothing. The request leaves when the
    // popup's button is pressed, with quest 0's price of 50.
    EXPECT_TRUE(transport->Requests().empty());
    ASSERT_TRUE(h->click(std::string(kPopupLayer) + "/CommonDia/Panel/BtnConfirm")) << h->dump_tree();
    ASSERT_EQ(transport->Requests().size(), 1u);
    EXPECT_EQ(engine::json::Json::parse(transport->Requests()[0].json)["use_dia"], 50);
}

TEST_F(QuestPanelTest, TheTopBarHidesItsIconOnceEveryQuestIsAutomated)
{
    const std::string icon = std::string(kTop) + "/ImgCurrAutoIndex";
    OpenQuests({0, 1, 2, 3});
    quests().ClickAutoStartQuest();
    // With quest 0 automated, the icon moves on to quest 1, the next in line.
    EXPECT_EQ(h->sprite(icon), "icon/quest_1");
    for (int i = 0; i < 3; ++i) {
        quests().ClickAutoStartQuest();
        h->step();
    }
    EXPECT_FALSE(h->active(icon));
    // Gold and diamonds are still plentiful, so the buttons are off because no quest is left, not
    // because of the price.
    EXPECT_FALSE(h->interactable(std::string(kTop) + "/BtnCostAuto"));
    EXPECT_FALSE(h->interactable(std::string(kTop) + "/BtnAutoDia"));
    // The prices of the last quest stay shown.
    EXPECT_EQ(h->text(std::string(kTop) + "/BtnCostAuto/Cost"), ZUDouble(4000).GetStringNum());
    EXPECT_EQ(h->text(std::string(kTop) + "/BtnAutoDia/Cost"), "125");
}

} // namespace
} // namespace quest_test
