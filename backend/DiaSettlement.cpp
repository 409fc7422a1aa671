/*
 * Decides a dia request in steps: the declared price and grant must match the server's, then the
 * unconfirmed dia are limited, then the balance must cover the price. Only success changes the
 * account, yet each outcome ends in a ledger row.
 */
#include "backend/DiaSettlement.h"

#include "backend/AccountStore.h"
#include "backend/DiaLedger.h"
#include "backend/DiaTrace.h"

#include <algorithm>

namespace backend {

bool DiaOutcome::Succeeded() const { return result == DiaSettlement::RESULT_OK; }

int64_t DiaSettlement::Today() const { return m_now / DAY_SECONDS; }

// A total stored on another day counts as 0, which resets the cap without a separate job.
int64_t DiaSettlement::AcceptedToday(const Account& account) const
{
    return account.dumDay == Today() ? account.dumDayTotal : 0;
}

int64_t DiaSettlement::AcceptableDum(const Account& account, const DiaFields& fields)
{
    if (fields.dumDia <= 0)
        return 0;
    const auto supported = DiaTrace::Supported(fields.diaTrace);
    if (!supported || fields.dumDia > *supported)
        return 0;
    // The trace check is all or nothing, but the cap trims: with 2900 accepted today, a supported
    // 250 gives 100. The early return for non-positive counts keeps the clamp's bounds in order.
    return std::clamp<int64_t>(MAX_DUM_PER_DAY - AcceptedToday(account), 0, fields.dumDia);
}

DiaOutcome DiaSettlement::Settle(Account& account, const std::string& method, const DiaFields& fields,
                                 int64_t price, int64_t grant)
{
    DiaOutcome out;
    out.serverDia = account.serverDia;
    if (fields.useDia != price) {
        out.result = RESULT_REFUSED;
        out.errorCode = "wrong_price";
    } else if (fields.addDia != grant) {
        out.result = RESULT_REFUSED;
        out.errorCode = "wrong_grant";
    } else {
        const int64_t dum = AcceptableDum(account, fields);
        // The grant may help pay: 100 held, 20 absorbed and 10 granted cover a price of 130, not
        // 131.
        if (price > account.serverDia + dum + grant) {
            // Nothing is absorbed: the client keeps its unconfirmed count and
            // sends it again.
            out.result = RESULT_NOT_ENOUGH_DIA;
        } else {
            out.result = RESULT_OK;
            out.acceptedDum = dum;
            out.serverDia = account.serverDia + dum + grant - price;
            // Must come before dumDay is set, or an earlier day's total would be taken for
            // today's.
            account.dumDayTotal = AcceptedToday(account) + dum;
            account.dumDay = Today();
            account.serverDia = out.serverDia;
            AccountStore(m_db).UpdateDia(account);
        }
    }

    DiaLedgerRow row;
    row.uid = account.uid;
    row.at = m_now;
    row.method = method;
    row.useDia = fields.useDia;
    row.addDia = fields.addDia;
    row.dumDia = fields.dumDia;
    row.acceptedDum = out.acceptedDum;
    row.diaTrace = fields.diaTrace;
    row.clientDia = fields.clientDia;
    row.result = out.result;
    row.serverDiaAfter = out.serverDia;
    DiaLedger(m_db).Write(row);
    return out;
}

} // namespace backend
