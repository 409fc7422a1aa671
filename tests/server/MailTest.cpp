// The mailbox copy of the client: the fetch and start replies, the take and
// its payment, the badge count.
#include "MailCouponFixture.h"

#include "server/screens/CellMail.h"

namespace server_testing {
namespace {

using Json = engine::json::Json;

// Builds one mail as JSON. Doubled braces come out of the formatter as single ones. The default
// second token of -1 stands for no second reward and is read as TOKEN::NONE. The id is inserted
// without escaping, so it must not contain quotes.
std::string Item(const std::string& id, int t0, int v0, int t1 = -1, int v1 = 0, int type = 0, int lver = 0)
{
    return engine::text::format(
        R"({{"msgid":"{0}","title":"T {0}","txt":"B {0}","r0_token":{1},"r0_value":{2},"r1_token":{3},)"
        R"("r1_value":{4},"ctime":1700000000,"msg_type":{5},"lver":{6}}})",
        id, t0, v0, t1, v1, type, lver);
}

// Joins the items with commas. With no items it gives "msgs":[], a valid empty mailbox.
std::string GetMsgReply(const std::vector<std::string>& items)
{
    std::string list;
    for (const auto& i : items)
        list += (list.empty() ? "" : ",") + i;
    return R"({"method":"start_get_msg","result":1,"msgs":[)" + list + "]}";
}

// Drives the mailbox through complete exchanges, so the list, the payments and the badge are
// checked after the reply has been handled.
class MailTest : public MailCouponFixture {
protected:
    void Fetch(const std::vector<std::string>& items)
    {
        // The reply is named "start_get_msg" although the request goes out as "get_msg".
        Exchange(GetMsgReply(items), [&] { return Api().CallStartGetMail(); });
    }
    // The ids asked for and the ids the server confirms are passed separately, so a test can make
    // them differ. The second is raw JSON and must be a complete array.
    void Take(const std::vector<std::string>& ids, const std::string& delList)
    {
        Exchange(R"({"method":"start_take_msg","result":1,"del_msgid_list":)" + delList + "}",
                 [&] { return Api().CallStartTakeMail(ids); });
    }
    int Gold() { return static_cast<int>(User().GetToken(TOKEN::GOLD).GetInt1000ForSecure()); }
};

// The second, empty fetch shows that a reply replaces the list instead of adding to it: the count
// falls from 2 to 0, and the receiver is told once per fetch.
TEST_F(MailTest, AFetchReplacesTheListNotifiesOnceAndTheBadgeCountsUntakenMails)
{
    NotifyRecorder& rec = Receiver(ZU_REQUEST::GET_MAIL);
    Fetch({Item("a", 0, 10), Item("b", 2, 5)});
    EXPECT_TRUE(LastRequest()["method"] == "get_msg");
    ASSERT_EQ(mail->Mails().size(), 2u);
    EXPECT_EQ(mail->Mails()[1]._mailId, "b");
    EXPECT_EQ(mail->Mails()[1]._tokenReward0, TOKEN::DIAMOND);
    EXPECT_EQ(mail->Mails()[1]._tokenReward1, TOKEN::NONE);
    EXPECT_TRUE(mail->IsLoadedMail());
    ASSERT_EQ(rec.got.size(), 1u);
    EXPECT_EQ(rec.got[0].as_map()[0].second.as_int(), 6);
    EXPECT_EQ(badge->got.back(), 2);

    Fetch({});
    EXPECT_TRUE(mail->Mails().empty());
    EXPECT_EQ(rec.got.size(), 2u);
    EXPECT_EQ(badge->got.back(), 0);
}

// The first item has the number 7 as its id. A start reply skips it and keeps "ok", while a fetch
// turns it into the text "7" and keeps both. Its missing msg_type reads as 0.
TEST_F(MailTest, StartNeedsTextIdsWhileAFetchTurnsAnyValueIntoText)
{
    const std::string items = R"([{"msgid":7,"title":"x","txt":"y","r0_token":0,"r0_value":1,"r1_token":-1,)"
                              R"("r1_value":0,"ctime":1},)" +
                              Item("ok", 0, 1) + "]";
    Exchange(R"({"method":"startstart","result":1,"msgs":)" + items + "}", [&] { return Api().CallStartStart(); });
    ASSERT_EQ(mail->Mails().size(), 1u);
    EXPECT_EQ(mail->Mails()[0]._mailId, "ok");
    EXPECT_EQ(badge->got.back(), 1);

    Exchange(R"({"method":"start_get_msg","result":1,"msgs":)" + items + "}", [&] { return Api().CallStartGetMail(); });
    ASSERT_EQ(mail->Mails().size(), 2u);
    EXPECT_EQ(mail->Mails()[0]._mailId, "7");
    EXPECT_EQ(mail->Mails()[0]._typeMsg, 0);
}

// The mail list is empty, yet the waiting reward puts the badge at 1. The mailbox also counts as
// not loaded, so that the next fetch is made.
TEST_F(MailTest, AWaitingLeagueRewardLightsTheBadgeAndForcesTheNextFetch)
{
    Exchange(R"({"method":"startstart","result":1,"msgs":[],"isRewardLeague":true})",
             [&] { return Api().CallStartStart(); });
    EXPECT_FALSE(mail->IsLoadedMail());
    EXPECT_EQ(badge->got.back(), 1);
    // A badge shown later asks for the count.
    badge->got.clear();
    ZUValueChangeDetector::Instance()->RequestRefresh(VALUE_CHANGE_CATEGORY::MAIL);
    EXPECT_EQ(badge->got, std::vector<int>{0});
}

// Gold gets 1000 + 5 and honor gets 4 as soon as the take is answered. The dia of m1 and m3, 30 +
// 20, goes out as a single add_dia of 50, and the balance then becomes the server's 150.
TEST_F(MailTest, TakingPaysOtherCurrenciesAtOnceAndSumsTheDiaIntoOneAddDia)
{
    Fetch({Item("m1", 2, 30, 0, 1000), Item("m2", 3, 4), Item("m3", 0, 5, 2, 20)});
    const int gold = Gold();
    NotifyRecorder& rec = Receiver(ZU_REQUEST::TAKE_MAIL);
    transport->QueueReply(R"({"method":"start_take_msg","result":1,"del_msgid_list":["m1","m2","m3"]})");
    transport->QueueReply(R"({"method":"add_dia","result":1,"server_dia":150,"add_dia":50})");
    ASSERT_TRUE(Api().CallStartTakeMail({"m1", "m2", "m3"}));
    Settle();

    // Request 0 was the fetch, so 1 is the take, with its ids joined by commas in one string.
    EXPECT_EQ(transport->Requests()[1].json.find("\"msgids\":\"m1,m2,m3\"") != std::string::npos, true);
    EXPECT_EQ(Gold(), gold + 1005);
    EXPECT_EQ(static_cast<int>(User().GetToken(TOKEN::HONOR).GetInt1000ForSecure()), 4);
    ASSERT_EQ(CountRequests("add_dia"), 1u);
    EXPECT_EQ(LastRequest()["add_dia"], 50);
    EXPECT_EQ(User().GetToken(TOKEN::DIAMOND).GetInt1000ForSecure(), 150);
    for (const ZUMail& m : mail->Mails())
        EXPECT_TRUE(m._isDeleted);
    ASSERT_EQ(rec.got.size(), 1u);
    EXPECT_EQ(badge->got.back(), 0);

    // The server repeating itself gives nothing twice.
    Take({"m1"}, R"(["m1","m1","m3"])");
    EXPECT_EQ(Gold(), gold + 1005);
    EXPECT_EQ(CountRequests("add_dia"), 1u);
}

// Negative amounts and the unknown token 55 pay nothing and deduct nothing, but their mails still
// count as taken. An id that is not in the list is ignored, and "keep" stays as the one untaken
// mail.
TEST_F(MailTest, OnlyTheIdsTheServerListsAreTakenAndBadRewardsTakeNothingAway)
{
    Fetch({Item("keep", 0, 100), Item("neg", 0, -500, 2, -40), Item("odd", 55, 9)});
    const int gold = Gold();
    Take({"keep", "neg", "odd"}, R"(["neg","odd","unknown"])");
    EXPECT_FALSE(mail->Mails()[0]._isDeleted);
    EXPECT_TRUE(mail->Mails()[1]._isDeleted);
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(CountRequests("add_dia"), 0u);
    EXPECT_EQ(badge->got.back(), 1);

    // An answer without its list takes nothing.
    Exchange(R"({"method":"start_take_msg","result":1})", [&] { return Api().CallStartTakeMail({"keep"}); });
    EXPECT_FALSE(mail->Mails()[0]._isDeleted);
}

// One mail and the texts it should show. The type picks the wording, and lver or the age fills in
// the number.
struct TitleCase {
    const char* name;
    int type;
    int lver;
    // Subtracted from "now" to get the creation time: 7200 reads as 2 h ago, and -30 puts the mail
    // 30 seconds in the future.
    int ageSeconds;
    // Compared as it stands. A "<" from the sender is expected with a zero-width space after it,
    // so "<b>" cannot act as a tag. That literal is split before the b, which would otherwise be
    // read as part of the hex escape.
    const char* title;
    // A localization key, except for "Body", which is the mail's own text.
    const char* body;
};

// "now" is 1,700,000,100 in every case; English texts.
const TitleCase kTitleCases[] = {
    {"league reward shows the league plus one", 3, 12, 100, "League 13 ranking reward", "uiLeagueMsgDesc"},
    {"weekly league shows the week as is", 1, 12, 100, "Week 12 league reward", "uiWeekLeagueMsgDesc"},
    {"event shows its age", 2, 0, 7200, "Event gift (2 h ago)", "uiEventMsgDesc"},
    {"event from the future is one second old", 2, 0, -30, "Event gift (Just now)", "uiEventMsgDesc"},
    {"plain mail shows its own texts", 0, 0, 100, "Hello <\xE2\x80\x8B" "b>", "Body"},
    {"unknown type is plain", 9, 5, 100, "Hello <\xE2\x80\x8B" "b>", "Body"},
};

// Needs no client or transport, because title and body are computed from the mail and the time
// alone.
class MailTitles : public ::testing::TestWithParam<TitleCase> {};

TEST_P(MailTitles, TitleAndBodyByMessageType)
{
    // Must exist before the texts are looked up, as it supplies the content directory.
    engine::testing::TestHarness h({}, std::filesystem::path(ZU_TEST_CONTENT_DIR));
    const TitleCase& c = GetParam();
    const double now = 1'700'000'100.0;
    const ZUMail m("id", "Hello <b>", "Body", TOKEN::GOLD, 1, TOKEN::NONE, 0, static_cast<int>(now) - c.ageSeconds,
                   c.type, c.lver);
    // The league reward shows lver plus one, 12 giving "League 13", while the weekly league shows
    // 12 unchanged.
    EXPECT_EQ(CellMail::TitleFor(m, now), c.title);
    const std::string body = std::string(c.body) == "Body" ? "Body" : ZUDataManager::Instance().GetLocalizedString(c.body);
    EXPECT_EQ(CellMail::DescFor(m), body);
}

INSTANTIATE_TEST_SUITE_P(Mail, MailTitles, ::testing::ValuesIn(kTitleCases),
                         [](const ::testing::TestParamInfo<TitleCase>& info) {
                             // Spaces in the case names become underscores to satisfy GoogleTest.
                             std::string n;
                             for (const char* p = info.param.name; *p; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

} // namespace
} // namespace server_testing
