/*
 * Sends mails through the administrator and has registered clients list and take them with
 * "get_msg" and "take_msg". A test mostly sends, reads the ids from the listing and takes them as
 * one comma-joined text. A take pays its dia into the server's count at once and leaves the sum
 * for one "add_dia" to confirm. The tests use the fixture's clock for creation and expiry times,
 * and the database file to look behind the replies or to run a second backend.
 */
#include "GiftFixture.h"

#include "backend/Database.h"

#include <set>
#include <thread>
#include <vector>

namespace backend::testing {
namespace {

constexpr int64_t GOLD = 0;
constexpr int64_t DIAMOND = 2;
constexpr int64_t HONOR = 3;

// Builds a draft that is valid but for what the caller puts in the rewards. With the last two
// arguments left out there is no second reward, which the listing shows as r1_token -1.
MailDraft Gift(int64_t t0, int64_t v0, int64_t t1 = Mail::TOKEN_NONE, int64_t v1 = 0)
{
    MailDraft d;
    d.title = "Welcome";
    d.txt = "A gift";
    d.r0Token = t0;
    d.r0Value = v0;
    d.r1Token = t1;
    d.r1Value = v1;
    return d;
}

class MailRequestsTest : public GiftFixture {
protected:
    json GetMsg(const std::string& uid) { return Start({{"method", "get_msg"}, {"uid", uid}}); }
    json TakeMsg(const std::string& uid, const std::string& ids)
    {
        return Start({{"method", "take_msg"}, {"uid", uid}, {"msgids", ids}});
    }
    // Asks the server afresh on each call, so it gives only what is listed at that moment: taken
    // or expired mails are missing from it.
    std::vector<std::string> Ids(const std::string& uid)
    {
        std::vector<std::string> ids;
        const json reply = GetMsg(uid);
        for (const auto& m : reply["msgs"])
            ids.push_back(m["msgid"]);
        return ids;
    }
    // The comma goes in front of an id only once something has been written, so "a" and "b" give
    // "a,b" and an empty list gives an empty text.
    static std::string Join(const std::vector<std::string>& ids)
    {
        std::string joined;
        for (const auto& id : ids)
            joined += (joined.empty() ? "" : ",") + id;
        return joined;
    }
};

TEST_F(MailRequestsTest, ListedMailsCarryTheClientKeysWithTextIdsOldestFirstInGetMsgAndStart)
{
    const std::string uid = Register();
    ASSERT_TRUE(admin->SendMail(uid, Gift(DIAMOND, 50, GOLD, 1000)).ok);
    // Ten seconds between the two sends give the mails different creation times, which fixes the
    // expected order and makes the first ctime now - 10.
    now += 10;
    MailDraft league = Gift(HONOR, 5);
    league.msgType = Mail::TYPE_WEEK_LEAGUE;
    league.lver = 12;
    ASSERT_TRUE(admin->SendMail(uid, league).ok);

    const json reply = GetMsg(uid);
    EXPECT_EQ(reply["method"], "start_get_msg");
    ASSERT_EQ(reply["msgs"].size(), 2u);
    const json& first = reply["msgs"][0];
    EXPECT_TRUE(first["msgid"].is_string());
    EXPECT_EQ(first["title"], "Welcome");
    EXPECT_EQ(first["txt"], "A gift");
    EXPECT_EQ(first["r0_token"], DIAMOND);
    EXPECT_EQ(first["r0_value"], 50);
    EXPECT_EQ(first["r1_token"], GOLD);
    EXPECT_EQ(first["r1_value"], 1000);
    EXPECT_EQ(first["ctime"], now - 10);
    EXPECT_EQ(first["msg_type"], 0);
    EXPECT_EQ(reply["msgs"][1]["msg_type"], 1);
    EXPECT_EQ(reply["msgs"][1]["lver"], 12);
    EXPECT_EQ(reply["msgs"][1]["r1_token"], -1);

    const json start =
        Start({{"method", "start"}, {"uid", uid}, {"did", PHONE}, {"pre_check", 1}, {"major_ver", 1},
               {"minor_ver", 0},    {"platform", "android"}});
    EXPECT_EQ(start["method"], "startstart");
    // The whole lists are compared, so "start" must show the same mails in the same order, and
    // listing them before must not have used them up.
    EXPECT_EQ(start["msgs"], reply["msgs"]);
}

TEST_F(MailRequestsTest, ATakenMailIsPaidOnceAndItsDiaConfirmedOnce)
{
    const std::string uid = Register(); // 100 dia
    ASSERT_TRUE(admin->SendMail(uid, Gift(DIAMOND, 30, GOLD, 500)).ok);
    ASSERT_TRUE(admin->SendMail(uid, Gift(GOLD, 700)).ok);
    // Dia sit in the first slot of one mail and the second slot of another, so both slots must be
    // summed: 30 + 20 = 50, and 100 + 50 = 150. Gold and honor leave this count alone.
    ASSERT_TRUE(admin->SendMail(uid, Gift(HONOR, 2, DIAMOND, 20)).ok);
    const auto ids = Ids(uid);
    ASSERT_EQ(ids.size(), 3u);

    const json taken = TakeMsg(uid, Join(ids));
    EXPECT_EQ(taken["method"], "start_take_msg");
    EXPECT_EQ(taken["result"], 1);
    EXPECT_EQ(taken["del_msgid_list"], json(ids));
    // The dia are in the count at once: a lost "add_dia" loses nothing.
    EXPECT_EQ(ServerDia(uid), 150);
    EXPECT_TRUE(GetMsg(uid)["msgs"].empty());

    // The repeat (a retry, a second tap) takes nothing and pays nothing.
    EXPECT_TRUE(TakeMsg(uid, Join(ids))["del_msgid_list"].empty());
    EXPECT_EQ(ServerDia(uid), 150);

    // One "add_dia" with the summed dia confirms; it neither adds again nor
    // can be replayed.
    const json confirm = Start(DiaRequest("add_dia", uid, 50));
    EXPECT_EQ(confirm["result"], 1);
    EXPECT_EQ(confirm["add_dia"], 50);
    EXPECT_EQ(confirm["server_dia"], 150);
    const json replay = Start(DiaRequest("add_dia", uid, 50));
    // Only success is excluded, so the test does not depend on which refusal code is sent.
    EXPECT_NE(replay["result"], 1);
    EXPECT_FALSE(replay.contains("add_dia"));
    EXPECT_EQ(ServerDia(uid), 150);
}

TEST_F(MailRequestsTest, OneTakeWritesOneLedgerRowWithTheSummedDia)
{
    const std::string uid = Register();
    ASSERT_TRUE(admin->SendMail(uid, Gift(DIAMOND, 30)).ok);
    ASSERT_TRUE(admin->SendMail(uid, Gift(DIAMOND, 20)).ok);
    ASSERT_EQ(TakeMsg(uid, Join(Ids(uid)))["del_msgid_list"].size(), 2u);

    // A connection of the test's own on the backend's file, because the ledger rows are read here
    // directly and not through a reply.
    Database db(path.string());
    auto st = db.Prepare("SELECT add_dia, server_dia_after FROM dia_ledger WHERE uid = ?1 AND method = 'take_msg'");
    st.Bind(1, uid);
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.Int(0), 50);
    EXPECT_EQ(st.Int(1), 150);
    // A second row would mean one row per mail. The single row must hold 30 + 20 = 50 and the
    // count after it, 100 + 50 = 150.
    EXPECT_FALSE(st.Step());
}

TEST_F(MailRequestsTest, AnotherAccountsMailAndForgedIdsTakeNothing)
{
    const std::string owner = Register();
    const std::string thief = Register("device-b");
    ASSERT_TRUE(admin->SendMail(owner, Gift(DIAMOND, 40)).ok);
    const auto ids = Ids(owner);
    ASSERT_EQ(ids.size(), 1u);

    // The owner's real id, the same id twice, texts with SQL quoting, bare separators and an empty
    // text: sent from another account, each must come back with nothing taken.
    for (const std::string& forged :
         std::vector<std::string>{ids[0], ids[0] + "," + ids[0], "' OR '1'='1", ids[0] + "') OR 1=1 --", std::string(",,,"), std::string()}) {
        const json reply = TakeMsg(thief, forged);
        EXPECT_TRUE(reply["del_msgid_list"].empty()) << forged;
    }
    EXPECT_EQ(ServerDia(thief, "device-b"), 100);
    // Nothing was taken for this account, so there is no sum waiting that an "add_dia" of 40 could
    // confirm.
    EXPECT_NE(Start(DiaRequest("add_dia", thief, 40, "device-b"))["result"], 1);

    // The owner still gets it, once, though the id is sent twice.
    const json reply = TakeMsg(owner, ids[0] + "," + ids[0]);
    EXPECT_EQ(reply["del_msgid_list"], json::array({ids[0]}));
    EXPECT_EQ(ServerDia(owner), 140);
}

TEST_F(MailRequestsTest, ForgedAddDiaWithoutATakeIsRefused)
{
    const std::string uid = Register();
    // The negative amount is in the list because a refusal must also keep the count from being
    // lowered.
    for (int64_t forged : {1, 50, 1000, -50}) {
        const json reply = Start(DiaRequest("add_dia", uid, forged));
        EXPECT_NE(reply["result"], 1) << forged;
        EXPECT_FALSE(reply.contains("add_dia")) << forged;
    }
    EXPECT_EQ(ServerDia(uid), 100);
}

TEST_F(MailRequestsTest, TakesRacedFromTwoServersOnOneDatabasePayEachMailOnce)
{
    const std::string uid = Register();
    // Each mail is worth one dia, so a mail paid twice shows as exactly one dia above the expected
    // 100 + 40 = 140.
    constexpr int MAILS = 40;
    for (int i = 0; i < MAILS; ++i)
        ASSERT_TRUE(admin->SendMail(uid, Gift(DIAMOND, 1)).ok);
    // Read once before the threads start, so all four requests name the same 40 ids.
    const std::string all = Join(Ids(uid));
    ASSERT_EQ(GetMsg(uid)["msgs"].size(), static_cast<size_t>(MAILS));

    // A second server process on the same file, as a second device would
    // reach if the backend ran twice; both take everything at once, one id at
    // a time and all together.
    Backend second({path.string(), [this] { return now; }});
    // Sized in advance: each thread writes its own element and the vector never grows while they
    // run.
    std::vector<json> replies(4);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < replies.size(); ++t) {
        threads.emplace_back([&, t] {
            // Threads 0 and 2 use the fixture's backend, 1 and 3 the second one, so takes compete
            // inside one backend as well as between the two.
            Backend& be = t % 2 ? second : *backend;
            json request = {{"method", "take_msg"}, {"uid", uid}, {"msgids", all}};
            replies[t] = json::parse(be.Serve("zaff_start_new", request.dump(), devices.SecretOf(PHONE)).json);
        });
    }
    // The replies may be read only after the joins, and the threads hold references to locals of
    // this test.
    for (auto& th : threads)
        th.join();

