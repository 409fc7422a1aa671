// "full_dungeon_ticket": the server prices a full set of dungeon tickets from
// its own record of the account's ticket-cap purchases.
#include "BackendFixture.h"

#include "backend/Database.h"
#include "backend/ShopPurchases.h"
#include "backend/methods/FullDungeonTicketMethod.h"

namespace backend::testing {
namespace {

class FullDungeonTicketTest : public BackendFixture {
protected:
    // Every purchase also claims 100 unconfirmed dia, fully supported by "tj100", so an account
    // with 100 dia could afford 200 in total.
    json Buy(const std::string& uid, int64_t use) { return Start(DiaRequest("full_dungeon_ticket", uid, use, 0, 100, "d0:tj100")); }
};

TEST_F(FullDungeonTicketTest, PricesTwentyDiaPerTicketOfTheCap)
{
    // The cap is 1 + the purchases, at most 5 of them.
    const std::pair<int64_t, int64_t> cases[] = {{0, 20}, {1, 40}, {2, 60}, {5, 120}, {9, 120}, {-3, 20}};
    // The price is 20 * (1 + purchases), with purchases held between 0 and 5: 2 give 60, 9 count
    // as 5 and give 120, and -3 counts as 0 and gives 20.
    for (const auto& [buffs, price] : cases)
        EXPECT_EQ(FullDungeonTicketMethod::Price(buffs), price) << buffs;
}

TEST_F(FullDungeonTicketTest, AnAccountWithoutPurchasesPaysTwentyAndNoOtherPrice)
{
    const std::string uid = Register(); // 100 dia, +100 unconfirmed in each request
    // 60 would be right after two purchases, and the account could afford it, so the refusal is
    // about the price alone.
    const json refused = Buy(uid, 60);
    EXPECT_EQ(refused["error_code"], "wrong_price") << refused.dump();
    EXPECT_FALSE(refused.contains("full_dungeon_ticket"));

    const json reply = Buy(uid, 20);
    EXPECT_EQ(reply["method"], "full_dungeon_ticket");
    ASSERT_EQ(reply["result"], 1) << reply.dump();
    EXPECT_EQ(reply["full_dungeon_ticket"], true);
    // The refused request absorbed nothing. Had it taken its 100 unconfirmed dia, the count would
    // be 280 here and not 180.
    EXPECT_EQ(reply["server_dia"], 100 + 100 - 20);
}

TEST_F(FullDungeonTicketTest, TooFewDiaIs777WithoutTheGateKey)
{
    const std::string uid = Register();
    const json reply = Start(DiaRequest("full_dungeon_ticket", uid, 20, 0, 0, "d0"));
    ASSERT_EQ(reply["result"], 1) << "100 dia cover 20";
    // The first purchase left 80 dia, so four of these five succeed and bring the count to 0. The
    // fifth is already refused, as is the one checked below.
    for (int i = 0; i < 5; ++i)
        Start(DiaRequest("full_dungeon_ticket", uid, 20, 0, 0, "d0"));
    const json broke = Start(DiaRequest("full_dungeon_ticket", uid, 20, 0, 0, "d0"));
    EXPECT_EQ(broke["result"], 777);
    EXPECT_FALSE(broke.contains("full_dungeon_ticket"));
}

TEST(ShopPurchasesTest, CountsWhatWasRecordedPerAccountAndEntry)
{
    Database db(":memory:");
    // Rows are written directly, so only the lookup is tested. Account and entry must both match,
    // and a missing row counts as 0.
    db.Exec("INSERT INTO shop_purchases(uid, shop_index, count) VALUES ('a', 7, 2), ('b', 8, 4)");
    ShopPurchases purchases(db, 0);
    EXPECT_EQ(purchases.Count("a", 7), 2);
    EXPECT_EQ(purchases.Count("a", 8), 0);
    EXPECT_EQ(purchases.Count("b", 7), 0);
    EXPECT_EQ(purchases.Count("b", 8), 4);
}

} // namespace
} // namespace backend::testing
