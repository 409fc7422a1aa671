// The quest row's slide: three upgrades within 2 s bring out the
// multi-level buttons, which go back 5 s (scaled time) after the first of
// them unless upgrades keep them out; aimed at the quest buff, they offer
// exactly the missing levels. Also the quest-buff label and the detail
// popup.
#include "QuestPanelFixture.h"

namespace quest_test {
namespace {

class QuestSlideTest : public QuestPanelTest {
protected:
    void SetUp() override
    {
        QuestPanelTest::SetUp();
        OpenQuests({0, 1, 2, 3});
        h->step();
    }
    void Upgrades(int row, int n)
    {
        for (int i = 0; i < n; ++i)
            ASSERT_TRUE(Click(row, "BtnUpgrade")) << i;
    }
    bool SlideOut(int row) { return Active(row, "BtnUpgrade1"); }
    std::string Detail(const std::string& child) { return h->text(std::string(kPopupLayer) + "/Quest Detail/Panel/" + child); }
};

TEST_F(QuestSlideTest, ThreeUpgradesWithinTwoSecondsBringTheSlideOutForFiveSeconds)
{
    Upgrades(1, 2);
    h->advance(2.1);
    Upgrades(1, 2);
    h->step();
    EXPECT_FALSE(SlideOut(1)) << "a pause over 2 s starts the count anew";

    h->advance(2.1);
    Upgrades(1, 1);
    h->advance(1.0);
    Upgrades(1, 2);
    h->step();
    ASSERT_TRUE(SlideOut(1));
    EXPECT_TRUE(Active(1, "BtnUpgrade2"));
    // 1000 levels are affordable, 10000 are not: 50 and 1000.
    EXPECT_EQ(Text(1, "BtnUpgrade1/Unit"), "Upgrade +50");
    EXPECT_EQ(Text(1, "BtnUpgrade2/Unit"), "Upgrade +1000");
    EXPECT_EQ(Text(1, "BtnUpgrade1/Cost"),
              quests().GetCurrUpgradeCost(Prm(1), quests().GetQuestData(1)->level, 50).GetStringNum());
    EXPECT_FALSE(SlideOut(0)) << "another row counts for itself";
    // Back 5 s after the first of the three.
    h->advance(3.8);
    EXPECT_TRUE(SlideOut(1));
    h->advance(0.3);
    EXPECT_FALSE(SlideOut(1));

    // An upgrade while it is out keeps it out for another 5 s.
    Upgrades(1, 3);
    h->advance(3.0);
    const int before = quests().GetQuestData(1)->level;
    ASSERT_TRUE(Click(1, "BtnUpgrade1"));
    EXPECT_EQ(quests().GetQuestData(1)->level, before + 50);
    EXPECT_EQ(Text(1, "BtnUpgrade1/Cost"),
              quests().GetCurrUpgradeCost(Prm(1), before + 50, 50).GetStringNum()) << "the price follows the level";
    h->advance(4.8);
    EXPECT_TRUE(SlideOut(1));
    h->advance(0.4);
    EXPECT_FALSE(SlideOut(1));
}

TEST_F(QuestSlideTest, AtAHigherTimeScaleTheSlideWindowsPassFaster)
{
    h->set_time_scale(2.0f);
    Upgrades(0, 2);
    h->advance(1.1); // 2.2 s of game time
    Upgrades(0, 1);
    h->step();
    EXPECT_FALSE(SlideOut(0));

    h->advance(1.1);
    Upgrades(0, 3);
    h->step();
    ASSERT_TRUE(SlideOut(0));
    h->advance(2.3);
    EXPECT_TRUE(SlideOut(0));
    h->advance(0.3);
    EXPECT_FALSE(SlideOut(0)) << "5 s of game time in 2.5 s";
    h->set_time_scale(1.0f);
}

TEST_F(QuestSlideTest, AimedAtTheBuffTheSlideOffersTheMissingLevelsAndGoesBackOnceItIsOn)
{
    user().SetLevel_QuestBuff(3);
    quests().ReloadData();
    h->step();
    // Quest 1's buff comes at Lv.10: after three upgrades (Lv.4) 6 levels are missing.
    Upgrades(1, 3);
    h->step();
    ASSERT_TRUE(SlideOut(1));
    EXPECT_FALSE(Active(1, "BtnUpgrade2"));
    EXPECT_EQ(Text(1, "BtnUpgrade1/Unit"), "Upgrade +6");
    EXPECT_EQ(Text(1, "BuffOnOff"), "uiOFF");
    ASSERT_TRUE(Click(1, "BtnUpgrade1"));
    EXPECT_EQ(quests().GetQuestData(1)->level + 1, Prm(1).BuffLevActive());
    EXPECT_FALSE(SlideOut(1)) << "the buff is on";
    EXPECT_EQ(Text(1, "BuffOnOff"), "uiON");

    // Quest 2's comes at Lv.15: 11 missing gives buttons of 10 and 11.
    Upgrades(2, 3);
    h->step();
    ASSERT_TRUE(SlideOut(2));
    EXPECT_EQ(Text(2, "BtnUpgrade1/Unit"), "Upgrade +10");
    EXPECT_EQ(Text(2, "BtnUpgrade2/Unit"), "Upgrade +11");
    ASSERT_TRUE(Click(2, "BtnUpgrade1"));
    EXPECT_TRUE(SlideOut(2));
    EXPECT_EQ(Text(2, "BtnUpgrade2/Unit"), "Upgrade +1") << "the buff button takes what is still missing";
}

TEST_F(QuestSlideTest, TheBuffLabelShowsLockedForTheNextQuestAndNothingBeyond)
{
    user().SetLevel_QuestBuff(1);
    quests().ReloadData();
    h->step();
    EXPECT_EQ(Text(0, "BuffOnOff"), "uiOFF");
    EXPECT_EQ(Text(2, "BuffOnOff"), "uiLock");
    EXPECT_EQ(Child(3, "BuffOnOff")->get<engine::Text>()->color().a, 0.0f);
    EXPECT_EQ(Child(3, "BuffCaption")->get<engine::Text>()->color().a, 0.0f);
}

TEST_F(QuestSlideTest, TheDetailPopupExplainsTheQuestsNumbersAndBuff)
{
    relics().questTimeDecrease = 100;
    relics().questGoldIncrease = 50;
    user().SetLevel_QuestBuff(0);
    quests().ReloadData();
    h->step();
    ASSERT_TRUE(Click(0, "BtnInfo"));
    EXPECT_EQ(Detail("Title"), "uiQuest 1");
    EXPECT_EQ(Detail("Name"), "Pick Herbs");
    EXPECT_EQ(Detail("Lev"), "Lv.1");
    EXPECT_EQ(Detail("RewardBuff"), "+50%");
    EXPECT_EQ(Detail("Reward"), quests().GetCurrReward(Prm(0), 0).GetStringNum());
    EXPECT_EQ(Detail("TimeBuff"), "-50.0%");
    EXPECT_EQ(Detail("Time"), "00:30");
    EXPECT_EQ(Detail("UpgradeBuff"), "-0.0%");
    // Quest 0's buff (kind 0, 5 %) is available but from Lv.5.
    EXPECT_EQ(h->stripped_text(std::string(kPopupLayer) + "/Quest Detail/Panel/QuestBuff"), "re0: 5% uiQuestBuffCondition");
    pm().CloseLastPopup();
    h->step();

    // Quest 1 is the next to unlock.
    ASSERT_TRUE(Click(1, "BtnInfo"));
    EXPECT_EQ(Detail("QuestBuff"), "uiQuestBuffOpenCondition");
}

} // namespace
} // namespace quest_test
