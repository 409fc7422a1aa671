// "use_ticket_r", "buy_relic_dia" and "rev_relic": each at the server's own
// price, forged prices and replays refused without a gate key.
#include "BackendFixture.h"

#include "backend/AccountStore.h"
#include "backend/Database.h"
#include "backend/GameDataFile.h"
#include "backend/Transaction.h"

#include <filesystem>
#include <unistd.h>

namespace backend::testing {
namespace {

// The fixture's request builders, without its in-memory backend.
struct Requests : BackendFixture {
    using BackendFixture::DiaRequest;
    using BackendFixture::PHONE;
    using BackendFixture::StartFirst;
    using json = BackendFixture::json;
};

// The built data's relics: index = rank x 10 + gear; ranks 0..6 revolve.
class RelicShopRequests : public ::testing::Test {
protected:
    using json = nlohmann::json;
    static constexpr const char* PHONE = Requests::PHONE;

    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zu-relicshop-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    int64_t now = 1'700'000'000;
    std::unique_ptr<Backend> backend;
    ClientDevices devices;
    std::string uid;

    void SetUp() override
    {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        backend = std::make_unique<Backend>(BackendOptions{(dir / "b.db").string(), [this] { return now; }});
        const json reply = Start(Requests::StartFirst("100000", PHONE, now));
        ASSERT_EQ(reply["result"], 1);
        uid = reply["uid"];
    }
    void TearDown() override
    {
        backend.reset();
        std::filesystem::remove_all(dir);
    }

