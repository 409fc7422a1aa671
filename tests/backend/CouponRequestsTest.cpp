/*
 * Drives coupon redemption from both ends: an administrator creates codes, and registered accounts
 * redeem them through the backend's request interface. The administrator and the backend meet only
 * in the shared database file, so a coupon must be created before the request that uses it. Expiry
 * and the attempt limit are tested by moving the fixture's clock, not by waiting. Diamond coupons
 * take two requests: the first credits the account, and a later "coupon_dia" confirms that credit
 * without paying again.
 */
#include "GiftFixture.h"

#include "backend/Database.h"
#include "backend/methods/TransferAttemptLimit.h"

#include <thread>
#include <vector>

namespace backend::testing {
namespace {

constexpr int64_t GOLD = 0;
constexpr int64_t DIAMOND = 2;

class CouponRequestsTest : public GiftFixture {
protected:
    // The code is passed on exactly as given, with no trimming or change of case, so the tests see
    // how the server itself normalises it.
    json Use(const std::string& uid, const std::string& cpid)
    {
        return Call("zaff_coupon", {{"method", "coupon_use"}, {"uid", uid}, {"cpid", cpid}});
    }
    // A reply without the field gives an empty string instead of throwing, so a missing error
    // shows up as a failed comparison. Coupon replies spell the key "errorCode", while dia replies
    // use "error_code".
    static std::string Error(const json& reply) { return reply.value("errorCode", ""); }
};

TEST_F(CouponRequestsTest, ACouponIsUsedOncePerAccountAndEchoedForTheClientToKeep)
{
    const std::string a = Register();
    const std::string b = Register("device-b");
    // The arguments after the amount are an optional lifetime in seconds and the single-use flag.
    // With false, the limit is one use per account, which is why the second account below succeeds
    // too.
    ASSERT_TRUE(admin->CreateCoupon("GOLD2024SPRING", GOLD, 500, std::nullopt, false).ok);

    const json first = Use(a, "GOLD2024SPRING");
    EXPECT_EQ(first["method"], "coupon_use");
    EXPECT_EQ(first["result"], 1);
    EXPECT_EQ(first["token"], GOLD);
    EXPECT_EQ(first["value"], 500);
    EXPECT_EQ(first["coupon"], "GOLD2024SPRING");

    const json again = Use(a, "GOLD2024SPRING");
    EXPECT_EQ(again["result"], 0);
    EXPECT_EQ(Error(again), "already_used");
    EXPECT_FALSE(again.contains("token"));

    // The code was created in upper case, so this also shows that lookup ignores case.
    EXPECT_EQ(Use(b, "gold2024spring")["result"], 1);
}

TEST_F(CouponRequestsTest, ASingleUseCouponGoesToTheFirstAccountOnly)
{
    const std::string a = Register();
    const std::string b = Register("device-b");
    ASSERT_TRUE(admin->CreateCoupon("ONLYONE77", GOLD, 10, std::nullopt, true).ok);
    EXPECT_EQ(Use(a, "ONLYONE77")["result"], 1);
    EXPECT_EQ(Error(Use(b, "ONLYONE77")), "someone_already_used");
    // The account's own use is reported ahead of the coupon being spent: the winner hears
    // "already_used", and the others hear "someone_already_used".
    EXPECT_EQ(Error(Use(a, "ONLYONE77")), "already_used");
}

TEST_F(CouponRequestsTest, ASingleUseCouponRacedByManyAccountsOnTwoServersGoesToOne)
{
    std::vector<std::string> uids;
    for (int i = 0; i < 6; ++i)
        uids.push_back(Register("device-" + std::to_string(i)));
    ASSERT_TRUE(admin->CreateCoupon("RACE12345", DIAMOND, 100, std::nullopt, true).ok);
    // Another backend on the same file, so the single use has to be enforced in the database; a
    // lock inside one Backend object would not cover both.
    Backend second({path.string(), [this] { return now; }});
    // Sized before the threads start: they write to separate elements and the vector never
    // reallocates under them.
    std::vector<json> replies(uids.size());
    std::vector<std::thread> threads;
    for (size_t i = 0; i < uids.size(); ++i) {
        // The index is captured by value because the loop variable changes while the threads run.
        // The rest is captured by reference and outlives them, since they are joined below.
        threads.emplace_back([&, i] {
            Backend& be = i % 2 ? second : *backend;
            const json request = {{"method", "coupon_use"}, {"uid", uids[i]}, {"cpid", "RACE12345"}};
            // The request is served directly with the device's secret, because the fixture's Call
            // is tied to the first backend and could not reach the second.
            const std::string secret = devices.SecretOf("device-" + std::to_string(i));
            replies[i] = json::parse(be.Serve("zaff_coupon", request.dump(), secret).json);
        });
    }
    // All replies must be complete before they are read below; the joins guarantee that.
    for (auto& t : threads)
        t.join();
    int winners = 0;
    int64_t total = 0;
    for (size_t i = 0; i < uids.size(); ++i) {
        if (replies[i]["result"] == 1)
            ++winners;
        else
            EXPECT_EQ(Error(replies[i]), "someone_already_used");
        total += ServerDia(uids[i], "device-" + std::to_string(i));
    }
    EXPECT_EQ(winners, 1);
    // Six accounts start with 100 dia and one wins 100 more: 6 * 100 + 100 = 700. A second payout
    // would show here even if its reply claimed a failure.
    EXPECT_EQ(total, 100 * static_cast<int64_t>(uids.size()) + 100);
}

TEST_F(CouponRequestsTest, AnExpiredCouponIsRefused)
{
    const std::string a = Register();
    ASSERT_TRUE(admin->CreateCoupon("WEEKEND01", GOLD, 10, 3600, false).ok);
    // Lands exactly on the end of the lifetime, so a coupon is already expired at creation time
    // plus 3600, not one second later.
    now += 3600;
    EXPECT_EQ(Error(Use(a, "WEEKEND01")), "expired_coupon");
}

TEST_F(CouponRequestsTest, NearMissesAnswerLikeUnknownCodesAndCountTowardsTheAttemptLimit)
{
    const std::string a = Register();
    const std::string b = Register("device-b");
    ASSERT_TRUE(admin->CreateCoupon("SECRET12345", GOLD, 10, std::nullopt, false).ok);

    // The first of seven failures: this one and the six near misses below. The counting loop
    // further down therefore starts at 7 and brings the total to MAX_FAILURES.
    const json unknown = Use(a, "ZZZZZZZZZZZ");
    // The whole reply is compared, so a near miss gives no hint of being close. The list covers a
    // shorter, a longer and an altered code, a trailing space that is not trimmed, and a "%" that
    // must not act as an SQL wildcard.
    for (const char* miss : {"SECRET1234", "SECRET123456", "SECRET12346", "SECRET12345 ", "SECRET%", "x"})
        EXPECT_EQ(Use(a, miss), unknown) << miss;
    EXPECT_EQ(Error(unknown), "can_not_find");

    // Past the transfer-code limit even the right code is refused for this
    // account, while another account is not held back.
    for (int64_t i = 7; i < TransferAttemptLimit::MAX_FAILURES; ++i)
        Use(a, "WRONGCODE" + std::to_string(i));
    EXPECT_EQ(Error(Use(a, "SECRET12345")), "too_many_attempts");
    EXPECT_EQ(Use(b, "SECRET12345")["result"], 1);
    // The clock stood still during the failures, so this one step moves past the window for all of
    // them.
    now += TransferAttemptLimit::WINDOW_SECONDS + 1;
    EXPECT_EQ(Use(a, "SECRET12345")["result"], 1);
}

TEST_F(CouponRequestsTest, OtherAccountsWrongCouponsNeverRefuseAPlayersCoupon)
{
    // Twenty accounts use up their own limits on wrong codes. If failures were counted globally,
    // the new player's valid coupon would be refused as well.
    ASSERT_TRUE(admin->CreateCoupon("WELCOME2026", GOLD, 100, std::nullopt, false).ok);
    for (int a = 0; a < 20; ++a) {
        const std::string guesser = Register("guesser-" + std::to_string(a));
        for (int i = 0; i < TransferAttemptLimit::MAX_FAILURES; ++i)
            ASSERT_EQ(Error(Use(guesser, "NOSUCH" + std::to_string(1000 + i))), "can_not_find");
        // Confirms that the guesser really reached the limit; otherwise the player's success below
        // would prove nothing.
        EXPECT_EQ(Error(Use(guesser, "WELCOME2026")), "too_many_attempts");
    }
    const std::string player = Register("player-phone");
    EXPECT_EQ(Use(player, "WELCOME2026")["result"], 1);
    // Nor a transfer: coupon failures are counted apart.
    Database db(path.string());
    // Read through a separate connection to the file the backend still has open. The count is over
    // the whole table, so a single coupon failure recorded there would fail the test.
    auto st = db.Prepare("SELECT COUNT(*) FROM code_attempts");
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.Int(0), 0);
}

TEST_F(CouponRequestsTest, DiamondCouponsAreGrantedOnceAndOnlyConfirmedByCouponDia)
{
    const std::string a = Register(); // 100 dia
    ASSERT_TRUE(admin->CreateCoupon("DIAMONDS300", DIAMOND, 300, std::nullopt, false).ok);
    const json used = Use(a, "DIAMONDS300");
    ASSERT_EQ(used["result"], 1);
    EXPECT_EQ(used["token"], DIAMOND);
    // The coupon request has already paid: 100 + 300 = 400. The confirmation further down reports
    // add_dia 300 but leaves the count at 400.
    EXPECT_EQ(ServerDia(a), 400);

    // A forged amount is refused and leaves the credit for the right one.
    for (int64_t forged : {301, 3000, -300}) {
        // In this fixture's DiaRequest the third argument is the amount to add, not the amount to
        // spend.
        const json reply = Start(DiaRequest("coupon_dia", a, forged));
        EXPECT_NE(reply["result"], 1) << forged;
        EXPECT_FALSE(reply.contains("add_dia")) << forged;
    }
    const json confirm = Start(DiaRequest("coupon_dia", a, 300));
    EXPECT_EQ(confirm["method"], "coupon_dia");
    EXPECT_EQ(confirm["result"], 1);
    EXPECT_EQ(confirm["add_dia"], 300);
    EXPECT_EQ(confirm["server_dia"], 400);

    // Replays: neither the coupon nor its confirmation pays again.
    EXPECT_EQ(Error(Use(a, "DIAMONDS300")), "already_used");
    // The confirmation uses up the pending credit, so the same amount no longer matches anything.
    EXPECT_FALSE(Start(DiaRequest("coupon_dia", a, 300)).contains("add_dia"));
    // A mail credit cannot be cashed as a coupon, nor the other way round.
    EXPECT_FALSE(Start(DiaRequest("add_dia", a, 300)).contains("add_dia"));
    EXPECT_EQ(ServerDia(a), 400);
}

TEST_F(CouponRequestsTest, AdminRefusesCodesTheKeypadCannotTypeBadRewardsAndDuplicates)
{
    // The length limits are tested on both sides: 6 characters are refused and 7 accepted, 19 are
    // accepted and 20 refused.
    EXPECT_FALSE(admin->CreateCoupon("SIXSIX", GOLD, 1, std::nullopt, false).ok);
    EXPECT_TRUE(admin->CreateCoupon("SEVEN77", GOLD, 1, std::nullopt, false).ok);
    EXPECT_TRUE(admin->CreateCoupon("NINETEENCHARACTERS1", GOLD, 1, std::nullopt, false).ok);
    EXPECT_FALSE(admin->CreateCoupon("TWENTYCHARACTERS1234", GOLD, 1, std::nullopt, false).ok);
    // Ten characters, so the length is fine and the space is what gets it refused.
    EXPECT_FALSE(admin->CreateCoupon("WITH SPACE", GOLD, 1, std::nullopt, false).ok);
    EXPECT_FALSE(admin->CreateCoupon("seven77", GOLD, 1, std::nullopt, false).ok) << "same code, other case";
    EXPECT_FALSE(admin->CreateCoupon("NEGATIVE1", DIAMOND, -100, std::nullopt, false).ok);
    EXPECT_FALSE(admin->CreateCoupon("ZEROVALUE", GOLD, 0, std::nullopt, false).ok);
    // Reward kinds are checked against known values, not a plain upper bound: 14 is refused
    // although 100 is accepted below.
    EXPECT_FALSE(admin->CreateCoupon("BADTOKEN1", 14, 1, std::nullopt, false).ok);
    EXPECT_TRUE(admin->CreateCoupon("MINION001", 100, 1, std::nullopt, false).ok);
    // A lifetime of zero seconds is refused at creation, since such a coupon would be expired from
    // the start.
    EXPECT_FALSE(admin->CreateCoupon("EXPIRED01", GOLD, 1, 0, false).ok);
}

} // namespace
} // namespace backend::testing
