// Purchases by cost type: rewarded videos, dia through the server with their
// confirm popup, rising prices, the app store, and honor for relic boxes.
#include "ShopFixture.h"

namespace shop_test {
namespace {

using ShopPurchaseFlowTest = ShopFixture;

// Runs entry 10 through four outcomes of the video. A video that fails or is not ready still
// grants the gold but brings up the NO_AD notice; a skipped one gives neither gold nor notice.
TEST_F(ShopPurchaseFlowTest, AdResultsDecideTheGrantAndTheNotice)
{
    InitNew();
    struct Case {
        platform::AdBehaviour ads;
        bool granted;
        bool noAdNotice;
    };
    const Case cases[] = {
        {{true, platform::AdResult::FINISHED, 0.5}, true, false},
        {{true, platform::AdResult::FAILED, 0.5}, true, true},
        {{true, platform::AdResult::SKIPPED, 0.5}, false, false},
        {{false, platform::AdResult::FINISHED, 0.5}, true, true},
    };
    // The purchase counter is not reset between the cases, so it is compared with a running total:
    // 1, 2, 2, 3.
    int counted = 0;
    for (const Case& c : cases) {
        // The first and last cases share the outcome FINISHED; adding 10 when no video is ready
        // tells them apart in a failure message.
        SCOPED_TRACE(static_cast<int>(c.ads.outcome) + (c.ads.ready ? 0 : 10));
        // Ends the gold timer that a granted entry 10 starts, so that each case begins without
        // one; the notice of the case before is closed for the same reason.
        shop().GetUpgradeController()->ForceClearAll();
        pm().ClosePopupIfAlive(POPUP::NO_AD);
        engine::app().service<platform::RewardedVideoAds>().SetBehaviour(c.ads);
        const double gold = Token(TOKEN::GOLD);
        shop().StartShop(10);
        h->advance(1.0);
        counted += c.granted ? 1 : 0;
        EXPECT_EQ(Bought(10), counted);
        EXPECT_DOUBLE_EQ(Token(TOKEN::GOLD) - gold, c.granted ? 3000.0 : 0.0);
        EXPECT_EQ(Shown(POPUP::NO_AD).first >= 0, c.noAdNotice);
    }
}

TEST_F(ShopPurchaseFlowTest, TheTnkCallbacksArriveByNameAndASkipGrantsNothing)
{
    InitNew();
    engine::GameObject* shopObject = h->find(kShopObject);
    // The handlers are reached by name through engine::send, so renaming a method breaks them
    // without a compile error. The argument tells whether the video was skipped: true grants
    // nothing, false delivers.
    engine::send(shopObject, "HandleTNKShowResult_PowerUp", engine::Value(true));
    EXPECT_FALSE(shop().IsPower10State());
    EXPECT_EQ(Bought(3), 0);
    engine::send(shopObject, "HandleTNKShowResult_PowerUp", engine::Value(false));
    EXPECT_TRUE(shop().IsPower10State());
    engine::send(shopObject, "HandleTNKShowResult_Speed2", engine::Value(false));
    EXPECT_TRUE(shop().IsSpeed2State());
    EXPECT_EQ(Bought(0), 1);
    EXPECT_EQ(Bought(3), 1);
}

TEST_F(ShopPurchaseFlowTest, ADiaEntryIsConfirmedPaidByTheServerAndDelivered)
{
    InitNew();
    shop().StartShop(4);
    // The popup's item is the price, 200 dia, and its argument the shop index.
    ASSERT_EQ(Shown(POPUP::ITEM_PURCHASE), (std::pair<int64_t, int64_t>{200, 4}));
    EXPECT_FALSE(shop().IsPower10State());
    // Queued before the click, because the click sends the request at once: it is looked up below
    // without a frame in between.
    transport->QueueReply(R"({"result":1,"method":"purchase_by_dia","server_dia":4800,"shop_index":4})");
    ASSERT_TRUE(h->click("IdleGameUI/Popups/Item Purchase/Panel/BtnBuy"));
    const std::vector<Json> sent = Sent("purchase_by_dia");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["use_dia"], 200);
    EXPECT_EQ(sent[0]["shop_index"], 4);
    // Nothing before the server's answer.
    EXPECT_FALSE(shop().IsPower10State());
    h->run_until([this] { return shop().IsPower10State(); });
    EXPECT_TRUE(shop().IsPower10State());
    EXPECT_EQ(Bought(4), 1);
    // The balance is the one the server reported, 5000 - 200 = 4800.
    EXPECT_DOUBLE_EQ(Token(TOKEN::DIAMOND), 4800.0);
    EXPECT_EQ(Shown(POPUP::ITEM_PURCHASE).first, -1);
}

TEST_F(ShopPurchaseFlowTest, ARefusedDiaPurchaseDeliversNothingAndKeepsThePopup)
{
    InitNew();
    shop().StartShop(1);
    transport->QueueReply(R"({"result":0,"method":"purchase_by_dia","server_dia":5000,"error_code":"wrong_price"})");
    ASSERT_TRUE(h->click("IdleGameUI/Popups/Item Purchase/Panel/BtnBuy"));
    h->advance(0.5);
    EXPECT_FALSE(shop().IsSpeed2State());
    EXPECT_EQ(Bought(1), 0);
    // The popup is still up with its price of 1000, so the player can try again or close it.
    EXPECT_EQ(Shown(POPUP::ITEM_PURCHASE).first, 1000);
}

TEST_F(ShopPurchaseFlowTest, AConfirmationShownWithoutAnActionBuysNothing)
{
    InitNew();
    // StartShop attaches the purchase to its popup, and closing the popup must drop it. The same
    // popup shown again by hand, with the same price and index, must not revive it.
    shop().StartShop(4);
    pm().ClosePopupIfAlive(POPUP::ITEM_PURCHASE);
    pm().Show(POPUP::ITEM_PURCHASE, 200, engine::Value(int32_t{4}));
    h->click("IdleGameUI/Popups/Item Purchase/Panel/BtnBuy");
    EXPECT_TRUE(Sent("purchase_by_dia").empty());
}

TEST_F(ShopPurchaseFlowTest, TooFewDiaShowTheNoticeInsteadOfTheConfirmation)
{
    InitNew();
    // One dia short of entry 1's price of 1000.
    user().AssignToken(TOKEN::DIAMOND, ZUDouble(999), false);
    shop().StartShop(1);
    EXPECT_EQ(Shown(POPUP::ITEM_PURCHASE).first, -1);
    EXPECT_EQ(Shown(POPUP::COMMON).second, static_cast<int>(PopupCommon::DESC::NOT_ENOUGH_DIA));
}

TEST_F(ShopPurchaseFlowTest, RisingPricesFollowTheCounterAndStopAtTheMaximum)
{
    InitNew();
    // The price comes from the number of purchases so far: after three, entry 6 costs 600.
    user().SetNumBuyShopItem(6, 3);
    shop().StartShop(6);
    EXPECT_EQ(Shown(POPUP::ITEM_PURCHASE), (std::pair<int64_t, int64_t>{600, 6}));
    transport->QueueReply(R"({"result":1,"method":"purchase_by_dia_desc","server_dia":4400,"shop_index":6})");
    ASSERT_TRUE(h->click("IdleGameUI/Popups/Item Purchase/Panel/BtnBuy"));
    // Entries with rising prices use a server method of their own, purchase_by_dia_desc, and the
    // request carries the price that the popup showed.
    EXPECT_EQ(Sent("purchase_by_dia_desc").back()["use_dia"], 600);
    h->run_until([this] { return Bought(6) == 4; });
    EXPECT_EQ(Bought(6), 4);
    // Entry 7 at its fifth purchase, then at its maximum: no popup, no request.
    user().SetNumBuyShopItem(7, 4);
    shop().StartShop(7);
    EXPECT_EQ(Shown(POPUP::ITEM_PURCHASE).first, 700);
    // Closed first, so that the -1 below proves that the second StartShop opened nothing.
    pm().ClosePopupIfAlive(POPUP::ITEM_PURCHASE);
    user().SetNumBuyShopItem(7, 5);
    shop().StartShop(7);
    EXPECT_EQ(Shown(POPUP::ITEM_PURCHASE).first, -1);
}

TEST_F(ShopPurchaseFlowTest, CashEntriesGoThroughTheStoreAndTheServer)
{
    InitNew();
    // The fixture allows store purchases by default; here they are switched off, which must end in
    // the notice with no request and no purchase counted.
    engine::app().service<platform::AppStore>().SetSettings({false});
    shop().StartShop(24);
    h->step();
    h->step();
    EXPECT_EQ(Shown(POPUP::COMMON).second, static_cast<int>(PopupCommon::DESC::NOT_ALLOW_SHOP_DURING_BETA));
    EXPECT_TRUE(Sent("purchase_by_cash").empty());
    EXPECT_EQ(Bought(24), 0);
    pm().ClosePopupIfAlive(POPUP::COMMON);

    engine::app().service<platform::AppStore>().SetSettings({true});
    transport->QueueReply(R"({"result":1,"method":"purchase_by_cash","server_dia":5200,"shop_index":24})");
    shop().StartShop(24);
    h->run_until([this] { return Bought(24) == 1; });
    const std::vector<Json> orders = Sent("purchase_by_cash");
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0]["shop_index"], 24);
    EXPECT_FALSE(orders[0].value("order_id", "").empty());
    // Paid with money, so no dia are charged; the store's order id goes to the server instead.
    EXPECT_EQ(orders[0]["use_dia"], 0);
    EXPECT_TRUE(shop().IsSpeed2State());
    // 5200 is the balance from the server's reply. The entry's own 200 dia are not added locally
    // but asked for in a separate add_dia request, looked up a frame later.
    EXPECT_DOUBLE_EQ(Token(TOKEN::DIAMOND), 5200.0);
    h->step();
    ASSERT_EQ(Sent("add_dia").size(), 1u);
    EXPECT_EQ(Sent("add_dia")[0]["add_dia"], 200);
}

