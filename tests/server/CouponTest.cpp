// The typed coupon and transfer-code texts, and the coupon replies.
#include "MailCouponFixture.h"

#include "shell/transfer/ZUTransferCodeBuffer.h"

namespace server_testing {
namespace {

using CouponTest = MailCouponFixture;
using Json = engine::json::Json;

TEST_F(CouponTest, TheCouponTextTakesNineteenCharactersAndTheTransferCodeEleven)
{
    // Letters 'A' to 'S' are nineteen characters, so the text is exactly full when the loop ends
    // and the next append meets the limit.
    for (int i = 0; i < 19; ++i)
        coupons->AppendChar(static_cast<char>('A' + i));
    EXPECT_EQ(coupons->GetCurrCouponText(), "ABCDEFGHIJKLMNOPQRS");
    // A character past the limit is dropped. It neither replaces the last one nor pushes out the
    // first, so the size stays 19.
    coupons->AppendChar('Z');
    EXPECT_EQ(coupons->GetCurrCouponText().size(), 19u);
    coupons->BackSpace();
    EXPECT_EQ(coupons->GetCurrCouponText(), "ABCDEFGHIJKLMNOPQR");
    // Reset empties the text, and a BackSpace on empty text must then leave it empty.
    coupons->Reset();
    coupons->BackSpace();
    EXPECT_EQ(coupons->GetCurrCouponText(), "");

    // Twelve presses meet eleven places; the last is ignored without an error.
    for (int i = 0; i < 12; ++i)
        coupons->Load_AppendChar('7');
    EXPECT_EQ(coupons->Load_GetCurrLoadCodeText(), "77777777777");
    // One text with the load popup's keypad, not a second copy.
    EXPECT_EQ(&coupons->Load_GetCurrLoadCodeText(), &ZUTransferCodeBuffer::Current().Load_GetCurrLoadCodeText());
    coupons->Load_BackSpace();
    EXPECT_EQ(coupons->Load_GetCurrLoadCodeText().size(), 10u);
    coupons->Load_Reset();
    EXPECT_EQ(coupons->Load_GetCurrLoadCodeText(), "");
    EXPECT_EQ(coupons->GetCurrCouponText(), "");
}

// Pairs a raw server reply with the number expected under "errorCode" in the notification.
struct ErrorCase {
    const char* reply;
    int number;
};

// Number 5 is shared: "too_many_attempts", a failure without any errorCode, and a result of 1
// whose reward is refused all end there.
const ErrorCase kErrorCases[] = {
    {R"({"method":"coupon_use","result":0,"errorCode":"can_not_find"})", 0},
    {R"({"method":"coupon_use","result":0,"errorCode":"expired_coupon"})", 1},
    {R"({"method":"coupon_use","result":0,"errorCode":"someone_already_used"})", 2},
    {R"({"method":"coupon_use","result":0,"errorCode":"need_uid"})", 3},
    {R"({"method":"coupon_use","result":0,"errorCode":"already_used"})", 4},
    {R"({"method":"coupon_use","result":0,"errorCode":"too_many_attempts"})", 5},
    {R"({"method":"coupon_use","result":0})", 5},
    // Rewards the game cannot give are refused rather than applied.
    {R"({"method":"coupon_use","result":1,"token":0,"value":-500,"coupon":"NEGATIVE1"})", 5},
    {R"({"method":"coupon_use","result":1,"token":42,"value":5,"coupon":"UNKNOWN01"})", 5},
};

class CouponErrors : public MailCouponFixture, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(CouponErrors, EachServerErrorBecomesItsNumber)
{
    NotifyRecorder& rec = Receiver(ZU_REQUEST::COUPON_USE);
    // Read before the exchange, so the check at the end shows that a refused coupon leaves the
    // gold as it was.
    const auto gold = User().GetToken(TOKEN::GOLD).GetInt1000ForSecure();
    Exchange(GetParam().reply, [&] { return Api().CallUseCoupon("SOMECODE1"); });
    ASSERT_EQ(rec.got.size(), 1u);
    const engine::ValueMap& note = rec.got[0].as_map();
    // Size and positions are both checked, so an extra entry or a swapped order in the
    // notification fails too.
    ASSERT_EQ(note.size(), 2u);
    EXPECT_EQ(note[0].first, "req");
    EXPECT_EQ(note[0].second.as_int(), 11);
    EXPECT_EQ(note[1].first, "errorCode");
    EXPECT_EQ(note[1].second.as_int(), GetParam().number);
    EXPECT_EQ(User().GetToken(TOKEN::GOLD).GetInt1000ForSecure(), gold);
    // A refused coupon must not be remembered as the last one used.
    EXPECT_EQ(User().GetLastCoupon(), "0");
}

INSTANTIATE_TEST_SUITE_P(Coupon, CouponErrors, ::testing::ValuesIn(kErrorCases));

TEST_F(CouponTest, TheRequestsCarryTheirKeysInOrder)
{
    transport->QueueReply(R"({"method":"coupon_use","result":0})");
    ASSERT_TRUE(Api().CallUseCoupon("ABCDEFG"));
    EXPECT_EQ(transport->Requests()[0].function, "zaff_coupon");
    EXPECT_EQ(transport->Requests()[0].json,
              R"({"method":"coupon_use","uid":")" + User().GetUserId() + R"(","cpid":"ABCDEFG"})");
    // Lets the first exchange finish, so the next part starts with no request under way.
    Settle();
    // The dia confirmation waits its turn instead of being dropped.
    transport->QueueReply(R"({"method":"coupon_use","result":0})");
    // Replies are queued in the order of the requests they answer. CallCouponDia is made while the
    // coupon request is still unanswered, and it must still return true.
    transport->QueueReply(R"({"method":"coupon_dia","result":1,"server_dia":400,"add_dia":300})");
    ASSERT_TRUE(Api().CallUseCoupon("ABCDEFG"));
    ASSERT_TRUE(Api().CallCouponDia(300));
    Settle();
    // Read only after Settle, because the waiting request goes out behind the coupon's reply.
    const Json dia = LastRequest();
    EXPECT_EQ(transport->Requests().back().function, "zaff_start_new");
    EXPECT_EQ(dia["method"], "coupon_dia");
    EXPECT_EQ(dia["use_dia"], 0);
    EXPECT_EQ(dia["add_dia"], 300);
}

} // namespace
} // namespace server_testing
