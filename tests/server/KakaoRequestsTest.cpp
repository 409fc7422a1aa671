// "send_present_kk" as the client builds it.
#include "LambdaFixture.h"

namespace server_testing {
namespace {

using KakaoRequestsTest = LambdaFixture;

TEST_F(KakaoRequestsTest, APresentNamesTheSenderAndTheFriend)
{
    // Kakao name and account id come from different setters, and the request has to carry both.
    ZULocalUser::SetKakao("1001", "Me");
    User().SetUserId("account-1");
    // The friend's id exceeds 32 bits, so it must stay 64 bits wide all the way into the JSON.
    ASSERT_TRUE(Api().CallSendPresent_KK(1234567890123LL));
    ASSERT_EQ(transport->Requests().size(), 1u);
    EXPECT_EQ(transport->Requests()[0].function, "zaff_start_new");
    const auto req = engine::json::parse(transport->Requests()[0].json);
    ASSERT_TRUE(req.has_value());
    EXPECT_EQ((*req)["method"], "send_present_kk");
    EXPECT_EQ((*req)["uid"], "account-1");
    EXPECT_EQ((*req)["kakao_name"], "Me");
    EXPECT_EQ((*req)["present_kakao_id"], 1234567890123LL);
    // The first present is still unanswered, so a second is refused at once rather than queued.
    EXPECT_FALSE(Api().CallSendPresent_KK(1)) << "one request at a time";
}

} // namespace
} // namespace server_testing
