/*
 * Checks the daily dia gift: one accepted gift per account and period, and only for certain
 * amounts. Requests go through the backend fixture, and the count is read back with a new
 * "start_first", so the tests see what the server stored and not just what the gift reply claims.
 * Time passes only when a test moves the clock.
 */
#include "BackendFixture.h"

#include "backend/methods/DailyDiaRewardMethod.h"

namespace backend::testing {
namespace {

class DailyDiaRewardTest : public BackendFixture {
protected:
    int64_t ServerDia(const std::string& uid) { return Start(StartFirst(uid, PHONE, now))["server_dia"]; }
    // The amounts are swapped on the way: DiaRequest takes the spending first and the grant
    // second. A gift normally spends nothing, so `use` defaults to 0.
    json Gift(const std::string& uid, int64_t dia, int64_t use = 0)
    {
        return Start(DiaRequest("daily_dia_reward", uid, use, dia));
    }
};

TEST_F(DailyDiaRewardTest, OneGiftPerPeriodPerAccount)
{
    const std::string uid = Register(); // 100 dia
    const json first = Gift(uid, 150);
    EXPECT_EQ(first["method"], "daily_dia_reward");
    EXPECT_EQ(first["result"], 1);
    EXPECT_EQ(first["add_dia"], 150);
    EXPECT_EQ(first["server_dia"], 250);

    // One second before the period ends, still too early.
    now += DailyDiaRewardMethod::PERIOD_SECONDS - 1;
    const json second = Gift(uid, 100);
    EXPECT_EQ(second["result"], 0);
    EXPECT_EQ(second["error_code"], "grant_limit");
    EXPECT_FALSE(second.contains("add_dia"));
    EXPECT_EQ(ServerDia(uid), 250);

    // Another account is not held back by the first one's gift.
    const std::string tablet = "tablet-device";
    const std::string other = Register(tablet);
    // Granted at the very moment the first account is refused. The grant of 200 is the fourth
    // argument; the zeros around it are the spending and the unconfirmed dia.
    EXPECT_EQ(Start(DiaRequest("daily_dia_reward", other, 0, 200, 0, "d0", tablet))["result"], 1);

    // After the period the next gift comes; refused requests did not count.
    now += 2;
    // The clock is now one second past the period since the accepted gift. Had the refusal two
    // seconds ago restarted the period, this would fail. The count goes from 250 to 450.
    EXPECT_EQ(Gift(uid, 200)["result"], 1);
    EXPECT_EQ(ServerDia(uid), 450);
}

TEST_F(DailyDiaRewardTest, AmountsOutsideTheGiftsAreRefused)
{
    const std::string uid = Register();
    struct Case {
        int64_t dia, use;
        const char* error;
    };
    // 120 is refused although 130, 150 and 200 are accepted elsewhere in these tests, so lying
    // between valid amounts is not enough. The last case fails because it also spends 5, and gets
    // a different error.
    for (const Case& c : {Case{120, 0, "wrong_grant"}, Case{0, 0, "wrong_grant"}, Case{201, 0, "wrong_grant"},
                          Case{100000, 0, "wrong_grant"}, Case{-100, 0, "wrong_grant"},
                          Case{100, 5, "bad_request"}}) {
        const json reply = Gift(uid, c.dia, c.use);
        EXPECT_EQ(reply["result"], 0) << c.dia;
        EXPECT_EQ(reply["error_code"], c.error) << c.dia;
        EXPECT_FALSE(reply.contains("add_dia")) << c.dia;
    }
    EXPECT_EQ(ServerDia(uid), 100);
    // None of them used up the period.
    EXPECT_EQ(Gift(uid, 130)["result"], 1);
}

} // namespace
} // namespace backend::testing
