// The dia fields of a dia request and the adoption of the server's verdict.
#include "LambdaFixture.h"

namespace server_testing {
namespace {

using Json = engine::json::Json;
using DiaSynch = LambdaFixture;

TEST_F(DiaSynch, DiaFieldsFollowUidInOrderWithTheCappedBalance)
{
    // Lies above the 32-bit range on purpose, so the request has to send the capped 2147483646
    // under "dia".
    User().AssignToken(TOKEN::DIAMOND, ZUDouble(3500, 2), false); // 3.5 billion
    User().AddDumDia(4, ":box4");
    ASSERT_TRUE(Api().CallAddDia(10));
    ASSERT_EQ(transport->Requests().size(), 1u);
    const auto& sent = transport->Requests()[0];
    EXPECT_EQ(sent.function, "zaff_start_new");
    const auto req = engine::json::parse(sent.json);
    ASSERT_TRUE(req);
    // Keys are gathered in the order they were written, and the vector comparison then checks
    // names, order and count at once.
    std::vector<std::string> keys;
    for (auto it = req->begin(); it != req->end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"method", "uid", "did", "pre_check", "use_dia", "add_dia", "dia",
                                              "dum_dia", "dia_trace"}));
    EXPECT_EQ((*req)["uid"], User().GetUserId());
    EXPECT_EQ((*req)["did"], H().app().application().device_id());
    EXPECT_EQ((*req)["pre_check"], 1);
    EXPECT_EQ((*req)["use_dia"], 0);
    EXPECT_EQ((*req)["add_dia"], 10);
    EXPECT_EQ((*req)["dia"], 2147483646);
    EXPECT_EQ((*req)["dum_dia"], User().GetDumDia());
    EXPECT_EQ((*req)["dia_trace"], User().GetDiaTraceStr());
    // The label given to AddDumDia has to turn up in the trace, which ties the unconfirmed dia to
    // where they came from.
    EXPECT_NE(User().GetDiaTraceStr().find(":box4"), std::string::npos);
}

// One verdict of the server and the state expected after it: the return value of SynchDia, the
// balance, the unconfirmed dia and the popup.
struct SynchCase {
    const char* name;
    const char* reply;
    bool ok;
    int balanceAfter;
    int dumAfter;
    // Strict popup message, -1 for none.
    int message;
};

// Before each: balance 20, 5 unconfirmed dia.
const SynchCase kSynchCases[] = {
    {"success adopts the server count", R"({"result": 1, "server_dia": 70})", true, 70, 0, -1},
    {"success without a count changes nothing", R"({"result": 1})", true, 20, 5, -1},
    {"not enough dia adds the unconfirmed back", R"({"result": 777, "server_dia": 40})", false, 45, 5, 0},
    {"not enough dia without a count", R"({"result": 777})", false, 20, 5, 0},
    {"other failure leaves the balance", R"({"result": 3, "server_dia": 99})", false, 20, 5, 40},
    {"numeric text is read as a number", R"({"result": "1", "server_dia": "33"})", true, 33, 0, -1},
};

class SynchCases : public LambdaFixture, public ::testing::WithParamInterface<SynchCase> {};

TEST_P(SynchCases, Verdict)
{
    // SynchDia is called directly here, without transport or dispatcher. With 5 unconfirmed, a
    // success with count 70 gives 70 and clears the 5, while a refusal with count 40 gives 40 + 5
    // = 45 and keeps them.
    const SynchCase& c = GetParam();
    User().AssignToken(TOKEN::DIAMOND, ZUDouble(20), false);
    User().ResetDumDia();
    User().AddDumDia(5, ":box4");
    const Json reply = *engine::json::parse(c.reply);
    EXPECT_EQ(Api().SynchDia(reply), c.ok);
    EXPECT_EQ(User().GetToken(TOKEN::DIAMOND).GetInt1000ForSecure(), c.balanceAfter);
    EXPECT_EQ(User().GetDumDia(), c.dumAfter);
    EXPECT_EQ(ShownMessage(POPUP::COMMON_STRICT), c.message);
}

INSTANTIATE_TEST_SUITE_P(Dia, SynchCases, ::testing::ValuesIn(kSynchCases),
                         [](const ::testing::TestParamInfo<SynchCase>& info) {
                             std::string n;
                             // GoogleTest does not accept spaces in a test name, so each character
                             // that is not a letter or digit becomes an underscore. Two case names
                             // that differ only in such characters would collide. The cast matters
                             // because isalnum is undefined for negative char values.
                             for (const char* p = info.param.name; *p; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

TEST_F(DiaSynch, RefusedGrantThroughDispatcherKeepsUnconfirmedAndItsPopup)
{
    User().AssignToken(TOKEN::DIAMOND, ZUDouble(20), false);
    User().ResetDumDia();
    User().AddDumDia(5, ":box4");
    // The refused grant of 10 must not be paid: the result is 40 + 5 = 45, not 55.
    transport->QueueReply(R"({"result": 777, "method": "add_dia", "server_dia": 40, "add_dia": 10})");
    ASSERT_TRUE(Api().CallAddDia(10));
    Settle();
    EXPECT_EQ(User().GetToken(TOKEN::DIAMOND).GetInt1000ForSecure(), 45);
    EXPECT_EQ(User().GetDumDia(), 5);
    // The refusal's own popup stays: the gate key applies only on success.
    EXPECT_EQ(ShownMessage(POPUP::COMMON_STRICT), 0);
}

TEST_F(DiaSynch, ConfirmedGrantClosesTheStrictPopup)
{
    // Opened first, so the test can see the confirmed grant close it.
    Popups().Show(POPUP::COMMON_STRICT, 0, engine::Value(int32_t{65}));
    transport->QueueReply(R"({"result": 1, "method": "add_dia", "server_dia": 510, "add_dia": 500})");
    ASSERT_TRUE(Api().CallAddDia(500));
    Settle();
    EXPECT_FALSE(Shown(POPUP::COMMON_STRICT));
    // 510 is already the server's total, so the 500 of the grant is not added again.
    EXPECT_EQ(User().GetToken(TOKEN::DIAMOND).GetInt1000ForSecure(), 510);
    EXPECT_EQ(User().GetDumDia(), 0);
}

} // namespace
} // namespace server_testing
