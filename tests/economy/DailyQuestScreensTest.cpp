/*
 * Tests the daily quest popup, its reward effect and the ingame badge on top of the headless scene
 * of the shared fixture. Each test stores quests, initialises the controller, opens the popup and
 * reads its rows by path, then changes the state by kills, clicks, scripted server replies or
 * passing time. The popup is expected to follow the controller while it is shown, so a step
 * usually lies between a change and the check of what is displayed.
 */
#include "DailyQuestFixture.h"
#include "TableRows.h"

#include "economy/ZUDailyQuestReplies.h"
#include "economy/screens/IngameDailyQuestBadge.h"
#include "server/ZUReplyRegistry.h"
#include "engine/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

namespace daily_test {
namespace {

constexpr const char* kPopup = "IdleGameUI/Popups/Daily Quest";
constexpr const char* kTable = "IdleGameUI/Popups/Daily Quest/Panel/TableView";
constexpr const char* kFx = "IdleGameUI/Popups/FxRewardDailyQuest";

class DailyQuestScreensTest : public DailyQuestFixture {
protected:
    void SetUp() override
    {
        DailyQuestFixture::SetUp();
        // The base fixture does not register the reply handlers. The reward test depends on them
        // to turn the server's answer into the effect popup, and the registry belongs to the app
        // that the base SetUp creates.
        ZUDailyQuestReplies::Register(h->app().service<ZUReplyRegistry>());
    }
    int Rows() { return h->get<engine::TableView>(kTable)->row_count(); }
    void Open()
    {
        pm().Show(POPUP::DAILY_QUEST, 0, engine::Value(int32_t{0}));
        // The step comes before any row is read, so tests can look at the table as soon as Open
        // returns.
        h->step();
    }
    // Built anew for every lookup, so no row is held across a reload of the list.
    economy_test::TableRows Cells() { return {h.get(), kTable}; }
    engine::GameObject* Child(int row, const std::string& child) { return Cells().Child(row, child); }
    std::string Text(int row, const std::string& child) { return Cells().Text(row, child); }
    bool Active(int row, const std::string& child) { return Cells().Active(row, child); }
    bool Interactable(int row, const std::string& child) { return Cells().Interactable(row, child); }
    bool Click(int row, const std::string& child) { return Cells().Click(row, child); }
    bool FxShown() { return h->active(kFx); }
    std::string FxText(const std::string& child) { return h->text(std::string(kFx) + "/Panel/" + child); }
};

TEST_F(DailyQuestScreensTest, RowsShowTheTargetsCountsRewardsAndButtons)
{
    // Gives both targets 130 kills. Progress 150 shows how the row limits its text and slider to
    // the full count, and 13 gives a slider of exactly 0.1.
    DailyQuest counted = Quest({4, 5, -1, -1}, 130, 25, 60);
    counted.progress0 = 150; // beyond the required number
    counted.progress1 = 13;
    Stored({counted, Quest({6, -1, -1, -1}, 20, 10, 0)}, Formula::GetUnixTimeStampUTC() + 3725.0);
    daily().Init();
    quests().rewardsPer1Sec = ZUDouble(3);
    Open();
    ASSERT_EQ(Rows(), 2);
    // Only the 11 characters of the label are compared, because the time behind them runs on.
    EXPECT_EQ(h->text(std::string(kPopup) + "/Panel/Desc").substr(0, 11), "Time left: ");
    EXPECT_EQ(Text(0, "Count0"), "130/130");
    EXPECT_FLOAT_EQ(Child(0, "Slider0")->get<engine::Slider>()->value(), 1.0f);
    EXPECT_EQ(Text(0, "Count1"), "13/130");
    EXPECT_FLOAT_EQ(Child(0, "Slider1")->get<engine::Slider>()->value(), 0.1f);
    EXPECT_FALSE(Active(0, "Slider2"));
    EXPECT_FALSE(Active(0, "Minion3/Frame"));
    EXPECT_TRUE(Active(0, "RewardDia"));
    EXPECT_EQ(Text(0, "RewardDia/Amount"), "25");
    // The row shows gold to be paid, not the stored multiple: 60 at 3 per second is 180.
    EXPECT_EQ(Text(0, "RewardGold/Amount"), ZUDouble(180).GetStringNum());
    EXPECT_FALSE(Active(0, "RewardHonor"));
    // The two buttons exclude each other: an unfinished quest can be passed and a finished one
    // rewarded.
    EXPECT_TRUE(Interactable(0, "BtnPass"));
    EXPECT_FALSE(Interactable(0, "BtnGetReward"));
    EXPECT_FALSE(Active(1, "RewardGold")) << "a gold multiple of 0 shows no gold";

    // Kills while shown: the row follows, and a finished quest offers its reward.
    for (int i = 0; i < 117; ++i)
        daily().NotifyKillMinion(5);
    // The 13 kills stored and the 117 just made reach 130. The other target was already beyond its
    // count, so the whole quest is done.
    h->step();
    EXPECT_EQ(Text(0, "Count1"), "130/130");
    EXPECT_FALSE(Interactable(0, "BtnPass"));
    EXPECT_TRUE(Interactable(0, "BtnGetReward"));
    // And the gold follows gold per second.
    quests().rewardsPer1Sec = ZUDouble(10);
    h->step();
    EXPECT_EQ(Text(0, "RewardGold/Amount"), ZUDouble(600).GetStringNum());
}

TEST_F(DailyQuestScreensTest, OpeningClearsTheBadgeAndFillsEmptyPlacesWhenThePeriodIsOver)
{
    Stored({Quest({4, -1, -1, -1}, 20)}, Formula::GetUnixTimeStampUTC() - 5.0);
    // Only one stored: the start refills at once and lights the badge.
    engine::GameObject& obj = engine::create_object("Badge");
    engine::Image& img = obj.add_component<engine::Image>();
    auto& badge = obj.add_component<IngameDailyQuestBadge>();
    // The image has to be assigned before Register, which sets its colour at once.
    badge._imgBadge = &img;
    h->step();
    daily().Init();
    EXPECT_EQ(daily().GetNumDailyQuest(), 3);
    badge.Register();
    // The badge was lit before this object registered, so Register has to pick up the current
    // state and not only later changes.
    EXPECT_EQ(img.color(), engine::Color::white());

    // Removes from the end so that the indexes stay valid. One quest is left, and the first
    // removal starts a new period.
    daily().CancelDailyQuest(2);
    daily().CancelDailyQuest(1);
    timers().ForceClearAll(); // the period is over
    Open();
    EXPECT_EQ(img.color(), engine::Color::clear()) << "opening clears the badge";
    EXPECT_EQ(h->text(std::string(kPopup) + "/Panel/Desc"), "New quests!");
    // The two empty places are filled by opening the popup, since clearing the timer adds no
    // quests.
    EXPECT_EQ(daily().GetNumDailyQuest(), 3);
    EXPECT_EQ(Rows(), 3);
    // With three held and no period, the line stays.
    h->step();
    EXPECT_EQ(h->text(std::string(kPopup) + "/Panel/Desc"), "New quests!");
}

TEST_F(DailyQuestScreensTest, ARefillThatComesDueWhileShownIsListedAtOnce)
{
    Stored({Quest({4, -1, -1, -1}, 20)}, Formula::GetUnixTimeStampUTC() + 30.0);
    daily().Init();
    Open();
    EXPECT_EQ(Rows(), 1);
    // Moves 10 s past the end of the period. The controller alone would leave the places empty, so
    // it is the shown popup that has them filled.
    Advance(40.0);
    h->step();
    EXPECT_EQ(daily().GetNumDailyQuest(), 3);
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(h->text(std::string(kPopup) + "/Panel/Desc"), "New quests!");
}

TEST_F(DailyQuestScreensTest, TheRewardButtonAsksTheServerAndItsReplyShowsTheEffectThatClosesItself)
{
    DailyQuest done = Quest({4, -1, -1, -1}, 20, 15, 20);
    done.progress0 = 20;
    done.isDone = true;
    // The second quest stays behind, so the reload can be seen as row 0 changing to its 0/20.
    Stored({done, Quest({5, -1, -1, -1}, 20)}, Formula::GetUnixTimeStampUTC() + 100.0);
    daily().Init();
    Open();
    // Queued before the click so that the transport has an answer ready when the request goes out.
    transport->QueueReply(R"({"method":"reward_daily_quest","result":1,"server_dia":1015,"add_dia":15,"add_gold":20,"add_honor":0})");
    ASSERT_TRUE(Click(0, "BtnGetReward"));
    EXPECT_EQ(h->visible_rows(kTable).size(), 1u) << "the list reloads";
    EXPECT_EQ(Text(0, "Count0"), "0/20");
    ASSERT_TRUE(h->run_until([&] { return FxShown(); }, 30));
    EXPECT_EQ(FxText("Dia/Amount"), "15");
    EXPECT_TRUE(h->active(std::string(kFx) + "/Panel/Gold"));
    // The reply gives the multiple 20, and the effect shows it as gold. The test leaves the gold
    // per second as it is, so 200 rests on a value of 10.
    EXPECT_EQ(FxText("Gold/Amount"), ZUDouble(200).GetStringNum());
    EXPECT_FALSE(h->active(std::string(kFx) + "/Panel/Honor"));
    // The balance becomes the server's total of 1015. The 15 dia of the reply serve for display
    // and are not added on top.
    EXPECT_DOUBLE_EQ(user().GetToken(TOKEN::DIAMOND).GetDouble(), 1015.0);

    // Closes 2.5 s after its latest show; a second show restarts the wait.
    h->advance(2.0);
    EXPECT_TRUE(FxShown());
    engine::ValueMap again{{"dia", engine::Value(int32_t{20})}, {"gold", engine::Value(int32_t{0})},
                           {"honor", engine::Value(int32_t{150})}};
    pm().Show(POPUP::FX_DAILY_QUEST, 0, engine::Value(again));
    // A reward of 0 hides its entry, even though the earlier show had it visible.
    EXPECT_FALSE(h->active(std::string(kFx) + "/Panel/Gold"));
    EXPECT_EQ(FxText("Honor/Amount"), "150");
    // Now 4 s after the first show but only 2 s after the second, so the effect is still up.
    // Another 0.6 s makes 2.6 and passes the limit of 2.5.
    h->advance(2.0);
    EXPECT_TRUE(FxShown());
    h->advance(0.6);
    EXPECT_FALSE(FxShown());
}

TEST_F(DailyQuestScreensTest, ARefusedRewardShowsNoEffect)
{
    DailyQuest done = Quest({4, -1, -1, -1}, 20, 15, 20);
    done.progress0 = 20;
    done.isDone = true;
    Stored({done}, Formula::GetUnixTimeStampUTC() + 100.0);
    daily().Init();
    Open();
    transport->QueueReply(R"({"method":"reward_daily_quest","result":0,"error_code":"grant_limit"})");
    ASSERT_TRUE(Click(0, "BtnGetReward"));
    // Gives the refusal time to arrive, so the missing effect is not just a reply still on its
    // way.
    h->advance(0.5);
    EXPECT_FALSE(FxShown());
}

TEST_F(DailyQuestScreensTest, PassingAsksFirstThenRemovesTheQuest)
{
    Stored({Quest({4, -1, -1, -1}, 20), Quest({5, -1, -1, -1}, 30)}, Formula::GetUnixTimeStampUTC() + 100.0);
    daily().Init();
    Open();
    ASSERT_TRUE(Click(0, "BtnPass"));
    h->step();
    EXPECT_EQ(daily().GetNumDailyQuest(), 2) << "nothing before the answer";
    ASSERT_TRUE(h->click("IdleGameUI/Popups/Common/Panel/BtnConfirm")) << h->last_error() << h->dump_tree();
    h->step();
    EXPECT_EQ(daily().GetNumDailyQuest(), 1);
    // The remaining quest moves up to index 0, and the table shows it as its only row.
    EXPECT_EQ(daily().GetDailyQuest(0)->mindex0, 5);
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(Text(0, "Count0"), "0/30");
}

} // namespace
} // namespace daily_test

