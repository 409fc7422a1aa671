// The minion collection's dia requests, priced by the server from its own
// records and the game's data file: the right price, a forged one, a replay
// and the last capacity level.
#include "BackendFixture.h"

#include <functional>

#include "backend/GameDataFile.h"
#include "data/Defs.h"
#include "data/ShopRefreshPrice.h"

namespace backend::testing {
namespace {

// Tests here read minion ranks and counts from the game's data file instead of fixing them, so
// they hold when the data changes. Spend sends the request, Fund raises the balance when 100 dia
// are too few, and ServerDia reads back what the server holds.
class CollectionRequestsTest : public BackendFixture {
protected:
    GameDataFile data{GameDataFile::DefaultPath()};
    std::string uid;

    void SetUp() override
    {
        ASSERT_TRUE(data.IsLoaded());
        uid = Register(); // 100 dia
    }

    // Fields in extra are added last and replace fields of the same name. Claimed dia must also
    // show in the trace: a dum of 3000 gives d0:tj3000, while 0 leaves it at d0.
    json Spend(const std::string& method, int64_t use, const json& extra = json::object(), int64_t dum = 0)
    {
        json request = DiaRequest(method, uid, use, 0, dum, dum ? "d0:tj" + std::to_string(dum) : "d0");
        for (const auto& [key, value] : extra.items())
            request[key] = value;
        return Start(request);
    }
    int64_t ServerDia() { return Start(StartFirst(uid, PHONE, now))["server_dia"]; }
    // Unconfirmed dia the server accepts, a day's worth at a time.
    void Fund(int days)
    {
        for (int d = 0; d < days; ++d) {
            // The clock moves before each claim, so each 3000 falls on a day of its own. Tests
            // that call Fund therefore also start days after registration.
            now += 86400;
            ASSERT_EQ(Spend("pre_save", 0, json::object(), 3000)["result"], 1);
        }
    }
    // Returns the lowest index that matches, or -1 when no minion does, so callers have to check
    // the result before using it as an index.
    int32_t Minion(const std::function<bool(int32_t)>& pred)
    {
        for (int32_t i = 0; i < data.MinionCount(); ++i)
            if (pred(i))
                return i;
        return -1;
    }
};

TEST_F(CollectionRequestsTest, ATicketRefreshIsFreeOnlyWithTheServersTicket)
{
    // A new account recharges its first ticket for an hour.
    json reply = Spend("use_ticket_m", 0);
    EXPECT_EQ(reply["method"], "use_ticket_shop");
    EXPECT_EQ(reply["result"], 222);
    EXPECT_EQ(reply["rtime_shop_m"], 3600);
    EXPECT_FALSE(reply.contains("t_shop_m"));

    // Exactly 3600 s later the ticket is ready, so the end of the wait counts as waited out.
    now += 3600;
    reply = Spend("use_ticket_m", 0);
    ASSERT_EQ(reply["result"], 1) << reply.dump();
    EXPECT_EQ(reply["t_shop_m"], 0);
    EXPECT_EQ(reply["rtime_shop_m"], 3600);
    EXPECT_EQ(reply["server_dia"], 100);

    // The same request again: the ticket is spent.
    reply = Spend("use_ticket_m", 0);
    EXPECT_EQ(reply["result"], 222);
    EXPECT_EQ(reply["rtime_shop_m"], 3600);
}

TEST_F(CollectionRequestsTest, ADiamondRefreshCostsTheServersRemainingWait)
{
    // Half of the hour is left, which prices the refresh at 50. With one step of 10 allowed, 60
    // passes below while 20 and 70 are refused.
    now += 1800; // 50 dia
    for (int64_t forged : {-50LL, 10LL, 20LL, 70LL, 100LL}) {
        const json reply = Spend("use_ticket_m", forged);
        EXPECT_EQ(reply["result"], 0) << forged;
        EXPECT_FALSE(reply.contains("t_shop_m")) << forged;
    }
    EXPECT_EQ(ServerDia(), 100);

    // One 10-dia step of clock skew is allowed.
    json reply = Spend("use_ticket_m", 60);
    ASSERT_EQ(reply["result"], 1) << reply.dump();
    // The price sent is what is charged: 100 less 60, not less the 50 the server worked out.
    EXPECT_EQ(reply["server_dia"], 40);
    EXPECT_EQ(reply["rtime_shop_m"], 3600);

    // The hour restarted: a full price now, and too few dia is 777.
    reply = Spend("use_ticket_m", ShopRefreshPrice::FromRemaining(3600));
    EXPECT_EQ(reply["result"], 777);
    EXPECT_FALSE(reply.contains("t_shop_m"));

    // Holding a ticket, dia are refused.
    now += 3600;
    // The balance of 40 would cover these 20 dia, so the refusal comes from the ticket alone.
    reply = Spend("use_ticket_m", 20);
    EXPECT_EQ(reply["error_code"], "ticket_held");
    EXPECT_EQ(ServerDia(), 40);
}

TEST_F(CollectionRequestsTest, ARevolutionCostsTheRankPriceOfAKindThatEvolves)
{
    // Rank 0 is asked for because the price is taken from the first entry of COST_REVOLUTION.
    const int32_t kind = Minion([&](int32_t i) { return data.CanEvolve(i) && data.MinionRank(i) == 0; });
    const int32_t stuck = Minion([&](int32_t i) { return !data.CanEvolve(i); });
    ASSERT_GE(kind, 0);
    const int64_t price = Defs::COST_REVOLUTION[0];

    json reply = Spend("rev_minion", price - 1, {{"rev_index", kind}});
    EXPECT_EQ(reply["error_code"], "wrong_price");
    EXPECT_FALSE(reply.contains("rev_index"));
    // The data may hold no minion that cannot evolve, and then this case is left out.
    if (stuck >= 0) {
        reply = Spend("rev_minion", price, {{"rev_index", stuck}});
        EXPECT_EQ(reply["error_code"], "bad_request");
    }
    // One below the first index, one past the last, and a value that is not a number. The price is
    // right each time, so the index is what gets refused.
    for (const json& bad : {json(-1), json(data.MinionCount()), json("x")})
        EXPECT_EQ(Spend("rev_minion", price, {{"rev_index", bad}})["error_code"], "bad_request") << bad;
    EXPECT_EQ(ServerDia(), 100);

    reply = Spend("rev_minion", price, {{"rev_index", kind}});
    ASSERT_EQ(reply["result"], 1) << reply.dump();
    EXPECT_EQ(reply["rev_index"], kind);
    EXPECT_EQ(reply["server_dia"], 100 - price);
    // A replay is another revolution, charged again: here there is no more.
    reply = Spend("rev_minion", price, {{"rev_index", kind}});
    EXPECT_EQ(reply["result"], 777);
    EXPECT_FALSE(reply.contains("rev_index"));
}

TEST_F(CollectionRequestsTest, SlotLevelsArePricedFromTheServersOwnCountUpToTheLast)
{
    // Brings the balance to 3100, as the deck levels together cost more than the 100 dia of a new
    // account.
    Fund(1);
    // A forged price for the first deck level.
    json reply = Spend("buy_slot", 50, {{"slot", 0}});
    EXPECT_EQ(reply["error_code"], "wrong_price");
    EXPECT_FALSE(reply.contains("slot"));
    int64_t dia = ServerDia();
    for (int level = 0; level < Defs::MAX_LEVEL_MINION_DECK; ++level) {
        // The first level costs 100 and each later one 100 more. Sending 100 again after the first
        // purchase fails because the server now expects 200.
        const int64_t price = 100 * level + 100;
        reply = Spend("buy_slot", price, {{"slot", 0}});
        ASSERT_EQ(reply["result"], 1) << level << reply.dump();
        EXPECT_EQ(reply["slot"], 0);
        dia -= price;
        EXPECT_EQ(reply["server_dia"], dia);
        // The same request again is a level behind.
        reply = Spend("buy_slot", price, {{"slot", 0}});
        // Only the result is checked, because after the final purchase the refusal may be for the
        // last level and not for the price.
        EXPECT_EQ(reply["result"], 0) << level;
    }
    reply = Spend("buy_slot", 800, {{"slot", 0}});
    EXPECT_EQ(reply["error_code"], "last_level");
    EXPECT_FALSE(reply.contains("slot"));
    EXPECT_EQ(ServerDia(), dia);

    // The inventories count on their own.
    reply = Spend("buy_slot", 50, {{"slot", 1}});
    // The deck is at its last level by now, yet slot 1 still sells its first level at 50, so the
    // counts are separate.
    EXPECT_EQ(reply["result"], 1);
    EXPECT_EQ(Spend("buy_slot", 50, {{"slot", 2}})["result"], 1);
    EXPECT_EQ(Spend("buy_slot", 50, {{"slot", 3}})["error_code"], "bad_request");
}

TEST_F(CollectionRequestsTest, TheMinionInventoryStopsAtItsLastLevel)
{
    // Nine days give 27100 dia in all.
    Fund(9);
    // The price starts at 50, grows by 50 a level and stays at 1200 from level 23 on, since 50 *
    // 23 + 50 is 1200.
    for (int level = 0; level < Defs::MAX_LEVEL_MINION_INVEN; ++level)
        ASSERT_EQ(Spend("buy_slot", std::min(50 * level + 50, 1200), {{"slot", 1}})["result"], 1) << level;
    EXPECT_EQ(Spend("buy_slot", 1200, {{"slot", 1}})["error_code"], "last_level");
}

TEST_F(CollectionRequestsTest, ADiamondEntryCosts5000ForAMinionOfTheDiamondRanks)
{
    const int32_t offered = Minion([&](int32_t i) { return data.MinionRank(i) == 4; });
    const int32_t cheap = Minion([&](int32_t i) { return data.MinionRank(i) == 0; });
    ASSERT_GE(offered, 0);
    // Four days give 12100 dia, enough for the two purchases of 5000 below; three days would give
    // only 9100.
    Fund(4);
    const int64_t dia = ServerDia();
    EXPECT_EQ(Spend("buy_minion_dia", 500, {{"row", 5}, {"mindex", offered}})["error_code"], "wrong_price");
    // Price and index are both valid here, so the rank alone decides. The next request uses the
    // index just past the last minion, which is a malformed request and not a minion left out of
    // the offer.
    EXPECT_EQ(Spend("buy_minion_dia", 5000, {{"row", 5}, {"mindex", cheap}})["error_code"], "not_offered");
    EXPECT_EQ(Spend("buy_minion_dia", 5000, {{"row", 5}, {"mindex", data.MinionCount()}})["error_code"],
              "bad_request");
    EXPECT_EQ(ServerDia(), dia);

    json reply = Spend("buy_minion_dia", 5000, {{"row", 5}, {"mindex", offered}});
    ASSERT_EQ(reply["result"], 1) << reply.dump();
    EXPECT_EQ(reply["row"], 5);
    EXPECT_EQ(reply["mindex"], offered);
    EXPECT_EQ(reply["server_dia"], dia - 5000);
    // A replay is a second purchase at the same price.
    reply = Spend("buy_minion_dia", 5000, {{"row", 5}, {"mindex", offered}});
    ASSERT_EQ(reply["result"], 1);
    EXPECT_EQ(reply["server_dia"], dia - 10000);
}

TEST_F(CollectionRequestsTest, TheUserDataCheckGivesBothTicketStates)
{
    // The wait of 3600 s ended 400 s ago, and the remaining time is reported as 0, not as a
    // negative number.
    now += 4000;
    const json reply = Start({{"method", "userdata_confirm"}, {"uid", uid}});
    EXPECT_EQ(reply["result"], 1);
    EXPECT_EQ(reply["t_shop_m"], 1);
    EXPECT_EQ(reply["rtime_shop_m"], 0);
    EXPECT_EQ(reply["t_shop_r"], 1);
}

// A backend that cannot read the game's data prices nothing from it.
class CollectionRequestsWithoutData : public BackendFixture {
protected:
    // Start and Call go to the fixture's own backend, so tests of this one have to pass it to
    // devices.Call themselves.
    Backend bare{{":memory:", [this] { return now; }, "/nonexistent/db/zudb"}};
};

TEST_F(CollectionRequestsWithoutData, RequestsPricedFromTheDataAreRefused)
{
    // Registering needs nothing from the data file, so it works on this backend and gives the
    // later requests a real account.
    const json first = devices.Call(bare, "zaff_start_new", StartFirst(DEFAULT_ID, PHONE, now));
    const std::string uid = first.value("uid", "");
    ASSERT_FALSE(uid.empty());
    // The price is the right one for rank 0, so the missing data is what the refusal reports.
    json request = DiaRequest("rev_minion", uid, Defs::COST_REVOLUTION[0], 0);
    request["rev_index"] = 0;
    EXPECT_EQ(devices.Call(bare, "zaff_start_new", request)["error_code"], "no_data");
    request = DiaRequest("buy_minion_dia", uid, 5000, 0);
    request["row"] = 0;
    request["mindex"] = 0;
    EXPECT_EQ(devices.Call(bare, "zaff_start_new", request)["error_code"], "no_data");
}

} // namespace
} // namespace backend::testing
