// "sell_minion": echoes a sale the server can vouch for, refuses the rest.
#include "BackendFixture.h"

namespace backend::testing {
namespace {

class SellMinionTest : public BackendFixture {
protected:
    // The values are json and not typed numbers or text, so a test can send a null mid or a number
    // where text belongs.
    static json Sale(const std::string& uid, const json& mid, const json& price, const json& used)
    {
        return {{"method", "sell_minion"}, {"uid", uid}, {"mid", mid}, {"sell_for_medals", price}, {"used_medals", used}};
    }
};

TEST_F(SellMinionTest, ASaleAtARankPriceIsEchoedAndLeavesTheDiaAlone)
{
    const std::string uid = Register();
    // 4000000000 is above the signed 32-bit maximum of 2147483647, so the mid must come back
    // without turning negative.
    const json reply = Start(Sale(uid, 4000000000u, 15000, "001,250,000"));
    EXPECT_EQ(reply["method"], "sell_minion");
    EXPECT_EQ(reply["result"], 1);
    EXPECT_EQ(reply["mid"], 4000000000u);
    EXPECT_EQ(reply["sell_for_medals"], 15000);
    EXPECT_EQ(reply["used_medals"], "001,250,000");
    EXPECT_FALSE(reply.contains("server_dia"));
    // A fresh start shows the starting 100 dia, so the sale changed nothing in the stored balance
    // either.
    EXPECT_EQ(Start(StartFirst(uid, PHONE, now))["server_dia"], 100);
}

TEST_F(SellMinionTest, ForgedOrMalformedSalesAreRefusedWithoutTheirValues)
{
    const std::string uid = Register();
    struct Case {
        json mid, price, used;
        const char* error;
    };
    // Each row has one bad value and otherwise good ones, so the expected code can come from that
    // value alone. Forty-one zeros answer "bad_request" and not "wrong_medals": the length is
    // refused as a malformed request, before the grouping matters.
    const Case cases[] = {
        {1, 81, "000", "wrong_price"},          // not a rank price
        {1, -80, "000", "wrong_price"},
        {1, 0, "000", "wrong_price"},
        {1, 80, "-5", "wrong_medals"},          // sign
        {1, 80, "1,2345", "wrong_medals"},      // group of four
        {1, 80, "1,23", "wrong_medals"},        // short inner group
        {1, 80, "", "wrong_medals"},
        {1, 80, "1e9", "wrong_medals"},
        {1, 80, ",000", "wrong_medals"},
        {1, 80, std::string(41, '0'), "bad_request"}, // too long
        {-1, 80, "000", "bad_request"},
        {1, 80, 5, "bad_request"},              // a number, not text
        {nullptr, 80, "000", "bad_request"},
    };
    for (const Case& c : cases) {
        const json reply = Start(Sale(uid, c.mid, c.price, c.used));
        EXPECT_EQ(reply["method"], "sell_minion") << c.used;
        EXPECT_EQ(reply["result"], 0) << c.used;
        EXPECT_EQ(reply["error_code"], c.error) << c.mid << " " << c.price << " " << c.used;
        // Tested with contains because [] on a const json needs the key to exist.
        EXPECT_FALSE(reply.contains("used_medals"));
    }
}

TEST_F(SellMinionTest, AnUnknownAccountCannotSell)
{
    // No account is registered first, so the uid is unknown while the price and the medals are
    // ones the server would accept.
    const json reply = Start(Sale("999999", 1, 80, "000"));
    // Leaves the exact refusal open and asks only that it is not a success.
    EXPECT_NE(reply["result"], 1);
    EXPECT_FALSE(reply.contains("used_medals"));
}

} // namespace
} // namespace backend::testing
