/*
 * Plays quests through the controller's click methods and checks gold, quest state and timers
 * after simulated time. A click spends gold and changes a quest's record, a timer keyed by the
 * quest's index runs the cycle, and the reward is paid when a frame passes the timer's end.
 * Automation moves one index forward through the quests, either at once for gold or after a server
 * reply for diamonds. Each test starts as a new player with plenty of gold and diamonds, so a test
 * about a shortage first assigns an exact balance.
 */
#include "QuestFixture.h"

#include "economy/ZUQuestReplies.h"
#include "engine/Json.h"

namespace quest_test {
namespace {

class QuestControllerTest : public QuestFixture {
protected:
    // The base set-up must come first: it builds the scene that holds the controller, and InitNew
    // then stores an empty save before calling Init on it.
    void SetUp() override
    {
        QuestFixture::SetUp();
        InitNew();
    }
    // Runs the game for `seconds` in frames of 0.05 s.
    void Run(double seconds) { h->advance(seconds, 20); }
    ZULambdaAPI& api() { return *ZULambdaAPI::Instance(); }
    // Hands the text straight to the reply handler without going through the transport, so a test
    // decides when a reply arrives and what it holds.
    void Reply(const std::string& json) { ZUQuestReplies::ResponseAutoQuest(api(), engine::json::Json::parse(json)); }
};

TEST_F(QuestControllerTest, OpeningTakesTheGoldOnceAndNeedsEnoughOfIt)
{
    // Quest 1 costs 200, so 249 leaves 49, which is one short of quest 0's price of 50.
    user().AssignToken(TOKEN::GOLD, ZUDouble(249), false);
    quests().ClickOpenQuest(1);
    EXPECT_TRUE(quests().GetQuestData(1)->isOpened);
    EXPECT_DOUBLE_EQ(Gold(), 49.0);
    quests().ClickOpenQuest(1);
    EXPECT_DOUBLE_EQ(Gold(), 49.0) << "an open quest is not sold twice";
    quests().ClickOpenQuest(0);
    EXPECT_FALSE(quests().GetQuestData(0)->isOpened) << "49 gold do not pay 50";
    // Indices just outside the four quests, 0 to 3, are ignored and cost nothing.
    quests().ClickOpenQuest(-1);
    quests().ClickOpenQuest(4);
    EXPECT_DOUBLE_EQ(Gold(), 49.0);
}

TEST_F(QuestControllerTest, AStartedQuestPaysOnceAfterItsCycleAndIdlesAgain)
{
    quests().ClickStartQuest(0);
    EXPECT_FALSE(timers().IsExist(0)) << "a closed quest does not start";
    OpenQuests({0});
    const double start = Gold();
    quests().ClickStartQuest(0);
    // The cycle is 60 s. The two runs stop at 59.5 s and 60.5 s, so neither check depends on the
    // exact frame in which the timer ends.
    Run(59.5);
    EXPECT_DOUBLE_EQ(Gold(), start);
    Run(1.0);
    EXPECT_DOUBLE_EQ(Gold(), start + 100.0);
    EXPECT_FALSE(timers().IsExist(0));
    Run(120.0);
    EXPECT_DOUBLE_EQ(Gold(), start + 100.0);
}

TEST_F(QuestControllerTest, StartingARunningQuestKeepsItsRun)
{
    OpenQuests({0});
    quests().ClickStartQuest(0);
    Run(30.0);
    const double end = timers().GetEndTime(0);
    quests().ClickStartQuest(0);
    EXPECT_DOUBLE_EQ(timers().GetEndTime(0), end);
}

TEST_F(QuestControllerTest, CompletionPaysTheLevelReachedDuringTheRun)
{
    OpenQuests({0});
    quests().ClickStartQuest(0);
    Run(10.0);
    // The reward is worked out at completion, not at the start: three levels bought 10 s into the
    // run already add 3 x 10 to the base of 100.
    quests().ClickUpgrade(0, 3);
    EXPECT_EQ(quests().GetQuestData(0)->level, 3);
    const double afterUpgrade = Gold();
    Run(51.0);
    EXPECT_DOUBLE_EQ(Gold(), afterUpgrade + 100.0 + 3 * 10.0);
}

TEST_F(QuestControllerTest, UpgradingNeedsAnOpenQuestAndItsPrice)
{
    EXPECT_FALSE(quests().UpgradeQuest(0, 1));
    OpenQuests({0});
    // From level 0, two levels cost 20 x (1 + 2).
    user().AssignToken(TOKEN::GOLD, ZUDouble(59), false);
    EXPECT_FALSE(quests().IsPossibleUpgrade(0, 2));
    EXPECT_FALSE(quests().UpgradeQuest(0, 2));
    user().AssignToken(TOKEN::GOLD, ZUDouble(60), false);
    EXPECT_TRUE(quests().UpgradeQuest(0, 2));
    EXPECT_EQ(quests().GetQuestData(0)->level, 2);
    EXPECT_DOUBLE_EQ(Gold(), 0.0);
}

TEST_F(QuestControllerTest, GoldAutomationGoesStrictlyInOrderAndRestartsItsQuests)
{
    OpenQuests({0, 1});
    const double start = Gold();
    quests().ClickAutoStartQuest();
    // The index names the next quest to automate, so quests below it are automated. Quest 0 costs
    // 500 gold here and quest 1 costs 1000.
    EXPECT_EQ(quests().GetAutoQuestNextIndex(), 1);
    EXPECT_TRUE(quests().GetQuestData(0)->isAuto);
    EXPECT_DOUBLE_EQ(Gold(), start - 500.0);
    quests().ClickAutoStartQuest();
    EXPECT_EQ(quests().GetAutoQuestNextIndex(), 2);
    // Quest 2 is closed: no automation skips it, none goes further.
    quests().ClickAutoStartQuest();
    EXPECT_EQ(quests().GetAutoQuestNextIndex(), 2);
    EXPECT_FALSE(quests().GetQuestData(3)->isAuto);

    // Both run again after every cycle: quest 1 twice in 6.3 s, quest 0
    // once in 60.5 s.
    const double automated = Gold();
    Run(3.2);
    EXPECT_DOUBLE_EQ(Gold(), automated + 3000.0);
    Run(3.1);
    EXPECT_DOUBLE_EQ(Gold(), automated + 2 * 3000.0);
    EXPECT_TRUE(timers().IsExist(1));
    // Clearing stops quest 1, whose 3000 every 3 s would otherwise hide the 100 that quest 0 pays
    // per minute.
    quests().Clear();
    OpenQuests({0});
    quests().ClickAutoStartQuest();
    const double alone = Gold();
    Run(60.5);
    EXPECT_DOUBLE_EQ(Gold(), alone + 100.0);
    Run(60.0);
    EXPECT_DOUBLE_EQ(Gold(), alone + 200.0);
}

TEST_F(QuestControllerTest, AutomatingARunningQuestKeepsItsRun)
{
    OpenQuests({0});
    quests().ClickStartQuest(0);
    Run(40.0);
    const double end = timers().GetEndTime(0);
    quests().ClickAutoStartQuest();
    EXPECT_DOUBLE_EQ(timers().GetEndTime(0), end);
    // 40 s + 21 s passes the end of the manual run at 60 s. A timer that still exists then shows
    // that the quest took up its automation.
    Run(21.0);
    EXPECT_TRUE(timers().IsExist(0)) << "it restarts after that run";
}

TEST_F(QuestControllerTest, DiaAutomationAsksTheServerForThePriceAndWaitsForItsReply)
{
    OpenQuests({0, 1});
    quests().ClickAutoStartQuest();
    ASSERT_TRUE(quests().ClickAutoDiaStartQuest());
    ASSERT_EQ(transport->Requests().size(), 1u);
    const auto request = engine::json::Json::parse(transport->Requests()[0].json);
    EXPECT_EQ(request["method"], "auto_quest");
    // Quest 0 was automated with gold, so the price asked is the 75 diamonds of quest 1.
    EXPECT_EQ(request["use_dia"], 75);
    EXPECT_EQ(request["add_dia"], 0);
    EXPECT_EQ(quests().GetAutoQuestNextIndex(), 1) << "nothing changes before the reply";

    Reply(R"({"method":"auto_quest","result":777,"server_dia":10})");
    EXPECT_EQ(quests().GetAutoQuestNextIndex(), 1) << "a refused payment automates nothing";
    Reply(R"({"method":"auto_quest","result":1,"server_dia":925})");
    EXPECT_EQ(quests().GetAutoQuestNextIndex(), 1) << "no gate key, no automation";
    // Automation needs both result 1 and the auto_quest key. The balance then becomes the server's
    // figure, 925, which is the starting 1000 less 75.
    Reply(R"({"method":"auto_quest","result":1,"server_dia":925,"auto_quest":true})");
    EXPECT_EQ(quests().GetAutoQuestNextIndex(), 2);
    EXPECT_TRUE(quests().GetQuestData(1)->isAuto);
    EXPECT_DOUBLE_EQ(user().GetToken(TOKEN::DIAMOND).GetDouble(), 925.0);
}

TEST_F(QuestControllerTest, DiaAutomationNeedsTheDiaAndAnOpenQuest)
{
    // The balance is still 1000 here, so the closed quest is what stops this call. Below, 49
    // diamonds fall one short of quest 0's 50.
    EXPECT_FALSE(quests().ClickAutoDiaStartQuest()) << "quest 0 is closed";
    OpenQuests({0});
    user().AssignToken(TOKEN::DIAMOND, ZUDouble(49), false);
    EXPECT_FALSE(quests().ClickAutoDiaStartQuest());
    EXPECT_TRUE(transport->Requests().empty());
}

TEST_F(QuestControllerTest, WithEveryQuestAutomatedNothingMoreIsAutomated)
{
    OpenQuests({0, 1, 2, 3});
    for (int i = 0; i < 4; ++i)
        quests().ClickAutoStartQuest();
    // An index equal to the number of quests means that none is left to automate.
    ASSERT_EQ(quests().GetAutoQuestNextIndex(), 4);
    const double gold = Gold();
    quests().ClickAutoStartQuest();
    EXPECT_FALSE(quests().ClickAutoDiaStartQuest());
    // A late dia reply finds no quest to automate and changes nothing.
    Reply(R"({"method":"auto_quest","result":1,"server_dia":900,"auto_quest":true})");
    EXPECT_EQ(quests().GetAutoQuestNextIndex(), 4);
    EXPECT_DOUBLE_EQ(Gold(), gold);
}

TEST_F(QuestControllerTest, RebirthClosesEveryQuestAndStopsEveryTimer)
{
    OpenQuests({0, 1});
    quests().ClickUpgrade(0, 4);
    quests().ClickAutoStartQuest();
    quests().ClickStartQuest(1);
    quests().Clear();
    for (int i = 0; i < quests().GetQuestNum(); ++i) {
        EXPECT_EQ(*quests().GetQuestData(i), (QuestData{i, false, false, 0})) << i;
        EXPECT_FALSE(timers().IsExist(i)) << i;
    }
    EXPECT_EQ(quests().GetAutoQuestNextIndex(), 0);
    // With no open quest the gold per second falls back to 10.
    EXPECT_DOUBLE_EQ(quests().GetLastRewardsPer1Sec().GetDouble(), 10.0);
    const double gold = Gold();
    // 61 s is longer than the cycles of both quests that were running, so a timer left behind
    // would have paid by now.
    Run(61.0);
    EXPECT_DOUBLE_EQ(Gold(), gold);
}

TEST_F(QuestControllerTest, ABuffComingOnRecomputesTheEffectSumsEvenOffScreen)
{
    // Quest 0's buff is live from level 5 (shown); quest 1 is above the
    // quest-buff level 0, so its buff never counts.
    h->find(kPanel)->set_active(false);
    OpenQuests({0, 1});
    // The shown level is the stored level plus one. Level 3 shows as 4, one short of the buff, and
    // the next upgrade shows 5 and switches it on.
    quests().ClickUpgrade(0, 3);
    EXPECT_EQ(relics().log.Count("CalcAllEffects"), 0u);
    quests().ClickUpgrade(0, 1);
    EXPECT_EQ(relics().log.Count("CalcAllEffects"), 1u);
    quests().ClickUpgrade(0, 1);
    EXPECT_EQ(relics().log.Count("CalcAllEffects"), 1u) << "only when it comes on";
    quests().ClickUpgrade(1, 12);
    EXPECT_EQ(relics().log.Count("CalcAllEffects"), 1u);

    int cur = 0;
    int want = 0;
    EXPECT_TRUE(quests().GetCurrentIndexQuestBuffOn(0, cur, want));
    EXPECT_EQ(cur, 5);
    EXPECT_EQ(want, 5);
}

TEST_F(QuestControllerTest, TheRelicNoticeIsReportedOncePerChange)
{
    EXPECT_FALSE(quests().CheckNotify_RelicEffect());
    // Two notices before a check merge into one, and the check that reports it also clears it.
    quests().Notify_RelicEffects();
    quests().Notify_RelicEffects();
    EXPECT_TRUE(quests().CheckNotify_RelicEffect());
    EXPECT_FALSE(quests().CheckNotify_RelicEffect());
}

TEST_F(QuestControllerTest, ASecondInitPaysNoOfflineGoldAgain)
{
    // The set-up has already called Init once. This save would otherwise be worth 600 gold: ten
    // cycles of 100 at 60 percent.
    Stored({Open(0, true, Now() + 30)}, 1, Now() - 600);
    const double gold = Gold();
    quests().Init();
    EXPECT_DOUBLE_EQ(Gold(), gold);
}

} // namespace
} // namespace quest_test