namespace daily_test {
namespace {

TEST_F(DailyQuestScreensTest, ATargetWithoutAKindShowsAnEmptyWellInAReusedRow)
{
    Stored({Quest({4, -1, -1, -1}, 20), Quest({5, -1, -1, -1}, 30)}, Formula::GetUnixTimeStampUTC() + 100.0);
    daily().Init();
    Open();
    // First puts a minion's picture into the row, so that the second opening has something to
    // clear.
    EXPECT_NE(Child(0, "Minion0/Frame")->get<engine::Image>()->sprite(), "");
    pm().CloseLastPopup();
    h->step();
    DailyQuest noKind = Quest({-1, -1, -1, -1}, 0);
    // Set by hand because the helper gives a count of 0 to every kind of -1, which would make the
    // target unused instead of one without a kind.
    noKind.num0 = 25;
    Stored({noKind, Quest({5, -1, -1, -1}, 30)}, Formula::GetUnixTimeStampUTC() + 100.0);
    daily().Reset();
    Open();
    EXPECT_TRUE(Active(0, "Minion0/Frame"));
    // The frame stays visible with no sprite. If the row skipped setting it, the picture from the
    // first opening would remain.
    EXPECT_EQ(Child(0, "Minion0/Frame")->get<engine::Image>()->sprite(), "");
    EXPECT_EQ(Text(0, "Count0"), "0/25");
    // No kill can match a target without a kind, so the quest can never finish and passing is the
    // only way to be rid of it.
    EXPECT_TRUE(Interactable(0, "BtnPass")) << "it can only be passed";
}

} // namespace
} // namespace daily_test
