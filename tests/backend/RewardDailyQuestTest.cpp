/*
 * Checks the daily quest grants from the outside: a request goes in through Start, its reply is
 * read, and the balance is then asked for again, so a grant or refusal shows in the stored count
 * and not just in the answer. Reward builds the requests and ServerDia reads the balance. The
 * window test moves the inherited clock by hand, so its steps depend on their order.
 */
#include "BackendFixture.h"

#include "backend/methods/RewardDailyQuestMethod.h"

namespace backend::testing {
namespace {

class RewardDailyQuestTest : public BackendFixture {
protected:
    // Reads the balance by starting again as PHONE, so it fits accounts bound to that device.
    int64_t ServerDia(const std::string& uid) { return Start(StartFirst(uid, PHONE, now))["server_dia"]; }
    // DiaRequest takes the spent amount before the added one, the reverse of the order here.
    json Reward(const std::string& uid, int64_t dia, int64_t gold, int64_t honor, int64_t use = 0)
    {
        json request = DiaRequest("reward_daily_quest", uid, use, dia);
        request["add_gold"] = gold;
        request["add_honor"] = honor;
        return Start(request);
    }
};

TEST_F(RewardDailyQuestTest, AQuestsRewardIsGrantedAndEchoed)
{
    const std::string uid = Register(); // 100 dia
    const json reply = Reward(uid, 15, 20, 0);
    EXPECT_EQ(reply["method"], "reward_daily_quest");
    EXPECT_EQ(reply["result"], 1);
    EXPECT_EQ(reply["server_dia"], 115);
    EXPECT_EQ(reply["add_dia"], 15);
    EXPECT_EQ(reply["add_gold"], 20);
    EXPECT_EQ(reply["add_honor"], 0);
    // A top tier quest with honor.
    EXPECT_EQ(Reward(uid, 250, 1000, 150)["server_dia"], 365);
    EXPECT_EQ(ServerDia(uid), 365);
}

TEST_F(RewardDailyQuestTest, AmountsNoQuestPaysAreRefusedWithoutAGrant)
{
    const std::string uid = Register();
    struct Case {
        int64_t dia, gold, honor, use;
        const char* error;
    };
    // The first six fail as amounts, the last two as requests: negative dia is a wrong grant,
    // while negative gold is already malformed.
    for (const Case& c : {
             Case{5000, 20, 0, 0, "wrong_grant"},  // not in any tier
             Case{11, 20, 0, 0, "wrong_grant"},
             Case{15, 100, 0, 0, "wrong_grant"},   // tier 0 dia with a tier 1 gold multiple
             Case{20, 60, 20, 0, "wrong_grant"},   // honor below tier 4
             Case{100, 500, 99, 0, "wrong_grant"}, // honor outside the tier's column
             Case{-10, 0, 0, 0, "wrong_grant"},
             Case{15, -20, 0, 0, "bad_request"},
             Case{15, 20, 0, 5, "bad_request"},    // a grant spends nothing
         }) {
        const json reply = Reward(uid, c.dia, c.gold, c.honor, c.use);
        EXPECT_EQ(reply["result"], 0) << c.dia << " " << c.gold << " " << c.honor;
        EXPECT_EQ(reply["error_code"], c.error) << c.dia << " " << c.gold << " " << c.honor;
        EXPECT_FALSE(reply.contains("add_dia"));
    }
    EXPECT_EQ(ServerDia(uid), 100);
}

TEST_F(RewardDailyQuestTest, NoMoreQuestsInEightHoursThanAPlayerCanHoldAndRefill)
{
    const std::string uid = Register();
    for (int i = 0; i < RewardDailyQuestMethod::MAX_PER_WINDOW; ++i) {
        EXPECT_EQ(Reward(uid, 10, 0, 0)["result"], 1) << i;
        now += 60;
    }
    const json over = Reward(uid, 10, 0, 0);
    EXPECT_EQ(over["result"], 0);
    EXPECT_EQ(over["error_code"], "grant_limit");
    // 100 + 6 * 10: the number holds only while MAX_PER_WINDOW is 6, and the seventh request added
    // nothing.
    EXPECT_EQ(ServerDia(uid), 160);
    // The window slides: the first grant has left it.
    now += RewardDailyQuestMethod::WINDOW_SECONDS - 6 * 60 + 1;
    // The loop left the clock 360 seconds past the first grant, so it now stands WINDOW_SECONDS +
    // 1 after the first and WINDOW_SECONDS - 59 after the second. Exactly one place is free, and
    // this request takes it.
    EXPECT_EQ(Reward(uid, 10, 0, 0)["result"], 1);
    EXPECT_EQ(Reward(uid, 10, 0, 0)["error_code"], "grant_limit");
    // Refused requests do not count towards the window.
    EXPECT_EQ(ServerDia(uid), 170);
}

TEST_F(RewardDailyQuestTest, OnlyTheBoundDeviceIsRewarded)
{
    const std::string uid = Register();
    // Built by hand because Reward has no parameter for the device.
    json request = DiaRequest("reward_daily_quest", uid, 0, 10);
    request["add_gold"] = 0;
    request["add_honor"] = 0;
    request["did"] = "another-device";
    EXPECT_EQ(Start(request)["method"], "not_matching_did");
    EXPECT_EQ(ServerDia(uid), 100);
}

} // namespace
} // namespace backend::testing
