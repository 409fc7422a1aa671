/*
 * Exercises the server-side dia count at several levels: whole requests through the backend,
 * parsing of the trace text, survival across a restart, and the cost of one settlement. A request
 * names what it spends, what it grants and how many unconfirmed dia the client holds, with a trace
 * that must account for the latter. The server checks price and grant itself, absorbs unconfirmed
 * dia the trace supports, and then takes the price. Methods return their own key, such as "mid" or
 * "pre_save", only on success, so the tests look for its absence as well as for the error.
 */
#include "BackendFixture.h"

#include "backend/AccountStore.h"
#include "backend/Database.h"
#include "backend/DiaLedger.h"
#include "backend/DiaSettlement.h"
#include "backend/DiaTrace.h"
#include "backend/Transaction.h"

#include <filesystem>
#include <unistd.h>

namespace backend::testing {
namespace {

class DiaRequestsTest : public BackendFixture {
protected:
    // The server's count as a fresh "start_first" reports it.
    int64_t ServerDia(const std::string& uid) { return Start(StartFirst(uid, PHONE, now))["server_dia"]; }
    // The "mid" is above the signed 32-bit maximum of 2147483647, so a reply that echoes it intact
    // shows it was not narrowed on the way.
    json Withdraw(const std::string& uid, int64_t use, int64_t dum = 0, const std::string& trace = "d0")
    {
        json request = DiaRequest("withdraw_medal", uid, use, 0, dum, trace);
        request["mid"] = 4000000000u;
        return Start(request);
    }
};

TEST_F(DiaRequestsTest, SpendWithEnoughDiaAnswersTheNewCountAndTheGateKey)
{
    const std::string uid = Register(); // 100 dia
    const json reply = Withdraw(uid, 100);
    EXPECT_EQ(reply["method"], "withdraw_medal");
    EXPECT_EQ(reply["result"], 1);
    EXPECT_EQ(reply["server_dia"], 0);
    EXPECT_EQ(reply["mid"], 4000000000u);
    EXPECT_EQ(ServerDia(uid), 0);
}

TEST_F(DiaRequestsTest, SpendWithTooLittleDiaIs777WithoutGateKeyOrAbsorbing)
{
    const std::string uid = Register();
    ASSERT_EQ(Withdraw(uid, 100)["result"], 1); // now 0

    // 5 unconfirmed dia would not cover it either; they must not be absorbed.
    const json reply = Withdraw(uid, 100, 5, "d0:box4:box1");
    EXPECT_EQ(reply["result"], 777);
    EXPECT_EQ(reply["server_dia"], 0);
    EXPECT_FALSE(reply.contains("mid"));
    EXPECT_EQ(ServerDia(uid), 0);
}

TEST_F(DiaRequestsTest, UnconfirmedDiaCoveredByTheTraceMakeASpendAffordable)
{
    const std::string uid = Register();
    json slot = DiaRequest("release_magic_slot", uid, 10, 0);
    slot["magic_index"] = 3;
    // Nine purchases at 10 bring the count from 100 to 10. The same index is bought each time and
    // accepted, unlike relic slots, which are not sold twice.
    for (int i = 0; i < 9; ++i)
        ASSERT_EQ(Start(slot)["result"], 1);
    ASSERT_EQ(ServerDia(uid), 10);

    // The trace adds up to 66 + 4 + 20 = 90, exactly the unconfirmed amount, and 10 + 90 just
    // covers the price of 100.
    const json reply = Withdraw(uid, 100, 90, "d66:box4:box20");
    EXPECT_EQ(reply["result"], 1);
    EXPECT_EQ(reply["server_dia"], 0);
}

TEST_F(DiaRequestsTest, ForgedPricesAndGrantsAreRefusedAndChangeNothing)
{
    const std::string uid = Register();
    // The price must match exactly. Even overpaying by one is refused, and a negative price must
    // not turn a spend into a gain.
    for (int64_t forged : {-100, -1, 0, 99, 101}) {
        const json reply = Withdraw(uid, forged);
        EXPECT_EQ(reply["result"], 0) << forged;
        EXPECT_EQ(reply["error_code"], "wrong_price") << forged;
        EXPECT_FALSE(reply.contains("mid")) << forged;
    }
    // The price is right here; only the grant of 1000 is wrong, so the error names the grant.
    json grant = DiaRequest("withdraw_medal", uid, 100, 1000);
    grant["mid"] = 1;
    const json reply = Start(grant);
    EXPECT_EQ(reply["error_code"], "wrong_grant");
    EXPECT_FALSE(reply.contains("mid"));

    // If a negative spending were simply subtracted, it would credit 500 dia.
    const json selfGrant = Start(DiaRequest("pre_save", uid, -500, 0));
    EXPECT_EQ(selfGrant["result"], 0);
    EXPECT_FALSE(selfGrant.contains("pre_save"));
    EXPECT_EQ(ServerDia(uid), 100);
}

TEST_F(DiaRequestsTest, UnconfirmedDiaBeyondTheTraceOrCapAreNotAbsorbed)
{
    const std::string uid = Register();
    struct Case {
        int64_t dum;
        const char* trace;
        int64_t expected;
    };
    // The cases share one account, so `expected` is a running count: 100 + 24 = 124, then
    // unchanged until 30 more make 154. An amount above what the trace supports is dropped whole,
    // not cut down to the supported part.
    const Case cases[] = {
        {24, "d0:box4:box20", 124}, // covered
        {10, ":box4", 124},         // more than the trace shows
        {5, "d0:box5", 124},        // a box never grants 5
        {5, "d5;drop table", 124},  // not a trace
        {-50, "d0", 124},           // negative counts are not a spending
        {30, ":tj30", 154},         // offer wall
    };
    for (const auto& c : cases) {
        // An unsupported amount does not fail the request; it is merely left out of the count.
        const json reply = Start(DiaRequest("pre_save", uid, 0, 0, c.dum, c.trace));
        EXPECT_EQ(reply["result"], 1) << c.trace;
        EXPECT_EQ(reply["pre_save"], true) << c.trace;
        EXPECT_EQ(reply["server_dia"], c.expected) << c.trace;
    }

    // A day's absorption is capped; a new day starts a new allowance.
    const auto big = [&] { return Start(DiaRequest("pre_save", uid, 0, 0, 5000, "d5000"))["server_dia"]; };
    // The cap is 3000 a day and 24 + 30 = 54 are already used, so 2946 of the 5000 are absorbed:
    // 154 + 2946 = 3100. Unlike a trace mismatch, reaching the cap takes the part that still fits.
    EXPECT_EQ(big(), 154 + 3000 - 54);
    EXPECT_EQ(big(), 154 + 3000 - 54);
    now += 86400;
    // The new day allows another full 3000, giving 6100.
    EXPECT_EQ(big(), 154 + 3000 - 54 + 3000);
}

TEST_F(DiaRequestsTest, DiaRequestsChecksTheDeviceAndTheFields)
{
    const std::string uid = Register("device-a");
    // The account belongs to "device-a". A mismatch replaces the reply's method altogether, so it
    // is checked there and not in "result".
    const json other = Start(DiaRequest("pre_save", uid, 0, 0, 0, "d0", "device-b"));
    EXPECT_EQ(other["method"], "not_matching_did");

    json missing = DiaRequest("pre_save", uid, 0, 0, 0, "d0", "device-a");
    // A missing field is refused, not read as zero, and the reply still names the method.
    missing.erase("dum_dia");
    const json bad = Start(missing);
    EXPECT_EQ(bad["method"], "pre_save");
    EXPECT_EQ(bad["result"], 0);
    EXPECT_FALSE(bad.contains("pre_save"));

    json noIndex = DiaRequest("release_magic_slot", uid, 10, 0, 0, "d0", "device-a");
    // The index is present but out of range, and the final count shows that the price of 10 was
    // not taken.
    noIndex["magic_index"] = 10;
    EXPECT_EQ(Start(noIndex)["result"], 0);
    EXPECT_EQ(ServerDia(uid), 100);
}

TEST_F(DiaRequestsTest, RelicSlotPriceGrowsWithOpenSlotsAndOpenSlotsAreNotSoldAgain)
{
    const std::string uid = Register();
    auto buy = [&](int gear, int64_t price) {
        json request = DiaRequest("buy_relic_slot", uid, price, 0);
        request["equip_gear_index"] = gear;
        return Start(request);
    };
    // Four slots open at the start: the fifth costs 100.
    EXPECT_EQ(buy(1, 200)["error_code"], "wrong_price");
    const json bought = buy(1, 100);
    EXPECT_EQ(bought["result"], 1);
    EXPECT_EQ(bought["equip_gear_index"], 1);
    EXPECT_EQ(bought["server_dia"], 0);

    // 200 is the correct price for the next slot, so only the slot itself can be at fault. Slot 1
    // was just bought and slot 0 was open from the start. The account holds 0 dia, so an open slot
    // is reported ahead of the lack of dia.
    EXPECT_EQ(buy(1, 200)["error_code"], "slot_open");
    EXPECT_EQ(buy(0, 200)["error_code"], "slot_open");
    const json poor = buy(2, 200);
    EXPECT_EQ(poor["result"], 777);
    EXPECT_FALSE(poor.contains("equip_gear_index"));
}

TEST(DiaTraceTest, SupportedAmounts)
{
    EXPECT_EQ(DiaTrace::Supported(""), 0);
    EXPECT_EQ(DiaTrace::Supported("d0"), 0);
    // 7 + 1 + 20 + 300 = 328: the number after "d" and those of the tags are summed.
    EXPECT_EQ(DiaTrace::Supported("d7:box1:box20:tj300"), 328);
    // Left over after a reset of the count: the old tags stay in front.
    EXPECT_EQ(DiaTrace::Supported(":box2:box3"), 5);
    // Refused forms: no number after "d", a tag without a number, a zero amount, an unknown tag,
    // and a number that is too large.
    EXPECT_FALSE(DiaTrace::Supported("d"));
    EXPECT_FALSE(DiaTrace::Supported("d1:box"));
    EXPECT_FALSE(DiaTrace::Supported("d1:tj0"));
    EXPECT_FALSE(DiaTrace::Supported("d1:gift5"));
    EXPECT_FALSE(DiaTrace::Supported("d99999999999"));
}

TEST(DiaPersistenceTest, CountSurvivesARestartOfTheBackend)
{
    const auto path = std::filesystem::temp_directory_path() / ("zu-dia-" + std::to_string(::getpid()) + ".sqlite");
    std::filesystem::remove(path);
    std::string uid;
    std::string secret;
    {
        Backend be({path.string(), [] { return int64_t{1000}; }});
        // Registration is sent without a secret. The reply carries the one that later requests
        // must present, including those after the restart.
        const BackendReply registered =
            be.Serve("zaff_start_new", R"({"method":"start_first","utc":1000,"uid":"100000","did":"d1"})", {});
        uid = nlohmann::json::parse(registered.json)["uid"];
        secret = registered.accountSecret;
        ASSERT_FALSE(secret.empty());
        nlohmann::json spend = {{"method", "search_dungeon_dia"}, {"uid", uid}, {"did", "d1"}, {"pre_check", 1},
                                {"use_dia", 200}, {"add_dia", 0}, {"dia", 100}, {"dum_dia", 0}, {"dia_trace", "d0"}};
        // 200 dia are more than the 100 held, so this is refused and must leave nothing behind.
        // The same request object is then turned into an affordable purchase, 100 - 10 = 90.
        EXPECT_EQ(nlohmann::json::parse(be.Serve("zaff_start_new", spend.dump(), secret).json)["result"], 777);
        spend["method"] = "release_magic_slot";
        spend["use_dia"] = 10;
        spend["magic_index"] = 1;
        EXPECT_EQ(nlohmann::json::parse(be.Serve("zaff_start_new", spend.dump(), secret).json)["server_dia"], 90);
    }
    {
        // The first backend was destroyed with its scope, so the count can only come from the
        // file.
        Backend be({path.string(), [] { return int64_t{2000}; }});
        const nlohmann::json again = {{"method", "start_first"}, {"utc", 2000}, {"uid", uid}, {"did", "d1"}};
        const auto reply = nlohmann::json::parse(be.Serve("zaff_start_new", again.dump(), secret).json);
        // No "regist" key means the account was recognised and not created anew.
        EXPECT_FALSE(reply.contains("regist"));
        EXPECT_EQ(reply["server_dia"], 90);
    }
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(path.string() + suffix);
}

} // namespace
} // namespace backend::testing