    // A multiset keeps repeats, so an id reported twice counts twice. The set below catches a
    // repeat that hides a loss: 39 different ids with one reported again would still total 40
    // here, but only 39 there.
    std::multiset<std::string> taken;
    for (const auto& r : replies)
        for (const auto& id : r["del_msgid_list"])
            taken.insert(id.get<std::string>());
    EXPECT_EQ(taken.size(), static_cast<size_t>(MAILS));
    EXPECT_EQ(std::set<std::string>(taken.begin(), taken.end()).size(), static_cast<size_t>(MAILS));
    EXPECT_EQ(ServerDia(uid), 100 + MAILS);
}

TEST_F(MailRequestsTest, ExpiredMailsAreNeitherListedNorTaken)
{
    const std::string uid = Register();
    MailDraft shortLived = Gift(DIAMOND, 10);
    shortLived.lifetimeSeconds = 60;
    ASSERT_TRUE(admin->SendMail(uid, shortLived).ok);
    // The id has to be read while the mail is still listed; after the clock moves there is no way
    // to learn it from "get_msg".
    const auto ids = Ids(uid);
    ASSERT_EQ(ids.size(), 1u);
    // Exactly the lifetime: a mail sent at T with 60 seconds is already gone at T + 60, not one
    // second later.
    now += 60;
    EXPECT_TRUE(GetMsg(uid)["msgs"].empty());
    EXPECT_TRUE(TakeMsg(uid, ids[0])["del_msgid_list"].empty());
    EXPECT_EQ(ServerDia(uid), 100);
}