TEST_F(ShopPurchaseFlowTest, HonorBoxesSpendOnlyForARelic)
{
    InitNew();
    // 100 honor is exactly the price of box 30 and too little for box 31, so one balance serves
    // both the refusal and the purchase.
    user().AssignToken(TOKEN::HONOR, ZUDouble(100), false);
    relics().isFullInven = true;
    shop().StartShop(30);
    EXPECT_EQ(Shown(POPUP::COMMON).second, static_cast<int>(PopupCommon::DESC::NO_EMPTY_RELIC_SLOT));
    pm().ClosePopupIfAlive(POPUP::COMMON);
    relics().isFullInven = false;
    shop().StartShop(31);
    EXPECT_EQ(Shown(POPUP::COMMON).second, static_cast<int>(PopupCommon::DESC::NOT_ENOUGH_HONOR));
    pm().ClosePopupIfAlive(POPUP::COMMON);

    // Exactly the price and a free slot: bought.
    shop().StartShop(30);
    ASSERT_EQ(Shown(POPUP::RANDOM_BOX_PURCHASE), (std::pair<int64_t, int64_t>{100, 30}));
    // The inventory filled while the popup was up: nothing given, nothing spent.
    relics().isFullInven = true;
    // The free slot is checked again at the confirmation, not only when the popup opens; otherwise
    // the honor would be spent with no room for the relic.
    ASSERT_TRUE(h->click("IdleGameUI/Popups/Gacha Purchase/Panel/BtnBuy"));
    EXPECT_DOUBLE_EQ(Token(TOKEN::HONOR), 100.0);
    EXPECT_EQ(Bought(30), 0);
    pm().ClosePopupIfAlive(POPUP::COMMON);
    relics().isFullInven = false;
    shop().StartShop(30);
    ASSERT_TRUE(h->click("IdleGameUI/Popups/Gacha Purchase/Panel/BtnBuy"));
    EXPECT_DOUBLE_EQ(Token(TOKEN::HONOR), 0.0);
    EXPECT_EQ(Bought(30), 1);
    // Counts over the whole test, so it also shows that the refused confirmation added no relic.
    EXPECT_EQ(relics().log.Calls().size(), 1u);
}