namespace backend::testing {
namespace {

// The work of one settlement, in SQLite steps, for an account whose ledger
// already holds `history` rows of the same day.
uint64_t SettlementSteps(int history)
{
    constexpr int64_t NOW = 1'700'000'000;
    Database db(":memory:");
    Account account;
    account.uid = "u1";
    account.nickname = "nobody";
    account.did = "d1";
    account.serverDia = 100;
    AccountStore(db).Insert(account);
    {
        // One transaction around the seeding avoids a separate commit for each of up to 20,000
        // rows.
        Transaction tx(db);
        DiaLedger ledger(db);
        DiaLedgerRow row;
        row.uid = account.uid;
        row.method = "pre_save";
        // 20,000 rows that accept 1 dia each exceed the daily cap of 3000, yet the settlement
        // below still absorbs its full 10. The day's allowance is therefore not a sum over these
        // rows.
        row.dumDia = 10;
        row.acceptedDum = 1;
        row.diaTrace = "d10";
        for (int i = 0; i < history; ++i) {
            // Spreads the rows over the hour before NOW, which falls late enough in its UTC day to
            // keep them all on the same date.
            row.at = NOW - i % 3600;
            ledger.Write(row);
        }
        tx.Commit();
    }
    DiaFields fields;
    fields.dumDia = 10;
    fields.diaTrace = "d10";
    // Counting starts after the seeding, and the difference of two readings is returned, so only
    // the settlement is measured.
    db.CountSteps();
    const uint64_t before = db.StepsRun();
    const DiaOutcome outcome = DiaSettlement(db, NOW).Settle(account, "pre_save", fields, 0, 0);
    EXPECT_TRUE(outcome.Succeeded());
    EXPECT_EQ(outcome.acceptedDum, 10);
    return db.StepsRun() - before;
}

TEST(DiaSettlementCostTest, ASettlementCostsTheSameWhateverTheLedgerHolds)
{
    const uint64_t fresh = SettlementSteps(0);
    const uint64_t heavy = SettlementSteps(20'000);
    // Without this, a step counter that never ran would pass the comparison below as 0 <= 0.
    ASSERT_GT(fresh, 0u);
    // A scan of the day's rows would cost tens of thousands of steps more.
    EXPECT_LE(heavy, fresh + fresh / 4) << fresh << " vs " << heavy;
}

} // namespace
} // namespace backend::testing
