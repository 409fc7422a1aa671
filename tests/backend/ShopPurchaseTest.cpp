// The shop's purchases at the backend: prices from the shared catalogue and
// the account's own counts, store orders credited once and only while the
// backend accepts them, and product dia confirmed only against their credit.
#include "BackendFixture.h"

#include "data/ShopCatalogue.h"

namespace backend::testing {
namespace {

// Works with two backends that share the inherited clock and devices: the inherited one, which
// answers cash orders with "store_closed", and `store`, which accepts them. An account is used
// only on the backend that registered it, so the helpers ending in OnStore must not be mixed with
// Start and Register for one uid.
class ShopPurchaseTest : public BackendFixture {
protected:
    // A backend that accepts store purchases, as the tests' store approves them.
    Backend store{StoreOptions()};

    // Runs while `store` is being constructed, so it may use inherited members but none declared
    // after `store`. The clock is captured through `this`, and a test that changes `now` therefore
    // moves this backend's time too.
    BackendOptions StoreOptions()
    {
        BackendOptions options;
        options.now = [this] { return now; };
        options.acceptStorePurchases = true;
        return options;
    }

    json OnStore(const json& request) { return devices.Call(store, "zaff_start_new", request); }

    std::string RegisterOnStore()
    {
        const json reply = OnStore(StartFirst(DEFAULT_ID, PHONE, now));
        // EXPECT and not ASSERT, since ASSERT returns without a value and cannot stand in a
        // function that returns one. After a failure the uid may be empty and the test goes on.
        EXPECT_EQ(reply["result"], 1);
        return reply.value("uid", "");
    }

    // `use` is the price the client claims. The server compares it with its own price, so a test
    // forges a price by passing another number.
    static json Purchase(const std::string& method, const std::string& uid, int shopIndex, int64_t use)
    {
        json request = DiaRequest(method, uid, use, 0);
        request["shop_index"] = shopIndex;
        return request;
    }

    static json Cash(const std::string& uid, int shopIndex, const std::string& orderId)
    {
        // Both amounts are zero because a cash order may not move dia itself; the server takes the
        // credit from the entry.
        json request = DiaRequest("purchase_by_cash", uid, 0, 0);
        request["shop_index"] = shopIndex;
        request["order_id"] = orderId;
        return request;
    }

    int64_t DiaOnStore(const std::string& uid) { return OnStore(StartFirst(uid, PHONE, now))["server_dia"]; }

