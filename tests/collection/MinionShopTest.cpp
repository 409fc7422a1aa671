// The minion shop: the rank gacha, the fill, purchases, the refresh price and
// the ticket with its recharge.
#include "DeckFixture.h"

#include <array>
#include <map>

#include "data/ShopRefreshPrice.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "shell/POPUP.h"
#include "shell/ZUValueChangeDetector.h"
#include "shell/ZUValueReciever.h"
#include "shell/screens/PopupCommon.h"
#include "shell/screens/PopupCommonDia.h"
#include "state/ZURelicSystem.h"

namespace collection_testing {
namespace {

// Two plain tests check the rank draw and the refresh price formula by themselves, and the rest
// drive the deck controller through the MinionShop fixture. Offered entries and the saved ticket
// state are placed in the local user first, because the deck takes them over when it is
// initialised. Each test then acts and compares tokens, shop list, popups and recharge time. Where
// the outcome depends on the backend, a reply is queued before the request and takes effect in
// Settle(). The recorder keeps the values sent for one key, newest last, so a test can look at the
// latest one.
class KeyRecorder : public ZUValueReciever {
public:
    std::vector<int> values;
    void Notify(int value) override { values.push_back(value); }
};

TEST(RankGacha, FrequenciesFollowTheWeightsOverManySeededDraws)
{
    // The fixed seed makes the counts repeatable, so a failure points to changed weights or a
    // changed drawing order, not to luck.
    engine::rng().Seed(20261227);
    ZURelicSystem gacha;
    gacha.Init();
    // A thousand times the weight sum of 112, so the expected counts are whole numbers: 50000 for
    // rank 0 down to 2000 for rank 4.
    constexpr int DRAWS = 112000;
    std::map<int, int> counts;
    for (int i = 0; i < DRAWS; ++i)
        ++counts[gacha.GetRankRandom()];
    const std::map<int, int> weights = {{0, 50}, {1, 30}, {2, 20}, {3, 10}, {4, 2}};
    // Catches a rank outside the table. It has to come before the loop, where counts[rank] would
    // insert a zero for a rank that was never drawn.
    ASSERT_EQ(counts.size(), weights.size());
    for (const auto& [rank, weight] : weights) {
        const double expected = DRAWS * weight / 112.0;
        // Five standard deviations of a binomial count.
        const double sigma = std::sqrt(expected * (1.0 - weight / 112.0));
        // For rank 4 the deviation is the root of 2000 * 110 / 112, about 44, so the count may be
        // off by about 222.
        EXPECT_NEAR(counts[rank], expected, 5 * sigma) << "rank " << rank;
    }
}

TEST(ShopRefreshPrice, FollowsTheRemainingWaitInTenDiaSteps)
{
    struct Case {
        double remaining;
        int price;
    };
    // The price is the share of the hour still to wait, in steps of ten, with a floor of 20.
    // Halves go to the even step: 1980 s is 5.5 steps and costs 60, while 1620 s is 4.5 steps and
    // costs 40. Plain rounding up would break the 1620 and 3060 cases.
    const Case cases[] = {{3600, 100}, {1800, 50}, {540, 20}, {180, 20}, {0, 20}, {2520, 70},
                          {1980, 60},  {1620, 40}, {3420, 100}, {3060, 80}, {720, 20}, {1080, 30}};
    for (const Case& c : cases)
        EXPECT_EQ(ShopRefreshPrice::FromRemaining(c.remaining), c.price) << c.remaining << " s";
    // Whole steps of 360 s need no rounding, so only the floor shows: n = 0 and n = 1 would give 0
    // and 10 but must cost 20.
    for (int n = 0; n <= 10; ++n)
        EXPECT_EQ(ShopRefreshPrice::FromRemaining(n * 360.0), std::max(20, 10 * n)) << n;
}

class MinionShop : public DeckFixture {
protected:
    // Borrowed pointer: the component belongs to the TicketKey object, so it must not be deleted
    // here.
    KeyRecorder* key1006 = nullptr;

    void SetUp() override
    {
        DeckFixture::SetUp();
        engine::GameObject& obj = engine::create_object("TicketKey");
        key1006 = &obj.add_component<KeyRecorder>();
        // Key 1006 carries the seconds left on the ticket recharge, and -1 once the recharge has
        // ended.
        ZUValueChangeDetector::Instance()->Regist(1006, key1006);
    }