// Swaps the relic table through Tables(), which SetUp calls before the harness exists, so the game
// loads these relics from the start.
class ShopWithoutRelicsTest : public ShopFixture {
protected:
    zu_test::DataTables Tables() override
    {
        zu_test::DataTables d = zu_test::SmallTables();
        // Relics of rank 0 only.
        for (auto& relic : d.relics)
            relic = zu_test::MakeRelic(relic.Index(), 0);
        // Must be rebuilt after the relics change; the old set would still offer relics under
        // their former ranks.
        d.relicRankSet = zu_test::RankSetOf(d.relics);
        return d;
    }
};

// The delivery test shows box 34 drawing ranks 4 and 5, but here only rank 0 exists. The box must
// still give one relic and take its full price, 5000 honor.
TEST_F(ShopWithoutRelicsTest, ABoxOfAnEmptyRankGivesTheNearestRankInstead)
{
    InitNew();
    user().AssignToken(TOKEN::HONOR, ZUDouble(5000), false);
    shop().StartShop(34);
    ASSERT_TRUE(h->click("IdleGameUI/Popups/Gacha Purchase/Panel/BtnBuy"));
    ASSERT_EQ(relics().log.Calls().size(), 1u);
    EXPECT_DOUBLE_EQ(Token(TOKEN::HONOR), 0.0);
}

// A game without any relic. The relic list, the rank set and revRelics are emptied together, so
// that none of them still refers to a relic that is gone.
class ShopWithNoRelicTest : public ShopFixture {
protected:
    zu_test::DataTables Tables() override
    {
        zu_test::DataTables d = zu_test::SmallTables();
        d.relics.clear();
        d.relicRankSet.clear();
        d.revRelics.clear();
        return d;
    }
};

TEST_F(ShopWithNoRelicTest, NoBoxIsSoldAndNoHonorSpentWhenNoRelicExists)
{
    InitNew();
    user().AssignToken(TOKEN::HONOR, ZUDouble(1000), false);
    shop().StartShop(30);
    // With 1000 honor the price of 100 is no obstacle, so it is the lack of relics that keeps the
    // popup away.
    EXPECT_EQ(Shown(POPUP::RANDOM_BOX_PURCHASE).first, -1);
    // Even a confirmation that got through gives and takes nothing.
    shop().BuyByHonor(30);
    EXPECT_DOUBLE_EQ(Token(TOKEN::HONOR), 1000.0);
    EXPECT_EQ(Bought(30), 0);
    EXPECT_TRUE(relics().log.Calls().empty());
}

} // namespace
} // namespace shop_test