    // A new player on the accepting backend with 100 + 13500 dia.
    std::string RichPlayer()
    {
        const std::string uid = RegisterOnStore();
        // The order id is fixed, so a second rich player in one test would send the same order
        // again.
        EXPECT_EQ(OnStore(Cash(uid, 23, "order-rich"))["result"], 1);
        return uid;
    }
};

TEST_F(ShopPurchaseTest, EachDiaEntryCostsItsCataloguePrice)
{
    const std::string uid = RichPlayer();
    int64_t dia = DiaOnStore(uid);
    ASSERT_EQ(dia, 13600);
    // Walks the shared catalogue and keeps its own running balance, so a wrong charge is reported
    // at the entry that caused it.
    for (const ShopCatalogueRow& row : ShopCatalogue::Rows()) {
        if (row.costType != SHOP_COST_TYPE::DIA)
            continue;
        const json reply = OnStore(Purchase("purchase_by_dia", uid, row.index, row.cost));
        EXPECT_EQ(reply["method"], "purchase_by_dia") << row.index;
        EXPECT_EQ(reply["result"], 1) << row.index;
        EXPECT_EQ(reply["shop_index"], row.index) << row.index;
        dia -= row.cost;
        EXPECT_EQ(reply["server_dia"], dia) << row.index;
    }
    // Ties the catalogue to known prices, leaving 12300. It also fails if the loop found no dia
    // entries, since `dia` would still be 13600.
    EXPECT_EQ(dia, 13600 - 1000 - 200 - 100);
}

TEST_F(ShopPurchaseTest, RisingPricesFollowTheServersOwnCountUpToTheMaximum)
{
    const std::string uid = RichPlayer();
    // Entry 7: five purchases of 300, 400, 500, 600, 700.
    int64_t spent = 0;
    for (int n = 0; n < 5; ++n) {
        const int64_t price = 300 + 100 * n;
        const json reply = OnStore(Purchase("purchase_by_dia_desc", uid, 7, price));
        // Stops at the first failure, because each later price is right only if the purchase
        // before it was counted.
        ASSERT_EQ(reply["result"], 1) << n;
        EXPECT_EQ(reply["shop_index"], 7);
        spent += price;
    }
    // 800 is what the pattern would give next, so the refusal comes from the maximum of five and
    // not from a wrong price.
    const json sixth = OnStore(Purchase("purchase_by_dia_desc", uid, 7, 800));
    EXPECT_EQ(sixth["result"], 0);
    EXPECT_EQ(sixth["error_code"], "sold_out");
    EXPECT_FALSE(sixth.contains("shop_index"));
    // 300 + 400 + 500 + 600 + 700 = 2500, so 11100 is left and the sixth request took nothing.
    EXPECT_EQ(DiaOnStore(uid), 13600 - spent);
    // The count is the entry's own: entry 6 still starts at 300.
    EXPECT_EQ(OnStore(Purchase("purchase_by_dia_desc", uid, 6, 300))["result"], 1);
}

TEST_F(ShopPurchaseTest, ForgedPricesAndWrongEntriesAreRefusedAndTakeNothing)
{
    const std::string uid = RichPlayer();
    struct Case {
        const char* method;
        int shopIndex;
        int64_t use;
        const char* error;
    };
    // "wrong_price" means the entry fits the method but the amount does not: 400 for entry 6 is
    // its second price, sent before any purchase. "bad_request" means the entry does not belong to
    // the method, even at a fitting price: entry 6 does start at 300, but not through
    // "purchase_by_dia".
    const Case cases[] = {
        {"purchase_by_dia", 1, 1, "wrong_price"},       {"purchase_by_dia", 1, 0, "wrong_price"},
        {"purchase_by_dia", 4, 1000, "wrong_price"},    {"purchase_by_dia_desc", 6, 100, "wrong_price"},
        {"purchase_by_dia_desc", 6, 400, "wrong_price"}, {"purchase_by_dia", 6, 300, "bad_request"},
        {"purchase_by_dia_desc", 1, 1000, "bad_request"}, {"purchase_by_dia", 23, 0, "bad_request"},
        {"purchase_by_dia", 42, 100, "bad_request"},     {"purchase_by_dia", -1, 100, "bad_request"},
    };
    for (const Case& c : cases) {
        const json reply = OnStore(Purchase(c.method, uid, c.shopIndex, c.use));
        EXPECT_EQ(reply["result"], 0) << c.method << " " << c.shopIndex;
        EXPECT_EQ(reply["error_code"], c.error) << c.method << " " << c.shopIndex;
        EXPECT_FALSE(reply.contains("shop_index"));
    }
    // One check after the ten refusals: the player could afford each amount, so a single charge of
    // more than zero would show here.
    EXPECT_EQ(DiaOnStore(uid), 13600);
}

TEST_F(ShopPurchaseTest, AReplayedRisingPurchaseIsRefusedOnceTheCountMoved)
{
    const std::string uid = RichPlayer();
    const json request = Purchase("purchase_by_dia_desc", uid, 9, 300);
    EXPECT_EQ(OnStore(request)["result"], 1);
    // The first purchase raised the price of entry 9 to 400, so the same 300 no longer fits. The
    // count alone stops the replay; these requests carry no order id.
    const json replay = OnStore(request);
    EXPECT_EQ(replay["result"], 0);
    EXPECT_EQ(replay["error_code"], "wrong_price");
    EXPECT_EQ(DiaOnStore(uid), 13600 - 300);
}

TEST_F(ShopPurchaseTest, TooFewDiaIs777WithoutTheGateKeyAndUncounted)
{
    const std::string uid = Register(); // 100 dia
    // The price is right but the account holds 100 dia, so this is the answer 777 for too few dia
    // and not a refusal with result 0.
    const json reply = Start(Purchase("purchase_by_dia_desc", uid, 8, 300));
    EXPECT_EQ(reply["result"], 777);
    EXPECT_FALSE(reply.contains("shop_index"));
    // Costs the whole 100, so it succeeds only if the refused purchase took nothing.
    EXPECT_EQ(Start(Purchase("purchase_by_dia", uid, 11, 100))["result"], 1);
    // Still the first price: the refused purchase was not counted.
    EXPECT_EQ(Start(Purchase("purchase_by_dia_desc", uid, 8, 300))["result"], 777);
}

TEST_F(ShopPurchaseTest, StoreOrdersAreCreditedOnlyWhenAcceptedAndOnce)
{
    // The default backend has no store behind it.
    const std::string plain = Register();
    // The order is well formed, so the refusal is due to the backend's options alone.
    const json closed = Start(Cash(plain, 18, "order-1"));
    EXPECT_EQ(closed["result"], 0);
    EXPECT_EQ(closed["error_code"], "store_closed");

    const std::string uid = RegisterOnStore();
    const json bought = OnStore(Cash(uid, 24, "order-2"));
    EXPECT_EQ(bought["result"], 1);
    EXPECT_EQ(bought["shop_index"], 24);
    // The starting 100 plus 200 credited for entry 24; the request itself named no amount.
    EXPECT_EQ(bought["server_dia"], 300);
    const json replay = OnStore(Cash(uid, 24, "order-2"));
    EXPECT_EQ(replay["error_code"], "replayed_order");
    // Entries not sold for cash, and requests that would move dia, are refused.
    EXPECT_EQ(OnStore(Cash(uid, 1, "order-3"))["error_code"], "bad_request");
    // Each refused order has a new id or an empty one, so none of them can fail merely as a
    // replay.
    json paying = Cash(uid, 18, "order-4");
    paying["add_dia"] = 110;
    EXPECT_EQ(OnStore(paying)["error_code"], "bad_request");
    EXPECT_EQ(OnStore(Cash(uid, 18, ""))["error_code"], "bad_request");
    // Still the balance after "order-2": neither the replay nor the refused orders added anything.
    EXPECT_EQ(DiaOnStore(uid), 300);
}

TEST_F(ShopPurchaseTest, AddDiaConfirmsAProductCreditOnceAndNothingWithout)
{
    const std::string uid = RegisterOnStore();
    ASSERT_EQ(OnStore(Cash(uid, 12, "order-5"))["result"], 1); // 220 dia, in the count already
    // Without a matching credit: refused, nothing added.
    const json forged = OnStore(DiaRequest("add_dia", uid, 0, 221));
    EXPECT_EQ(forged["result"], 0);
    EXPECT_FALSE(forged.contains("add_dia"));
    const json confirmed = OnStore(DiaRequest("add_dia", uid, 0, 220));
    EXPECT_EQ(confirmed["result"], 1);
    EXPECT_EQ(confirmed["add_dia"], 220);
    // 100 + 220: the order already added the dia, so confirming reports them without adding them a
    // second time.
    EXPECT_EQ(confirmed["server_dia"], 320);
    // The first confirmation used the credit up, so the same request now finds none.
    const json replay = OnStore(DiaRequest("add_dia", uid, 0, 220));
    EXPECT_FALSE(replay.contains("add_dia"));
    EXPECT_EQ(DiaOnStore(uid), 320);
    // A player who bought nothing has no credit to confirm.
    const std::string other = Register();
    EXPECT_FALSE(Start(DiaRequest("add_dia", other, 0, 220)).contains("add_dia"));
}

} // namespace
} // namespace backend::testing
