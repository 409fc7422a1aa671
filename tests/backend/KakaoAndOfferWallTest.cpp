// The offer-wall service's balance and spending, and presents to Kakao
// friends: amounts are the server's, and both leave a ledger row.
#include "BackendFixture.h"

namespace backend::testing {
namespace {

class KakaoAndOfferWall : public BackendFixture {
protected:
    json Balance(const std::string& uid) { return Start({{"method", "offerwall_balance"}, {"uid", uid}}); }
    // The amount is raw JSON so that tests can send wrong types as well as wrong numbers. Friend
    // ids below are passed the same way.
    json Spend(const std::string& uid, const json& amount)
    {
        return Start({{"method", "offerwall_spend"}, {"uid", uid}, {"amount", amount}});
    }
    json Present(const std::string& uid, const json& friendId, const std::string& name = "Me")
    {
        return Start({{"method", "send_present_kk"}, {"uid", uid}, {"kakao_name", name}, {"present_kakao_id", friendId}});
    }
    // Dia as the server holds them, read through a settling request.
    int64_t ServerDia(const std::string& uid) { return Start(DiaRequest("pre_save", uid, 0, 0))["server_dia"]; }
};

TEST_F(KakaoAndOfferWall, SpendingTakesOffTheBalanceOnceAndReportsWhatWasSpent)
{
    const std::string uid = Register();
    EXPECT_EQ(Balance(uid)["balance"], 0);
    // The balance is set on the backend directly, standing in for what a player has earned; no
    // client request is involved.
    ASSERT_TRUE(backend.SetOfferWallBalance(uid, 25));
    EXPECT_EQ(Balance(uid)["balance"], 25);

    const json spent = Spend(uid, 25);
    EXPECT_EQ(spent["result"], 1);
    EXPECT_EQ(spent["method"], "offerwall_spend");
    EXPECT_EQ(spent["spent"], 25);
    EXPECT_EQ(spent["balance"], 0);
    // The same spend again finds nothing left.
    const json again = Spend(uid, 25);
    // The first spend emptied the balance, so a repeated request cannot be paid twice.
    EXPECT_EQ(again["result"], 0);
    EXPECT_EQ(again["error_code"], "not_enough");
}

TEST_F(KakaoAndOfferWall, SpendingRefusesAmountsOutsideTheBalanceOrRange)
{
    const std::string uid = Register();
    ASSERT_TRUE(backend.SetOfferWallBalance(uid, 10));
    // 11 is one above the balance of 10. None of the refusals may take a part of it, which the
    // balance check afterwards confirms.
    for (const json& amount : {json(0), json(-5), json(11), json("ten"), json(100000)})
        EXPECT_EQ(Spend(uid, amount)["result"], 0) << amount;
    EXPECT_EQ(Balance(uid)["balance"], 10);
    // Setting a balance fails for an unknown account and for a negative amount, and says so
    // through its return value.
    EXPECT_FALSE(backend.SetOfferWallBalance("no-such-account", 5));
    EXPECT_FALSE(backend.SetOfferWallBalance(uid, -1));
}

TEST_F(KakaoAndOfferWall, TheSpentDiaReachTheAccountThroughTheClientsUnconfirmedDia)
{
    const std::string uid = Register();
    const int64_t before = ServerDia(uid);
    ASSERT_TRUE(backend.SetOfferWallBalance(uid, 25));
    ASSERT_EQ(Spend(uid, 25)["result"], 1);
    // The spend itself credits nothing: the grant travels as ":tj25".
    EXPECT_EQ(ServerDia(uid), before);
    // The client claims 25 unconfirmed dia and the trace supports exactly 25, so this settlement
    // is what raises the count.
    const json settled = Start(DiaRequest("pre_save", uid, 0, 0, 25, "d0:tj25"));
    EXPECT_EQ(settled["result"], 1);
    EXPECT_EQ(settled["server_dia"], before + 25);
}

TEST_F(KakaoAndOfferWall, APresentPerFriendADayWithTheServersAmount)
{
    const std::string uid = Register();
    const int64_t before = ServerDia(uid);
    const json first = Present(uid, "1234567890");
    EXPECT_EQ(first["result"], 1);
    EXPECT_EQ(first["method"], "send_present_kk");
    EXPECT_EQ(first["present_dia"], 50);
    EXPECT_EQ(ServerDia(uid), before) << "the sender's dia stay as they were";

    // Text and number forms of an id count as the same friend; otherwise switching the JSON type
    // would allow a second present.
    EXPECT_EQ(Present(uid, 1234567890)["error_code"], "already_sent") << "the same friend as a number";
    EXPECT_EQ(Present(uid, "42")["result"], 1) << "another friend";
    // The wait is 86400 seconds from the accepted present: refused one second early, accepted
    // exactly on time. The refused attempt in between does not restart it.
    now += 86399;
    EXPECT_EQ(Present(uid, "1234567890")["result"], 0);
    now += 1;
    EXPECT_EQ(Present(uid, "1234567890")["result"], 1);
}

TEST_F(KakaoAndOfferWall, PresentsNeedAFriendIdThatIsADecimalNumber)
{
    const std::string uid = Register();
    // An id must consist of digits, so the empty text, trailing letters, a negative number and
    // null all get the same error.
    for (const json& id : {json(""), json("12a"), json("1; DROP TABLE accounts"), json(-3), json(nullptr)})
        EXPECT_EQ(Present(uid, id)["error_code"], "wrong_friend") << id;
    EXPECT_EQ(Start({{"method", "send_present_kk"}, {"uid", uid}, {"present_kakao_id", "7"}})["error_code"],
              "wrong_friend")
        << "without the sender's Kakao name";
    // A valid friend id does not help when the sender's account is unknown.
    EXPECT_EQ(Present("unknown-uid", "7")["result"], 0);
}

} // namespace
} // namespace backend::testing
