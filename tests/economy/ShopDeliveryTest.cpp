// Product delivery of every catalogue entry, the lists and their one-time
// offers, and the grants that must not be lost.
#include "ShopFixture.h"

namespace shop_test {
namespace {

using ShopDeliveryTest = ShopFixture;

// The expected effect of one catalogue entry. The token fields are differences in the balance, not
// totals, and the two buff fields are seconds left on a timer that was empty before the delivery.
struct Delivery {
    int index;
    double gold;
    double medal;
    double honor;
    // The amount asked for in an add_dia request; 0 means that no request may be sent. The local
    // balance must not move in either case.
    int addDia;
    int speed2;
    int power10;
    // The argument expected in the deck link's AddMinion_Forcely call, or -1 for an entry without
    // a minion.
    int minion;
    bool relic;
    double tickets;
};

// With 10 gold a second from the quests; speed and power in seconds.
const Delivery kDeliveries[] = {
    {0, 0, 0, 0, 0, 1200, 0, -1, false, 0},       {1, 0, 0, 0, 0, 43200, 0, -1, false, 0},
    {2, 0, 0, 0, 0, 86400, 0, -1, false, 0},      {3, 0, 0, 0, 0, 0, 1800, -1, false, 0},
    {4, 0, 0, 0, 0, 0, 3600, -1, false, 0},       {5, 0, 0, 0, 0, 0, 86400, -1, false, 0},
    {6, 0, 0, 0, 0, 0, 0, -1, false, 0},          {7, 0, 0, 0, 0, 0, 0, -1, false, 1},
    {8, 0, 0, 0, 0, 0, 0, -1, false, 0},          {9, 0, 0, 0, 0, 0, 0, -1, false, 0},
    {10, 3000, 0, 0, 0, 0, 0, -1, false, 0},      {11, 60000, 0, 0, 0, 0, 0, -1, false, 0},
    {12, 0, 0, 0, 220, 0, 0, -1, false, 0},       {13, 0, 0, 0, 1100, 0, 0, -1, false, 0},
    {14, 0, 0, 0, 2200, 0, 0, -1, false, 0},      {15, 0, 0, 0, 5500, 0, 0, -1, false, 0},
    {16, 0, 0, 0, 11000, 0, 0, -1, false, 0},     {17, 0, 0, 0, 22000, 0, 0, -1, false, 0},
    {18, 0, 0, 0, 110, 0, 0, -1, false, 0},       {19, 0, 0, 0, 560, 0, 0, -1, false, 0},
    {20, 0, 0, 0, 1150, 0, 0, -1, false, 0},      {21, 0, 0, 0, 3050, 0, 0, -1, false, 0},
    {22, 0, 0, 0, 6500, 0, 0, -1, false, 0},      {23, 0, 0, 0, 13500, 0, 0, -1, false, 0},
    {24, 0, 0, 0, 200, 604800, 0, -1, false, 0},  {25, 0, 2000, 0, 300, 0, 0, -1, false, 0},
    {26, 0, 5000, 0, 1000, 0, 0, -1, false, 0},   {27, 0, 10000, 0, 3000, 0, 0, -1, false, 0},
    {28, 0, 0, 800, 800, 0, 0, -1, false, 0},     {29, 0, 0, 2500, 2400, 0, 0, -1, false, 0},
    {30, 0, 0, 0, 0, 0, 0, -1, true, 0},          {31, 0, 0, 0, 0, 0, 0, -1, true, 0},
    {32, 0, 0, 0, 0, 0, 0, -1, true, 0},          {33, 0, 0, 0, 0, 0, 0, -1, true, 0},
    {34, 0, 0, 0, 0, 0, 0, -1, true, 0},          {35, 0, 0, 4900, 4500, 0, 0, -1, false, 0},
    {36, 0, 0, 11000, 10000, 0, 0, -1, false, 0}, {37, 0, 1000000, 14000, 25000, 0, 0, -1, false, 0},
    {38, 0, 30000, 0, 3000, 0, 0, 112, false, 0}, {39, 0, 30000, 0, 3000, 0, 0, 116, false, 0},
    {40, 0, 30000, 0, 3000, 0, 0, 114, false, 0}, {41, 0, 30000, 0, 3000, 0, 0, 118, false, 0},
};

TEST_F(ShopDeliveryTest, EveryEntryDeliversItsProductsAndIsCounted)
{
    // Ties the table to the catalogue: an entry added there without a row here fails at once
    // instead of going untested.
    ASSERT_EQ(std::size(kDeliveries), static_cast<size_t>(ShopCatalogue::NUM_ENTRIES));
    InitNew();
    for (const Delivery& d : kDeliveries) {
        SCOPED_TRACE(d.index);
        ZUUpgradeController& timers = *shop().GetUpgradeController();
        // A buff bought while it runs adds the rest, so without this entry 1 would show 1200 +
        // 43200 = 44400 s instead of its own 43200.
        timers.ForceClearAll();
        relics().log.Clear();
        deck().log.Clear();
        dungeons().log.Clear();
        // The transport keeps the requests of all earlier entries, so only the growth of the list
        // tells what this entry sent.
        const size_t addDiaBefore = Sent("add_dia").size();
        const double gold = Token(TOKEN::GOLD), medal = Token(TOKEN::MEDAL), honor = Token(TOKEN::HONOR),
                     tickets = Token(TOKEN::DUNGEON_TICKET), dia = Token(TOKEN::DIAMOND);

        // Delivers directly, without price, popup or payment; those are covered by the purchase
        // flow tests.
        ASSERT_TRUE(shop().ProvideProducts(d.index));
        h->step();
        EXPECT_EQ(Bought(d.index), 1);
        EXPECT_DOUBLE_EQ(Token(TOKEN::GOLD) - gold, d.gold);
        EXPECT_DOUBLE_EQ(Token(TOKEN::MEDAL) - medal, d.medal);
        EXPECT_DOUBLE_EQ(Token(TOKEN::HONOR) - honor, d.honor);
        EXPECT_DOUBLE_EQ(Token(TOKEN::DUNGEON_TICKET) - tickets, d.tickets);
        // Dia arrive only through the server's confirmation.
        EXPECT_DOUBLE_EQ(Token(TOKEN::DIAMOND), dia);
        const std::vector<Json> grants = Sent("add_dia");
        if (d.addDia > 0) {
            ASSERT_EQ(grants.size(), addDiaBefore + 1);
            EXPECT_EQ(grants.back()["add_dia"], d.addDia);
        } else {
            EXPECT_EQ(grants.size(), addDiaBefore);
        }
        // Whole seconds left after the frame that polled.
        EXPECT_NEAR(shop().GetUpgradeRemainTime(ZUShopController::UPGRADE_INDEX_SPEED_UP), d.speed2, 1);
        EXPECT_NEAR(shop().GetUpgradeRemainTime(ZUShopController::UPGRADE_INDEX_POWER_UP), d.power10, 1);
        // Entry 10 is the one that also starts the gold timer, at 900 s; for the others it must
        // stay at 0.
        EXPECT_NEAR(shop().GetUpgradeRemainTime(ZUShopController::UPGRADE_INDEX_GET_GOLD), d.index == 10 ? 900 : 0, 1);
        // The recorder is searched by name and argument together: entry 38 must have logged
        // "AddMinion_Forcely 112" exactly once.
        EXPECT_EQ(deck().log.Count("AddMinion_Forcely " + std::to_string(d.minion)), d.minion >= 0 ? 1u : 0u);
        EXPECT_EQ(relics().log.Calls().size(), d.relic ? 1u : 0u);
        EXPECT_EQ(dungeons().log.Count("TouchTicket"), d.index == 7 ? 1u : 0u);
        // The queued grants are answered so the next entry starts idle.
        transport->QueueReply(R"({"result":1,"method":"add_dia"})");
        // Waits until the client is free again. A request still in flight would make the next
        // entry's grant queue behind it, and the count of sent requests would then be off.
        h->run_until([this] { return !ZULambdaAPI::Instance()->IsWaitingResponse(); });
    }
}

TEST_F(ShopDeliveryTest, BoxesDrawTheirRanksAndShowTheRelic)
{
    InitNew();
    // Box 1: 49 gives rank 0, 50 rank 1; box 5: 89 rank 4, 90 rank 5.
    struct Case {
        int index;
        int roll;
        int rank;
    };
    for (const Case& c : {Case{30, 49, 0}, Case{30, 50, 1}, Case{31, 69, 1}, Case{31, 70, 2}, Case{34, 89, 4},
                          Case{34, 90, 5}}) {
        // Emptied for each case, so that the one relic found below is the one this box gave.
        relics().appended.clear();
        // Fixes the next random integer and so must come before the delivery that draws it. Two
        // relics share each rank in the small tables, so the rank is checked and not the relic
        // itself.
        engine::rng().queue_int(c.roll);
        ASSERT_TRUE(shop().ProvideProducts(c.index));
        ASSERT_EQ(relics().appended.size(), 1u);
        const int relic = relics().appended[0];
        EXPECT_EQ(ZUDataManager::Instance().GetRelicInfo(relic).Rank(), c.rank) << c.index << " " << c.roll;
        // The popup carries the drawn relic as its item and the box's shop index as its argument.
        EXPECT_EQ(Shown(POPUP::FX_RANDOM_BOX), (std::pair<int64_t, int64_t>{relic, c.index}));
    }
}

TEST_F(ShopDeliveryTest, AnUnknownIndexGrantsCountsAndSavesNothing)
{
    InitNew();
    // The valid indices are 0 to 41: -1 lies just below them, 42 is the first one past the end and
    // 1000 is far out.
    for (int index : {-1, 42, 1000}) {
        EXPECT_FALSE(shop().ProvideProducts(index));
        shop().StartShop(index);
    }
    for (int i = 0; i < ShopCatalogue::NUM_ENTRIES; ++i)
        EXPECT_EQ(Bought(i), 0);
    // Covers both calls above: neither the direct delivery nor the start of a purchase may reach
    // the server.
    EXPECT_TRUE(transport->Requests().empty());
}

TEST_F(ShopDeliveryTest, OneTimeOffersStaySoldOutUntilTheListsAreRebuilt)
{
    InitNew();
    ASSERT_EQ(shop().GetList(SHOP_CATEGORY::RESOURCE).size(), 14u);
    ASSERT_TRUE(shop().ProvideProducts(12));
    // Still listed until the rebuild, which leaves it out.
    EXPECT_NE(shop().GetShopData(12), nullptr);
    shop().Reset1TimeBuyProducts();
    const auto& resources = shop().GetList(SHOP_CATEGORY::RESOURCE);
    EXPECT_EQ(resources.size(), 13u);
    EXPECT_EQ(shop().GetShopData(12), nullptr);
    // The list closes up over the missing entry, so a position in it is no stable key; entry 13
    // now stands at position 2.
    EXPECT_EQ(resources[2]._index, 13);
    // A limited entry that is not a one-time offer stays listed.
    ASSERT_TRUE(shop().ProvideProducts(37));
    shop().Reset1TimeBuyProducts();
    EXPECT_NE(shop().GetShopData(37), nullptr);
    // The league's reset of the counters brings the offers back.
    user().ResetProduct1TimeBuy();
    shop().Reset1TimeBuyProducts();
    // The rebuild reads the counters afresh, so with entry 12 back at zero purchases the list has
    // all 14 entries again.
    EXPECT_EQ(shop().GetList(SHOP_CATEGORY::RESOURCE).size(), 14u);
}

TEST_F(ShopDeliveryTest, AStartedGameBuildsTheListsWithoutBoughtOffers)
{
    // Set before InitNew, because Init builds the lists from these counters. Entry 12 is missing
    // from the resources, entry 25 from the packages.
    user().SetNumBuyShopItem(12, 1);
    user().SetNumBuyShopItem(25, 1);
    InitNew();
    EXPECT_EQ(shop().GetCategory(), SHOP_CATEGORY::ITEM);
    // The five sizes add up to 40: the 42 entries less the two that were bought.
    EXPECT_EQ(shop().GetList(SHOP_CATEGORY::ITEM).size(), 10u);
    EXPECT_EQ(shop().GetList(SHOP_CATEGORY::BUFF).size(), 4u);
    EXPECT_EQ(shop().GetList(SHOP_CATEGORY::RESOURCE).size(), 13u);
    EXPECT_EQ(shop().GetList(SHOP_CATEGORY::PACKAGE).size(), 8u);
    EXPECT_EQ(shop().GetList(SHOP_CATEGORY::RANDOM_BOX).size(), 5u);
    EXPECT_EQ(shop().GetList(SHOP_CATEGORY::BUFF)[0]._index, 38);
}

TEST_F(ShopDeliveryTest, ADiaGrantThatCannotBeSentWaitsAndIsSentLater)
{
    InitNew();
    ZULambdaAPI& api = *ZULambdaAPI::Instance();
    // One request in flight and the waiting queue full: the next grant is refused.
    for (int i = 0; i < 40; ++i)
        transport->QueueReply(R"({"result":1,"method":"add_dia"})");
    int filler = 0;
    // CallAddDia returns false once it can take no more, which ends the loop. The limit of 100
    // keeps the test from hanging if the queue never fills, and the assertion below then reports
    // it.
    while (api.CallAddDia(1) && filler < 100)
        ++filler;
    ASSERT_LT(filler, 100);
    ASSERT_TRUE(shop().ProvideProducts(18));
    // The refused grant is held by the shop controller, while the purchase itself already counts
    // as made.
    EXPECT_EQ(shop().PendingRequests(), 1u);
    EXPECT_EQ(Bought(18), 1);
    // Once the queue drains the grant goes out, once.
    h->advance(3.0);
    // Both conditions are needed: between two requests nothing may be in flight although some
    // still wait in the queue.
    h->run_until([&] { return !api.IsWaitingResponse() && api.QueuedCount() == 0; }, 600);
    EXPECT_EQ(shop().PendingRequests(), 0u);
    size_t sent = 0;
    // The fillers ask for 1 dia each, so the amount of 110 singles out entry 18's grant. Exactly
    // one match shows that it was neither lost nor sent twice.
    for (const Json& r : Sent("add_dia"))
        sent += r["add_dia"] == 110 ? 1 : 0;
    EXPECT_EQ(sent, 1u);
}

} // namespace
} // namespace shop_test
