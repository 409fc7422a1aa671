/*
 * Sends JSON requests to a backend and checks the replies field by field, from registration and
 * start through version policy, maintenance and bans to malformed input. Most requests are built
 * by StartFirst or DiaRequest and sent with Start; the tests for bad input alter the request or
 * hand raw text to the backend. Time is the fixture's now, which a test moves forward itself
 * instead of waiting. Operator settings are changed directly on the backend between requests, and
 * the next reply has to show them.
 */
#include "BackendFixture.h"

#include <set>

namespace backend::testing {
namespace {

class AccountRequestsTest : public BackendFixture {};

TEST_F(AccountRequestsTest, DefaultIdRegistersAFreshRandomAccount)
{
    // The client's clock is sent 30 seconds ahead of the server's, and diff_utc below is client
    // minus server, so 30.
    const json first = Start(StartFirst(DEFAULT_ID, PHONE, now + 30));
    ASSERT_EQ(first["result"], 1);
    EXPECT_EQ(first["method"], "start_first");
    EXPECT_EQ(first["regist"], true);
    EXPECT_EQ(first["nickname"], "nobody");
    EXPECT_EQ(first["server_dia"], 100);
    EXPECT_EQ(first["diff_utc"], 30);
    // Shop tickets like a new local player: none, the first in an hour.
    EXPECT_EQ(first["synch"], true);
    EXPECT_EQ(first["t_shop_m"], 0);
    EXPECT_EQ(first["rtime_shop_m"], 3600);
    EXPECT_EQ(first["t_shop_r"], 0);
    EXPECT_EQ(first["rtime_shop_r"], 3600);
    EXPECT_EQ(first["update_must"], false);
    EXPECT_EQ(first["update_need"], false);

    const std::string uid = first["uid"];
    EXPECT_EQ(uid.size(), 32u);
    // No character outside the set is found, so the 32 characters are all lowercase hex digits.
    EXPECT_EQ(uid.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(uid, DEFAULT_ID);

    // Every new player sends the same default id; each gets an account of its own.
    std::set<std::string> uids{uid};
    // The set drops duplicates, so five more registrations give 1 + 5 = 6 entries only if no two
    // ids are equal.
    for (int i = 0; i < 5; ++i)
        uids.insert(Start(StartFirst(DEFAULT_ID, PHONE, now))["uid"].get<std::string>());
    EXPECT_EQ(uids.size(), 6u);
}

TEST_F(AccountRequestsTest, KnownAccountIsConfirmedAndTicketsRefillAfterAnHour)
{
    const std::string uid = Register();
    // One second short of the hour: still no ticket, and 3600 - 3599 = 1 second left to wait.
    now += 3599;
    json again = Start(StartFirst(uid, PHONE, now - 50));
    EXPECT_EQ(again["result"], 1);
    // These two fields mark a new registration; a known account is confirmed without them.
    EXPECT_FALSE(again.contains("regist"));
    EXPECT_FALSE(again.contains("uid"));
    EXPECT_EQ(again["server_dia"], 100);
    EXPECT_EQ(again["diff_utc"], -50);
    EXPECT_EQ(again["t_shop_m"], 0);
    EXPECT_EQ(again["rtime_shop_m"], 1);

    // This second completes the hour, so both kinds of ticket go from 0 to 1 and their waiting
    // time reads 0.
    now += 1;
    again = Start(StartFirst(uid, PHONE, now));
    EXPECT_EQ(again["t_shop_m"], 1);
    EXPECT_EQ(again["rtime_shop_m"], 0);
    EXPECT_EQ(again["t_shop_r"], 1);
    EXPECT_EQ(again["rtime_shop_r"], 0);
}

TEST_F(AccountRequestsTest, OtherDeviceStartsFirstButStartReportsTheMismatch)
{
    const std::string uid = Register("device-a");
    const json first = Start(StartFirst(uid, "device-b", now));
    EXPECT_EQ(first["result"], 1);
    // Absence is tested with contains, because operator[] on a const json requires the key to
    // exist.
    EXPECT_FALSE(first.contains("regist"));

    const json start = {{"method", "start"}, {"uid", uid}, {"did", "device-b"}, {"pre_check", 1},
                        {"major_ver", 1},    {"minor_ver", 0}, {"platform", "android"}};
    const json mismatch = Start(start);
    EXPECT_EQ(mismatch["method"], "not_matching_did");
    EXPECT_EQ(mismatch["result"], 0);
    // Registration does not tell the server the device model.
    EXPECT_EQ(mismatch["dmodel"], "");

    // Only the device id differs from the refused request, so it alone decides between the two
    // replies.
    json fromBound = start;
    fromBound["did"] = "device-a";
    const json ok = Start(fromBound);
    EXPECT_EQ(ok["method"], "startstart");
    EXPECT_EQ(ok["result"], 1);
    EXPECT_EQ(ok["has_pvp_info"], false);
    ASSERT_TRUE(ok["msgs"].is_array());
    EXPECT_TRUE(ok["msgs"].empty());
}

TEST_F(AccountRequestsTest, RequestsOfUnknownAccountsAreRefused)
{
    // Unlike the default id, an unknown uid does not lead to a new account here.
    const json reply = Start({{"method", "start"}, {"uid", "no-such"}, {"did", PHONE}, {"pre_check", 1}});
    EXPECT_EQ(reply["result"], 0);
    EXPECT_EQ(reply["error_code"], "no_user");
    EXPECT_FALSE(reply.contains("method"));
}

TEST_F(AccountRequestsTest, VersionPolicyFlagsOldClients)
{
    ASSERT_TRUE(backend.SetUpdateMustBelow("5.0"));
    ASSERT_TRUE(backend.SetUpdateNeedBelow("5.3"));
    // A version that does not parse is refused and the earlier limit of 5.3 stays in force, as the
    // cases below show.
    EXPECT_FALSE(backend.SetUpdateNeedBelow("5.x"));
    struct Case {
        int major, minor;
        bool must, need;
    };
    // Both limits are exclusive: 4.9 is below 5.0 and 5.3, so both flags are set; 5.0 and 5.2 are
    // below 5.3 only; 5.3 itself is free of both. An outdated client still gets result 1, with the
    // flags as extra information.
    for (const Case c : {Case{4, 9, true, true}, Case{5, 0, false, true}, Case{5, 2, false, true},
                         Case{5, 3, false, false}, Case{6, 0, false, false}}) {
        const json reply = Start(StartFirst(DEFAULT_ID, PHONE, now, c.major, c.minor));
        EXPECT_EQ(reply["result"], 1);
        EXPECT_EQ(reply["update_must"], c.must) << c.major << "." << c.minor;
        EXPECT_EQ(reply["update_need"], c.need) << c.major << "." << c.minor;
    }
    ASSERT_TRUE(backend.SetUpdateMustBelow(""));
    EXPECT_EQ(Start(StartFirst(DEFAULT_ID, PHONE, now, 1, 0))["update_must"], false);
}

TEST_F(AccountRequestsTest, MaintenanceStopsEveryRequestUntilSwitchedOff)
{
    const std::string uid = Register();
    backend.SetServerRepair(true);
    // Two unrelated methods are tried, since the switch must act ahead of whatever a particular
    // method does.
    for (const json& request : {StartFirst(uid, PHONE, now), DiaRequest("pre_save", uid, 0, 0)}) {
        const json reply = Start(request);
        EXPECT_EQ(reply["server_repair"], true);
        EXPECT_TRUE(reply.contains("result"));
    }
    // Nothing was registered while the server was down.
    const json refused = Start(StartFirst(DEFAULT_ID, PHONE, now));
    EXPECT_FALSE(refused.contains("regist"));

    backend.SetServerRepair(false);
    EXPECT_EQ(Start(StartFirst(uid, PHONE, now))["result"], 1);
}

TEST_F(AccountRequestsTest, BannedAccountGetsTheBlockReply)
{
    const std::string uid = Register();
    ASSERT_TRUE(backend.SetBanned(uid, true));
    // Banning reports whether the account exists, so a mistyped uid does not pass for a success.
    EXPECT_FALSE(backend.SetBanned("no-such", true));
    for (const json& request : {StartFirst(uid, PHONE, now), DiaRequest("withdraw_medal", uid, 100, 0)}) {
        const json reply = Start(request);
        EXPECT_NE(reply["result"], 1);
        EXPECT_EQ(reply["error_code"], "block");
        EXPECT_FALSE(reply.contains("mid"));
    }
    ASSERT_TRUE(backend.SetBanned(uid, false));
    EXPECT_EQ(Start(StartFirst(uid, PHONE, now))["result"], 1);
}

TEST_F(AccountRequestsTest, MalformedRequestsGetAnErrorReplyWithoutMethod)
{
    struct Case {
        const char* function;
        std::string body;
        const char* errorCode;
    };
    // The first rows go from text that is not JSON, through JSON that is not an object, to an
    // object whose method is missing or not a string. The function name is checked too: a valid
    // method under an unknown function is refused. The last body is one byte over the limit and
    // all blanks, so too_large instead of bad_request shows that the size is checked before
    // parsing.
    const Case cases[] = {
        {"zaff_start_new", "not json", "bad_request"},
        {"zaff_start_new", "[1,2]", "bad_request"},
        {"zaff_start_new", "\"text\"", "bad_request"},
        {"zaff_start_new", R"({"uid":"x"})", "bad_request"},
        {"zaff_start_new", R"({"method":7})", "bad_request"},
        {"zaff_start_new", R"({"method":"no_such_method","uid":"x"})", "unknown_method"},
        {"zaff_pvp_new", R"({"method":"no_such_method","uid":"x"})", "unknown_method"},
        {"zaff_coupon", R"({"method":"no_such_method","uid":"x"})", "unknown_method"},
        {"zaff_saveload", R"({"method":"no_such_method","code":"x"})", "unknown_method"},
        {"zaff_nothing", R"({"method":"start_first"})", "unknown_function"},
        {"zaff_start_new", std::string(Backend::MAX_REQUEST_BYTES + 1, ' '), "too_large"},
    };
    for (const auto& c : cases) {
        // Handle is called directly because these bodies must arrive as raw text, some of them not
        // being JSON at all.
        const json reply = json::parse(backend.Handle(c.function, c.body));
        // The message is cut to 40 characters so that a failure of the oversized row does not
        // print its whole body.
        EXPECT_EQ(reply["result"], 0) << c.body.substr(0, 40);
        EXPECT_EQ(reply["error_code"], c.errorCode) << c.body.substr(0, 40);
        EXPECT_FALSE(reply.contains("method")) << c.body.substr(0, 40);
    }
}

TEST_F(AccountRequestsTest, StartFirstTimesOutsideA32BitClockAreBadRequests)
{
    // 2'147'483'648 is 2^31, one more than a signed 32-bit value can hold. The last two are
    // refused for their type as well: 1.5e9 would fit the range, but it is a floating-point
    // number.
    const json outside[] = {json(INT64_MIN), json(INT64_MAX), json(int64_t{-1}), json(int64_t{2'147'483'648}),
                            json("-9223372036854775808"), json(1.5e9)};
    for (const json& utc : outside) {
        json request = StartFirst(DEFAULT_ID, PHONE, 0);
        request["utc"] = utc;
        const json reply = Start(request);
        EXPECT_EQ(reply["result"], 0) << utc;
        EXPECT_EQ(reply["error_code"], "bad_request") << utc;
        EXPECT_FALSE(reply.contains("regist")) << utc;
    }
    // The largest 32-bit time is still accepted, so the upper bound is inclusive.
    const json edge = Start(StartFirst(DEFAULT_ID, PHONE, 2'147'483'647));
    EXPECT_EQ(edge["result"], 1);
    EXPECT_EQ(edge["diff_utc"], 2'147'483'647 - now);
}

TEST_F(AccountRequestsTest, StartFirstWithMissingFieldsRegistersNothing)
{
    json request = StartFirst(DEFAULT_ID, PHONE, now);
    // The rest of the request stays valid, so the refusal comes from the missing device id.
    request.erase("did");
    const json reply = Start(request);
    EXPECT_EQ(reply["result"], 0);
    EXPECT_FALSE(reply.contains("regist"));
}

} // namespace
} // namespace backend::testing