    json Start(const json& request) { return devices.Call(*backend, "zaff_start_new", request); }
    json Spend(const std::string& method, int64_t use, json keys = json::object())
    {
        json request = Requests::DiaRequest(method, uid, use, 0);
        for (const auto& [k, v] : keys.items())
            request[k] = v;
        return Start(request);
    }
    int64_t ServerDia() { return Start(Requests::StartFirst(uid, PHONE, now))["server_dia"]; }
    void SetDia(int64_t dia)
    {
        Database db((dir / "b.db").string());
        Transaction tx(db);
        AccountStore store(db);
        Account account = *store.Find(uid);
        account.serverDia = dia;
        store.UpdateDia(account);
        tx.Commit();
    }
};

TEST_F(RelicShopRequests, TheTicketIsSpentOnceAndAReplayIsRefusedWithTheServersTime)
{
    // A new account's ticket comes an hour after registration.
    json reply = Spend("use_ticket_r", 0);
    EXPECT_EQ(reply["method"], "use_ticket_shop");
    EXPECT_EQ(reply["result"], 222);
    EXPECT_EQ(reply["rtime_shop_r"], 3600);
    EXPECT_FALSE(reply.contains("t_shop_r"));

    now += 3600;
    reply = Spend("use_ticket_r", 0);
    ASSERT_EQ(reply["result"], 1) << reply.dump();
    EXPECT_EQ(reply["t_shop_r"], 0);
    EXPECT_EQ(reply["rtime_shop_r"], 3600);
    EXPECT_EQ(ServerDia(), 100);

    now += 10;
    const json replay = Spend("use_ticket_r", 0);
    EXPECT_EQ(replay["result"], 222);
    EXPECT_EQ(replay["rtime_shop_r"], 3590);
    EXPECT_FALSE(replay.contains("t_shop_r"));
}

TEST_F(RelicShopRequests, ADiaRefreshCostsTheServersTimeLeftAndNeverWhileATicketIsHeld)
{
    now += 1800; // 1800 s left: 50 dia
    for (int64_t forged : {1, -50, 100, 20, 19}) {
        const json reply = Spend("use_ticket_r", forged);
        EXPECT_NE(reply["result"], 1) << forged;
        EXPECT_FALSE(reply.contains("t_shop_r")) << forged;
    }
    EXPECT_EQ(ServerDia(), 100);
    json reply = Spend("use_ticket_r", 50);
    ASSERT_EQ(reply["result"], 1) << reply.dump();
    EXPECT_EQ(reply["t_shop_r"], 0);
    EXPECT_EQ(reply["rtime_shop_r"], 3600) << "the ticket's hour restarts";
    EXPECT_EQ(ServerDia(), 50);
    // The next one costs 100 now, which the account does not hold.
    reply = Spend("use_ticket_r", 100);
    EXPECT_EQ(reply["result"], 777);
    EXPECT_FALSE(reply.contains("t_shop_r"));

    // With the ticket back, only the ticket redraws.
    now += 3600;
    const json held = Spend("use_ticket_r", 20);
    EXPECT_NE(held["result"], 1);
    EXPECT_FALSE(held.contains("t_shop_r"));
    EXPECT_EQ(ServerDia(), 50);
    EXPECT_EQ(Spend("use_ticket_r", 0)["result"], 1);
}

TEST_F(RelicShopRequests, TheDiaEntryCostsFiveThousandForARelicOfRankFourOrFive)
{
    SetDia(12000);
    const struct {
        int64_t use;
        json keys;
        bool accepted;
    } cases[] = {
        {5000, {{"row", 10}, {"rindex", 40}}, true},
        {5000, {{"row", 3}, {"rindex", 55}}, true},
        {50, {{"row", 10}, {"rindex", 40}}, false},     // forged price
        {5000, {{"row", 10}, {"rindex", 0}}, false},    // a rank the dia entry never has
        {5000, {{"row", 10}, {"rindex", 80}}, false},   // no such relic
        {5000, {{"row", -1}, {"rindex", 40}}, false},
        {5000, {{"rindex", 40}}, false},
    };
    int64_t dia = 12000;
    for (const auto& c : cases) {
        const json reply = Spend("buy_relic_dia", c.use, c.keys);
        EXPECT_EQ(reply["method"], "buy_relic_dia");
        EXPECT_EQ(reply.contains("rindex"), c.accepted) << reply.dump();
        if (c.accepted) {
            dia -= 5000;
            EXPECT_EQ(reply["result"], 1);
            EXPECT_EQ(reply["rindex"], c.keys["rindex"]);
            EXPECT_EQ(reply["row"], c.keys["row"]);
        }
        EXPECT_EQ(ServerDia(), dia);
    }
    // A replay pays again, and without the dia it is 777 with no gate key.
    const json replay = Spend("buy_relic_dia", 5000, {{"row", 10}, {"rindex", 40}});
    EXPECT_EQ(replay["result"], 777);
    EXPECT_FALSE(replay.contains("rindex"));
    EXPECT_EQ(ServerDia(), 2000);
}

TEST_F(RelicShopRequests, ARevolutionCostsThePriceOfItsRelicsRank)
{
    SetDia(1000);
    const struct {
        int64_t use;
        int64_t index;
        bool accepted;
    } cases[] = {
        {50, 0, true},   {500, 30, true}, {0, 0, false},   {49, 0, false}, {50, 30, false},
        {4000, 70, false},  // the last rank evolves no further
        {50, 99, false}, {50, -1, false},
    };
    int64_t dia = 1000;
    for (const auto& c : cases) {
        const json reply = Spend("rev_relic", c.use, {{"rev_index", c.index}});
        EXPECT_EQ(reply["method"], "rev_relic");
        EXPECT_EQ(reply.contains("rev_index"), c.accepted) << c.use << " " << c.index << " " << reply.dump();
        if (c.accepted) {
            dia -= c.use;
            EXPECT_EQ(reply["rev_index"], c.index);
        }
        EXPECT_EQ(ServerDia(), dia);
    }
}

TEST(RelicShopWithoutData, RelicRequestsAreRefused)
{
    int64_t now = 1'700'000'000;
    Backend backend{{":memory:", [&] { return now; }, "/nonexistent/zudb"}};
    ClientDevices devices;
    using json = Requests::json;
    json first = devices.Call(backend, "zaff_start_new", Requests::StartFirst("100000", "p", now));
    json request = Requests::DiaRequest("rev_relic", first["uid"], 50, 0, 0, "d0", "p");
    request["rev_index"] = 0;
    const json reply = devices.Call(backend, "zaff_start_new", request);
    EXPECT_NE(reply["result"], 1);
    EXPECT_FALSE(reply.contains("rev_index"));
}

} // namespace
} // namespace backend::testing
