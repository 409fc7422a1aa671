/*
 * Checks that the store answers a purchase through its callback on a later frame, never inside the
 * call, and approves it only when the settings allow it.
 */
#include "ServiceFixture.h"

#include <set>
#include <vector>

#include "platform/AppStore.h"

namespace platform::testing {
namespace {

using AppStoreTest = ServiceFixture;

TEST_F(AppStoreTest, PurchasesAreRefusedUnlessTheSettingAllowsThem)
{
    AppStore store;
    std::vector<StoreReceipt> got;
    store.Purchase("shop_18", [&got](const StoreReceipt& r) { got.push_back(r); });
    EXPECT_TRUE(got.empty()) << "reported inside Purchase";
    Frame();
    ASSERT_EQ(got.size(), 1u);
    // A refusal is reported too, with an empty order id and no change to the approval count.
    EXPECT_FALSE(got[0].approved);
    EXPECT_TRUE(got[0].orderId.empty());
    EXPECT_EQ(store.Approved(), 0);

    store.SetSettings({true});
    store.Purchase("shop_18", [&got](const StoreReceipt& r) { got.push_back(r); });
    Frame();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_TRUE(got[1].approved);
    EXPECT_EQ(got[1].productId, "shop_18");
    EXPECT_FALSE(got[1].orderId.empty());
    EXPECT_EQ(store.Approved(), 1);
}

TEST_F(AppStoreTest, EveryApprovalHasItsOwnOrderId)
{
    AppStore store({true});
    std::set<std::string> ids;
    // All 50 purchases are pending together before one frame delivers them; a repeated id would
    // merge in the set and lower its size.
    for (int i = 0; i < 50; ++i)
        store.Purchase("shop_24", [&ids](const StoreReceipt& r) { ids.insert(r.orderId); });
    Frame();
    EXPECT_EQ(ids.size(), 50u);
}

} // namespace
} // namespace platform::testing
