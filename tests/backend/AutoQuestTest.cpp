/*
 * Buys auto quests through the in-memory backend and checks each reply together with the balance
 * it leaves. Each test registers an account holding 100 dia, sends priced requests and then reads
 * the balance with a separate start_first call. The reply carries an auto_quest key when the
 * purchase went through, so the tests of a refused price and of a short balance also check that
 * the key is absent.
 */
#include "BackendFixture.h"

#include "backend/methods/AutoQuestMethod.h"

namespace backend::testing {
namespace {

class AutoQuestTest : public BackendFixture {
protected:
    int64_t ServerDia(const std::string& uid) { return Start(StartFirst(uid, PHONE, now))["server_dia"]; }
    json AutoQuest(const std::string& uid, int64_t use) { return Start(DiaRequest("auto_quest", uid, use, 0)); }
};

TEST_F(AutoQuestTest, AQuestPriceIsTakenAndAnsweredWithTheGateKey)
{
    const std::string uid = Register(); // 100 dia
    const json reply = AutoQuest(uid, 75);
    EXPECT_EQ(reply["method"], "auto_quest");
    EXPECT_EQ(reply["result"], 1);
    EXPECT_EQ(reply["server_dia"], 25);
    EXPECT_TRUE(reply.contains("auto_quest"));
    EXPECT_EQ(ServerDia(uid), 25);
}

TEST_F(AutoQuestTest, PricesNoQuestHasAreRefusedAndTakeNothing)
{
    const std::string uid = Register();
    // 526 and 1000 exceed the 100 dia held and still answer wrong_price, so the price is judged
    // before the balance.
    for (int64_t forged : {-50, 0, 1, 49, 51, 74, 526, 1000}) {
        const json reply = AutoQuest(uid, forged);
        EXPECT_EQ(reply["result"], 0) << forged;
        EXPECT_EQ(reply["error_code"], "wrong_price") << forged;
        EXPECT_FALSE(reply.contains("auto_quest")) << forged;
    }
    // Paying 50 and adding 50 back would leave 100 dia in any case, so the error code and the
    // missing key are what show the refusal.
    const json grant = Start(DiaRequest("auto_quest", uid, 50, 50));
    EXPECT_EQ(grant["error_code"], "wrong_grant");
    EXPECT_FALSE(grant.contains("auto_quest"));
    EXPECT_EQ(ServerDia(uid), 100);
}

TEST_F(AutoQuestTest, TooFewDiaIs777WithoutTheGateKey)
{
    const std::string uid = Register();
    const json reply = AutoQuest(uid, 125);
    EXPECT_EQ(reply["result"], 777);
    EXPECT_FALSE(reply.contains("auto_quest"));
    EXPECT_EQ(ServerDia(uid), 100);
}

TEST_F(AutoQuestTest, OnlyTheBoundDeviceMayPay)
{
    const std::string uid = Register();
    json request = DiaRequest("auto_quest", uid, 50, 0);
    // ClientDevices looks secrets up by did, so this request also goes out without the account
    // secret.
    request["did"] = "another-device";
    const json reply = Start(request);
    EXPECT_EQ(reply["method"], "not_matching_did");
    EXPECT_EQ(ServerDia(uid), 100);
}

} // namespace
} // namespace backend::testing
