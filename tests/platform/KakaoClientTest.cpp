#include "ServiceFixture.h"

#include "engine/FileUtil.h"
#include "engine/testing/TempDir.h"
#include "platform/KakaoClient.h"

namespace platform::testing {
namespace {

using KakaoClientTest = ServiceFixture;

// The three friends differ on purpose: one is complete, one lacks profile_url and allowed_msg, and
// one has no uuid and must drop out of the list.
constexpr const char* kFile = R"({
  "user": {"id": "1001", "name": "Me"},
  "friends": [
    {"id": "2002", "name": "Kim", "uuid": "u-2002", "profile_url": "", "os": "android", "allowed_msg": true},
    {"id": "3003", "name": "Lee", "uuid": "u-3003", "os": "ios"},
    {"id": "4004", "name": "No uuid"}
  ],
  "invite_outcome": "daily_limit"
})";

TEST_F(KakaoClientTest, WithoutItsFileNobodyIsLoggedIn)
{
    engine::testing::TempDir dir;
    const KakaoClient missing = KakaoClient::FromFile(dir.path() / KakaoClient::FILE_NAME);
    EXPECT_FALSE(missing.IsLoggedIn());
    EXPECT_TRUE(missing.Friends().empty());

    ASSERT_TRUE(engine::write_file_atomic(dir.path() / KakaoClient::FILE_NAME, "{not json"));
    EXPECT_FALSE(KakaoClient::FromFile(dir.path() / KakaoClient::FILE_NAME).IsLoggedIn());
    // Nested too deep: refused before it is parsed, like every JSON from outside.
    const std::string deep = R"({"user":{"id":"1001","name":"Me"},"friends":)" + std::string(100000, '[')
                             + std::string(100000, ']') + "}";
    ASSERT_TRUE(engine::write_file_atomic(dir.path() / KakaoClient::FILE_NAME, deep));
    EXPECT_FALSE(KakaoClient::FromFile(dir.path() / KakaoClient::FILE_NAME).IsLoggedIn());
}

TEST_F(KakaoClientTest, TheFileGivesTheLoginAndTheFriendsWithAUuid)
{
    // FromText gives a result that can be empty, so it is checked before use; FromFile above
    // returns a client directly.
    const auto client = KakaoClient::FromText(kFile);
    ASSERT_TRUE(client);
    EXPECT_TRUE(client->IsLoggedIn());
    EXPECT_EQ(client->UserId(), "1001");
    EXPECT_EQ(client->UserName(), "Me");
    // Three entries go in and two come out, in file order.
    ASSERT_EQ(client->Friends().size(), 2u);
    EXPECT_EQ(client->Friends()[0].uuid, "u-2002");
    EXPECT_TRUE(client->Friends()[0].allowedMsg);
    EXPECT_EQ(client->Friends()[1].os, "ios");
    // The entry has no allowed_msg, and a missing permission counts as not given.
    EXPECT_FALSE(client->Friends()[1].allowedMsg);
}

TEST_F(KakaoClientTest, InvitationOutcomesArriveOnALaterFrame)
{
    struct Case {
        const char* setting;
        KakaoInviteOutcome expected;
    };
    // The first three settings are known names. Any doubt about blocked is settled by the table:
    // it has no outcome of its own, so it gives FAILED and its text is passed on as the detail.
    for (const Case& c : {Case{"success", KakaoInviteOutcome::SUCCESS}, Case{"already_sent", KakaoInviteOutcome::ALREADY_SENT},
                          Case{"daily_limit", KakaoInviteOutcome::DAILY_LIMIT}, Case{"blocked", KakaoInviteOutcome::FAILED}}) {
        auto client = KakaoClient::FromText(kFile);
        ASSERT_TRUE(client);
        // Replaces the daily_limit from the file, so each round tests its own setting.
        client->SetInviteOutcome(c.setting);
        int calls = 0;
        KakaoInviteOutcome got{};
        std::string detail;
        client->SendInvite("u-2002", [&](KakaoInviteOutcome o, const std::string& d) {
            ++calls;
            got = o;
            detail = d;
        });
        EXPECT_EQ(calls, 0);
        Frames(2);
        // Checked before the outcome, because got starts with a default value that could match by
        // chance if the callback never ran.
        ASSERT_EQ(calls, 1) << c.setting;
        EXPECT_EQ(got, c.expected) << c.setting;
        if (c.expected == KakaoInviteOutcome::FAILED) {
            EXPECT_EQ(detail, "blocked");
        }
        // The invitation is recorded for each outcome, even the failed one: the list shows what
        // was sent, not what succeeded.
        EXPECT_EQ(client->SentInvites(), std::vector<std::string>{"u-2002"});
    }
}

TEST_F(KakaoClientTest, AfterLogoutNothingIsSent)
{
    auto client = KakaoClient::FromText(kFile);
    ASSERT_TRUE(client);
    client->Logout();
    EXPECT_FALSE(client->IsLoggedIn());
    // Starts as SUCCESS, so the FAILED below can come only from the callback.
    KakaoInviteOutcome got = KakaoInviteOutcome::SUCCESS;
    client->SendInvite("u-2002", [&](KakaoInviteOutcome o, const std::string&) { got = o; });
    Frames(2);
    EXPECT_EQ(got, KakaoInviteOutcome::FAILED);
    // Unlike the failed outcome of a logged-in client, a call after logout leaves no record.
    EXPECT_TRUE(client->SentInvites().empty());
}

} // namespace
} // namespace platform::testing