TEST_F(MailRequestsTest, AdminRefusesBadMailsAndUnknownAccountsAndSendsToEveryAccount)
{
    const std::string a = Register();
    const std::string b = Register("device-b");
    struct Case {
        const char* what;
        MailDraft draft;
    };
    // The reward is a valid one, so only the message type can cause the refusal. The control
    // character case is built the same way.
    MailDraft badType = Gift(GOLD, 1);
    badType.msgType = 4;
    MailDraft control = Gift(GOLD, 1);
    control.title = "a\x01";
    // Each entry breaks one rule and keeps the others. "too much" is one above MAX_REWARD, the
    // smallest amount past the limit.
    const std::vector<Case> bad = {
        {"negative reward", Gift(DIAMOND, -50)},
        {"zero reward", Gift(GOLD, 0)},
        {"unknown currency", Gift(14, 5)},
        {"negative second reward", Gift(GOLD, 5, DIAMOND, -1)},
        {"second reward without currency", Gift(GOLD, 5, Mail::TOKEN_NONE, 3)},
        {"too much", Gift(DIAMOND, MailDraft::MAX_REWARD + 1)},
        {"message type", badType},
        {"control character", control},
    };
    for (const auto& c : bad) {
        EXPECT_FALSE(admin->SendMail(a, c.draft).ok) << c.what;
        EXPECT_FALSE(admin->SendMailToAll(c.draft).ok) << c.what;
    }
    EXPECT_FALSE(admin->SendMail("no-such-uid", Gift(GOLD, 1)).ok);
    // The refused sends, to one account and to all, must not have left a mail behind.
    EXPECT_TRUE(GetMsg(a)["msgs"].empty());

    const AdminOutcome all = admin->SendMailToAll(Gift(GOLD, 100));
    EXPECT_TRUE(all.ok);
    EXPECT_EQ(all.count, 2);
    EXPECT_EQ(Ids(a).size(), 1u);
    EXPECT_EQ(Ids(b).size(), 1u);
    // Sending to all gives each account a mail with an id of its own, so one player's take cannot
    // use up another's.
    EXPECT_NE(Ids(a)[0], Ids(b)[0]);
}

} // namespace
} // namespace backend::testing
