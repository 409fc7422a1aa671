#include "BoxFixture.h"

#include <set>

#include "backend/methods/DailyDiaRewardMethod.h"
#include "economy/AttendReward.h"
#include "engine/ui/Button.h"
#include "state/ZUSaveLiveState.h"

namespace box_test {
namespace {

class AttendRewardTest : public BoxFixture {
protected:
    // Steps the wall clock by `seconds` in polls; true once the button shows.
    bool ShownAfter(double seconds)
    {
        const double step = 5.0;
        for (double t = 0.0; t + step <= seconds; t += step)
            Advance(step);
        return boxes().IsAttendShown();
    }
};

TEST_F(AttendRewardTest, ANewPlayersButtonShowsFifteenSecondsAfterStart)
{
    Init(0.0);
    EXPECT_FALSE(ShownAfter(10.0));
    EXPECT_TRUE(ShownAfter(10.0));
    // While it waits for its tap no wait runs; the save holds "now".
    ZUSaveLiveState live;
    boxes().FillSave(live);
    EXPECT_NEAR(live.rewardAttendTime, clockNow, 0.5);
}

TEST_F(AttendRewardTest, ATapThenARestartAnHourLaterWaitsOutTheRest)
{
    // The tap was 3600 s before this start.
    Init(Formula::GetUnixTimeStampUTC() + BoxController::DURATION_REWARD_PLAY - 3600.0);
    EXPECT_FALSE(ShownAfter(18015.0 - 10.0));
    EXPECT_FALSE(ShownAfter(15.0)) << "the 15 s delay follows the wait";
    EXPECT_TRUE(ShownAfter(15.0));
}

TEST_F(AttendRewardTest, ATapSendsOneOfTheGiftsAndStartsTheWait)
{
    Init(0.0);
    ASSERT_TRUE(ShownAfter(20.0));
    std::set<int64_t> gifts;
    for (int i = 0; i < 60; ++i) {
        transport->QueueReply(R"({"method":"daily_dia_reward","result":0,"error_code":"grant_limit"})");
        ASSERT_TRUE(boxes().ClickDailyDiaReward());
        EXPECT_FALSE(boxes().IsAttendShown());
        EXPECT_NEAR(timers().GetEndTime(BoxController::INDEX_REWARD_PLAY) - clockNow,
                    BoxController::DURATION_REWARD_PLAY, 1.0);
        Run(0.2);
    }
    for (const Json& sent : Sent("daily_dia_reward")) {
        EXPECT_EQ(sent["use_dia"], 0);
        gifts.insert(sent["add_dia"].get<int64_t>());
    }
    EXPECT_EQ(gifts, std::set<int64_t>(BoxController::_randList.begin(), BoxController::_randList.end()));
    // The server grants exactly the game's gifts.
    EXPECT_EQ(gifts, std::set<int64_t>(backend::DailyDiaRewardMethod::GIFTS.begin(),
                                       backend::DailyDiaRewardMethod::GIFTS.end()));
    EXPECT_LE(backend::DailyDiaRewardMethod::PERIOD_SECONDS,
              BoxController::DURATION_REWARD_PLAY + BoxController::DURATION_REWARD_PLAY_RELAX);
}

TEST_F(AttendRewardTest, ARequestThatCouldNotBeSentKeepsTheButton)
{
    Init(0.0);
    ASSERT_TRUE(ShownAfter(20.0));
    ZULambdaAPI& api = *ZULambdaAPI::Instance();
    ASSERT_TRUE(api.CallLambda(ZULambdaAPI::AWS_FUNC_START, R"({"method":"get_msg"})"));
    while (api.QueuedCount() < ZULambdaAPI::MAX_QUEUED)
        ASSERT_TRUE(api.CallAddDia(1));
    EXPECT_FALSE(boxes().ClickDailyDiaReward());
    EXPECT_TRUE(boxes().IsAttendShown());
    EXPECT_FALSE(timers().IsExist(BoxController::INDEX_REWARD_PLAY));
}

TEST_F(AttendRewardTest, TheRepliedGiftShowsItsPopupAndSaves)
{
    Init(0.0);
    ASSERT_TRUE(ShownAfter(20.0));
    transport->QueueReply(R"({"method":"daily_dia_reward","result":1,"server_dia":270,"add_dia":170})");
    ASSERT_TRUE(boxes().ClickDailyDiaReward());
    h->app().prefs().delete_key("dat100");
    Run(0.5);
    EXPECT_TRUE(Shown(POPUP::FX_DAILY_REWARD));
    EXPECT_DOUBLE_EQ(Token(TOKEN::DIAMOND), 270) << "the gift comes with the server's count";
    Run(1.5);
    EXPECT_TRUE(h->app().prefs().has("dat100"));

    // A refused gift shows no reward.
    while (pm().GetLastPopup())
        pm().CloseLastPopup();
    transport->QueueReply(R"({"method":"daily_dia_reward","result":0,"error_code":"grant_limit"})");
    boxes().ClickDailyDiaReward();
    Run(0.5);
    EXPECT_FALSE(Shown(POPUP::FX_DAILY_REWARD));
}

TEST_F(AttendRewardTest, TheButtonHidesUntilTheWaitIsOverAndItsTapAsks)
{
    Init(0.0);
    engine::GameObject& button = engine::create_object("AttendReward", h->find("IdleGameUI"));
    button.add_component<engine::Button>();
    button.add_component<AttendReward>();
    h->step();
    EXPECT_FALSE(button.active_self());
    ASSERT_TRUE(ShownAfter(20.0));
    EXPECT_TRUE(button.active_self());
    ASSERT_TRUE(h->click("IdleGameUI/AttendReward")) << h->last_error();
    EXPECT_EQ(Sent("daily_dia_reward").size(), 1u);
    EXPECT_FALSE(button.active_self());
}

} // namespace
} // namespace box_test
