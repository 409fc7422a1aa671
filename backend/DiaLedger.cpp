/*
 * Appends one row per call to dia_ledger; Settle uses it for refusals as well as successes.
 */
#include "backend/DiaLedger.h"

#include "backend/Database.h"

namespace backend {

void DiaLedger::Write(const DiaLedgerRow& r)
{
    auto st = m_db.Prepare(
        "INSERT INTO dia_ledger(uid, at, method, use_dia, add_dia, dum_dia, accepted_dum, dia_trace, client_dia,"
        " result, server_dia_after) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
    // The numbers follow the column list above, so a new column needs its placeholder and its bind
    // together.
    st.Bind(1, r.uid).Bind(2, r.at).Bind(3, r.method).Bind(4, r.useDia).Bind(5, r.addDia).Bind(6, r.dumDia);
    st.Bind(7, r.acceptedDum).Bind(8, r.diaTrace).Bind(9, r.clientDia).Bind(10, int64_t{r.result});
    st.Bind(11, r.serverDiaAfter);
    st.Run();
}

} // namespace backend
