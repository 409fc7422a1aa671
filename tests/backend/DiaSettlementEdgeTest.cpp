// The affordability line of a dia settlement: a price of exactly what the
// account can cover passes, one dia more is refused and changes nothing.
#include "backend/AccountStore.h"
#include "backend/Database.h"
#include "backend/DiaSettlement.h"

#include <gtest/gtest.h>

namespace backend::testing {
namespace {

constexpr int64_t NOW = 1'700'000'000;

// One settlement and its outcome. `dum` is the unconfirmed amount the client claims and `trace`
// its proof; `after` is the count expected in the end, which equals `holdings` when the spend is
// refused.
struct EdgeCase {
    const char* what;
    int64_t holdings;
    int64_t dum;
    const char* trace;
    int64_t grant;
    int64_t price;
    int result;
    int64_t after;
};

TEST(DiaSettlementEdge, PriceOneAboveWhatTheAccountCoversIsRefused)
{
    // Cases come in pairs around the limit of holdings + grant + unconfirmed. For 40 held and 10
    // granted, 50 passes and 51 is refused; the count then stays at 40, so the grant is withheld
    // too. In the last case the trace supports 90 but only 89 are claimed, and 10 + 89 = 99 misses
    // the price by one.
    const EdgeCase cases[] = {
        {"exactly the holdings", 99, 0, "d0", 0, 99, DiaSettlement::RESULT_OK, 0},
        {"one above the holdings", 99, 0, "d0", 0, 100, DiaSettlement::RESULT_NOT_ENOUGH_DIA, 99},
        {"nothing held, price 1", 0, 0, "d0", 0, 1, DiaSettlement::RESULT_NOT_ENOUGH_DIA, 0},
        {"holdings and grant", 40, 0, "d0", 10, 50, DiaSettlement::RESULT_OK, 0},
        {"one above holdings and grant", 40, 0, "d0", 10, 51, DiaSettlement::RESULT_NOT_ENOUGH_DIA, 40},
        {"holdings and unconfirmed", 10, 90, "d66:box4:box20", 0, 100, DiaSettlement::RESULT_OK, 0},
        {"one above holdings and unconfirmed", 10, 89, "d66:box4:box20", 0, 100,
         DiaSettlement::RESULT_NOT_ENOUGH_DIA, 10},
    };
    for (const auto& c : cases) {
        // A new in-memory database per case, so the same uid can be inserted again and no earlier
        // settlement affects the result.
        Database db(":memory:");
        Account account;
        account.uid = "100001";
        account.did = "device-a";
        account.serverDia = c.holdings;
        AccountStore(db).Insert(account);

        DiaFields fields;
        fields.did = account.did;
        fields.preCheck = 1;
        fields.useDia = c.price;
        fields.addDia = c.grant;
        fields.dumDia = c.dum;
        fields.diaTrace = c.trace;
        // The server's price and grant equal the request's fields, which leaves affordability as
        // the only reason to refuse.
        const DiaOutcome out = DiaSettlement(db, NOW).Settle(account, "withdraw_medal", fields, c.price, c.grant);

        EXPECT_EQ(out.result, c.result) << c.what;
        EXPECT_EQ(out.serverDia, c.after) << c.what;
        EXPECT_EQ(account.serverDia, c.after) << c.what;
        // The count is checked in the outcome, in the caller's account object and in the stored
        // row, since these could drift apart.
        const auto stored = AccountStore(db).Find(account.uid);
        ASSERT_TRUE(stored) << c.what;
        EXPECT_EQ(stored->serverDia, c.after) << c.what;
        if (c.result != DiaSettlement::RESULT_OK) {
            EXPECT_EQ(out.acceptedDum, 0) << c.what << ": a refused spend absorbs nothing";
        }
    }
}

} // namespace
} // namespace backend::testing