    int Tickets() { return User().GetToken(TOKEN::MINION_TICKET).GetInt1000ForSecure(); }
    double Remaining() { return deck->GetUpgradeController()->GetRemainTime(static_cast<int>(TOKEN::MINION_TICKET)); }
    bool Recharging() { return deck->GetUpgradeController()->IsExist(static_cast<int>(TOKEN::MINION_TICKET)); }
    // Moves every clock on, then lets the recharge timer poll.
    void Wait(double seconds)
    {
        engine::clock().advance(seconds);
        H().advance(0.7);
    }
    // Call this before InitDeck(): the entries go into the user's loaded list, which the deck
    // reads at its start. Their order becomes the row order that BuyItem() counts by.
    void Offer(std::vector<ZUShopItem> entries)
    {
        for (const ZUShopItem& e : entries)
            User().AddLoadedShopMinionData(e);
    }
    int32_t Ranked(int rank)
    {
        return FindMinion([rank](const auto& r) { return r.Rank() == rank; });
    }
};

TEST_F(MinionShop, AFillGivesFiveMedalEntriesAndSometimesOneDiamondEntry)
{
    InitDeck();
    engine::rng().Seed(77);
    constexpr int FILLS = 3000;
    int withDia = 0;
    for (int i = 0; i < FILLS; ++i) {
        deck->ResetShopItemList();
        const auto& list = deck->GetShopList();
        // Must stop the test on failure, since the loop below indexes five entries without
        // checking again.
        ASSERT_TRUE(list.size() == 5 || list.size() == 6) << list.size();
        for (size_t k = 0; k < 5; ++k) {
            EXPECT_EQ(list[k]._type, TYPE_SHOP_ITEM::NORMAL);
            ASSERT_GE(list[k]._index, 0);
            ASSERT_LT(list[k]._index, Data().GetTotalMinionCount());
        }
        if (list.size() == 6) {
            ++withDia;
            // The diamond entry comes after the five medal entries, so its row is 5 whenever it
            // exists.
            EXPECT_EQ(list[5]._type, TYPE_SHOP_ITEM::SPEND_DIA);
            const int rank = Data().GetMinionInfo(list[5]._index).Rank();
            EXPECT_TRUE(rank == 4 || rank == 5) << rank;
        }
    }
    // One fill in five should have the diamond entry: 600 of 3000, with a deviation of about 22,
    // so roughly 491 to 709 passes.
    EXPECT_NEAR(withDia, FILLS / 5, 5 * std::sqrt(FILLS * 0.2 * 0.8));
}

TEST_F(MinionShop, AMedalPurchasePaysTheRankPriceAndTakesTheEntry)
{
    const int32_t kind = Ranked(2);
    ASSERT_GE(kind, 0);
    Offer({{kind, TYPE_SHOP_ITEM::NORMAL}, {kind, TYPE_SHOP_ITEM::SPEND_DIA}});
    InitDeck();
    User().AssignToken(TOKEN::MEDAL, ZUDouble(1500), false);

    deck->BuyItem(1); // the diamond entry is not for medals
    EXPECT_EQ(deck->GetShopList().size(), 2u);
    // Row 7 lies past the two entries and must be ignored. The medal check after it covers both
    // refused calls.
    deck->BuyItem(7);
    EXPECT_EQ(Medals(), 1500);

    deck->BuyItem(0);
    EXPECT_EQ(Medals(), 1500 - Defs::COST_MINION[2]);
    // Only the bought row goes. The diamond entry for the same minion stays, so removal must not
    // go by minion index alone.
    EXPECT_EQ(deck->GetShopList(), (std::vector<ZUShopItem>{{kind, TYPE_SHOP_ITEM::SPEND_DIA}}));
    ASSERT_EQ(deck->GetMainList().size(), 1u);
    EXPECT_EQ(deck->GetData(deck->GetMainList()[0])->_index, kind);
}

TEST_F(MinionShop, AMedalPurchaseWithoutMedalsOrRoomChangesNothing)
{
    const int32_t kind = Ranked(3);
    Offer({{kind, TYPE_SHOP_ITEM::NORMAL}});
    InitDeck();
    // One medal short of the price, the closest amount that must still be refused.
    User().AssignToken(TOKEN::MEDAL, ZUDouble(Defs::COST_MINION[3] - 1), false);
    deck->BuyItem(0);
    EXPECT_EQ(ShownMessage(POPUP::COMMON), static_cast<int>(PopupCommon::DESC::NOT_ENOUGH_MEDAL));
    // Closed so that the next message read from this popup comes from the second attempt.
    Popups().CloseLastPopup();

    for (int i = 0; i < deck->GetDeckCapacity() + deck->GetInvenCapacity(); ++i)
        deck->AddNewItem(kind);
    // Exactly the price, so the full deck and inventory are the only reason left for a refusal.
    User().AssignToken(TOKEN::MEDAL, ZUDouble(Defs::COST_MINION[3]), false);
    deck->BuyItem(0);
    EXPECT_EQ(ShownMessage(POPUP::COMMON), static_cast<int>(PopupCommon::DESC::NO_EMPTY_MINION_SLOT));
    EXPECT_EQ(Medals(), Defs::COST_MINION[3]);
    EXPECT_EQ(deck->GetShopList().size(), 1u);
}

TEST_F(MinionShop, ADiamondReplyTakesItsOwnEntryWhateverRowItNames)
{
    const int32_t a = Ranked(4);
    const int32_t b = Ranked(1);
    Offer({{b, TYPE_SHOP_ITEM::NORMAL}, {b, TYPE_SHOP_ITEM::NORMAL}, {a, TYPE_SHOP_ITEM::SPEND_DIA}});
    InitDeck();
    // The medal purchase moved the diamond entry from row 2 to row 1.
    User().AssignToken(TOKEN::MEDAL, ZUDouble(10000), false);
    deck->BuyItem(0);
    // Row 2 no longer exists after the medal purchase, so the entry has to be found by minion and
    // type.
    deck->ResponseBuyMinionDia(2, a);
    EXPECT_EQ(deck->GetShopList(), (std::vector<ZUShopItem>{{b, TYPE_SHOP_ITEM::NORMAL}}));
    EXPECT_EQ(deck->GetIdsFromIndex(a).size(), 1u);

    // No such entry any more: nothing removed, the paid minion still given.
    deck->ResponseBuyMinionDia(0, a);
    EXPECT_EQ(deck->GetShopList(), (std::vector<ZUShopItem>{{b, TYPE_SHOP_ITEM::NORMAL}}));
    EXPECT_EQ(deck->GetIdsFromIndex(a).size(), 2u);
}

TEST_F(MinionShop, ALocalTicketRefreshRechargesInAnHourAndStopsAtOne)
{
    User().AssignToken(TOKEN::MINION_TICKET, ZUDouble(1), false);
    InitDeck();
    // Without server sync the click is settled locally, so the checks below need no queued reply.
    ASSERT_FALSE(User().GetIsSynchServer());
    const auto before = deck->GetShopList();

    deck->ClickRefreshToken();
    EXPECT_EQ(Tickets(), 0);
    EXPECT_NEAR(Remaining(), 3600.0, 1.0);
    EXPECT_GE(deck->GetShopList().size(), 5u);

    Wait(1800);
    // Guards back(), which is undefined on an empty vector.
    ASSERT_FALSE(key1006->values.empty());
    EXPECT_NEAR(key1006->values.back(), 1800, 2);
    EXPECT_EQ(deck->GetRefreshPrice(), 50);

    // The device clock does not count; the game's steady clock does.
    engine::clock().jump_device_clock(7200);
    H().advance(0.7);
    EXPECT_EQ(Tickets(), 0);

    // Together with the first wait this makes 3601 s, just past the hour, so the ticket must have
    // arrived.
    Wait(1801);
    EXPECT_EQ(Tickets(), 1);
    EXPECT_EQ(key1006->values.back(), -1);
    EXPECT_FALSE(Recharging());
    // Two more hours must not add a ticket, because the recharge ended when the first one came.
    Wait(7200);
    EXPECT_EQ(Tickets(), 1);
}

TEST_F(MinionShop, ADiamondRefreshCostsTheWaitAndRestartsTheHour)
{
    // With 120 s left the share of the hour is a third of a step, which rounds to 0, so the floor
    // price of 20 applies and 500 diamonds become 480.
    User().SetLoadedTicketEndTime(TOKEN::MINION_TICKET, Formula::GetUnixTimeStampUTC() + 120);
    User().AssignToken(TOKEN::DIAMOND, ZUDouble(500), false);
    InitDeck();
    ASSERT_EQ(Tickets(), 0);
    H().advance(0.7);

    deck->ClickRefreshToken();
    ASSERT_TRUE(Shown(POPUP::COMMON_DIAMOND));
    EXPECT_EQ(ShownItemId(POPUP::COMMON_DIAMOND), 20u);
    EXPECT_EQ(ShownMessage(POPUP::COMMON_DIAMOND), static_cast<int>(PopupCommonDia::DESC::DO_REFRESH_SHOP));
    ASSERT_TRUE(Popups().FindShowedPopup(POPUP::COMMON_DIAMOND)->get<PopupCommonDia>()->_btnConfirm->click());
    EXPECT_EQ(User().GetToken(TOKEN::DIAMOND).GetInt1000ForSecure(), 480);
    EXPECT_NEAR(Remaining(), 3600.0, 1.0);
    EXPECT_FALSE(Shown(POPUP::COMMON_DIAMOND));
}

TEST_F(MinionShop, TheTicketAtStartFollowsTheSavedRechargeEnd)
{
    // Read once for all cases, although each case advances the harness by 0.7 s. The 2 s
    // tolerances have to cover that drift, so keep it in mind when adding cases.
    const double now = Formula::GetUnixTimeStampUTC();
    struct Case {
        const char* what;
        double savedEnd;
        int tickets;
        double remaining;
    };
    const Case cases[] = {
        {"closed for three hours", now - 3 * 3600.0, 1, 0.0},
        {"half an hour to go", now + 1800.0, 0, 1800.0},
        {"an end five hours ahead (clock moved)", now + 5 * 3600.0, 0, 3600.0},
    };
    for (const Case& c : cases) {
        // The same deck is initialised again for each case, so the ticket left by the case before
        // has to be cleared. In the first case the ticket can then come only from the expired
        // recharge. An end too far ahead is cut to one hour from the start.
        User().AssignToken(TOKEN::MINION_TICKET, ZUDouble(0), false);
        User().SetLoadedTicketEndTime(TOKEN::MINION_TICKET, c.savedEnd);
        deck->Init();
        H().advance(0.7);
        EXPECT_EQ(Tickets(), c.tickets) << c.what;
        EXPECT_NEAR(Remaining(), c.remaining, 2.0) << c.what;
        EXPECT_NEAR(deck->GetShopEndTime(), now + c.remaining, 2.0) << c.what;
    }
}

TEST_F(MinionShop, ARefusedTicketUseTakesTheServerStateWithoutARedraw)
{
    User().AssignToken(TOKEN::MINION_TICKET, ZUDouble(1), false);
    User().SetIsSynchServer();
    User().loaded_t_shop_m = 1;
    const int32_t kind = Ranked(0);
    Offer({{kind, TYPE_SHOP_ITEM::NORMAL}});
    InitDeck();

    // The reply gives no ticket count, yet the held ticket must go: the 1200 s still to wait mean
    // that the server has a recharge running.
    transport->QueueReply(R"({"method":"use_ticket_shop","result":222,"rtime_shop_m":1200})");
    deck->ClickRefreshToken();
    EXPECT_EQ(Tickets(), 1); // nothing before the reply
    Settle();
    EXPECT_EQ(Tickets(), 0);
    EXPECT_NEAR(Remaining(), 1200.0, 1.0);
    EXPECT_EQ(deck->GetShopList(), (std::vector<ZUShopItem>{{kind, TYPE_SHOP_ITEM::NORMAL}}));
    EXPECT_EQ(ShownMessage(POPUP::COMMON_STRICT), static_cast<int>(PopupCommon::DESC::SERVER_SYNC));
}

TEST_F(MinionShop, AShortPaymentForARedrawChangesNothing)
{
    User().SetIsSynchServer();
    User().AssignToken(TOKEN::DIAMOND, ZUDouble(100), false);
    const int32_t kind = Ranked(0);
    Offer({{kind, TYPE_SHOP_ITEM::NORMAL}});
    InitDeck();
    transport->QueueReply(
        R"({"method":"use_ticket_shop","result":777,"server_dia":10,"t_shop_m":0,"rtime_shop_m":3600})");
    deck->RequestRefreshToken(100);
    Settle();
    EXPECT_EQ(deck->GetShopList(), (std::vector<ZUShopItem>{{kind, TYPE_SHOP_ITEM::NORMAL}}));
    // The redraw is refused, but the local balance of 100 still gives way to the 10 that the
    // server reports.
    EXPECT_EQ(User().GetToken(TOKEN::DIAMOND).GetInt1000ForSecure(), 10);
}

TEST_F(MinionShop, AnAcceptedTicketUseRedrawsAndAHeldTicketHasNoRecharge)
{
    User().SetIsSynchServer();
    InitDeck();
    transport->QueueReply(R"({"method":"use_ticket_shop","result":1,"server_dia":0,"t_shop_m":0,"rtime_shop_m":3600})");
    deck->RequestRefreshToken(0);
    Settle();
    EXPECT_EQ(Tickets(), 0);
    EXPECT_NEAR(Remaining(), 3600.0, 1.0);
    EXPECT_GE(deck->GetShopList().size(), 5u);

    // A later check says a ticket is held: no recharge may add a second.
    transport->QueueReply(R"({"method":"userdata_confirm","result":1,"t_shop_m":1,"rtime_shop_m":0})");
    Api().CallUserDataConfirm();
    Settle();
    EXPECT_EQ(Tickets(), 1);
    EXPECT_FALSE(Recharging());
    // Longer than the hour set by the first reply, so a recharge left running would have added a
    // second ticket by now.
    Wait(4000);
    EXPECT_EQ(Tickets(), 1);
}

} // namespace
} // namespace collection_testing
