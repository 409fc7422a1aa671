#pragma once
// The server's verdict on one dia request. The server decides the price and
// the grant; the client's declared "use_dia" and "add_dia" must match them.
// Unconfirmed dia are absorbed only as far as the trace accounts for them and
// within a cap per server day (UTC), counted on the account row so a request
// costs the same however long the ledger grows.
#include "backend/Account.h"
#include "backend/DiaFields.h"

#include <cstdint>
#include <string>

namespace backend {

class Database;

struct DiaOutcome {
    int result = 0;
    int64_t serverDia = 0;
    int64_t acceptedDum = 0;
    // Set for refusals (result 0).
    std::string errorCode;

    bool Succeeded() const;
};

class DiaSettlement {
public:
    static constexpr int RESULT_OK = 1;
    static constexpr int RESULT_NOT_ENOUGH_DIA = 777;
    static constexpr int RESULT_REFUSED = 0;
    static constexpr int64_t MAX_DUM_PER_DAY = 3000;
    static constexpr int64_t DAY_SECONDS = 86400;

    DiaSettlement(Database& db, int64_t now) : m_db(db), m_now(now) {}

    // Checks, spends or grants, writes the account's new count and a ledger
    // row. On success `account.serverDia` holds the new count.
    DiaOutcome Settle(Account& account, const std::string& method, const DiaFields& fields, int64_t price,
                      int64_t grant);

private:
    int64_t AcceptableDum(const Account& account, const DiaFields& fields);
    int64_t Today() const;
    int64_t AcceptedToday(const Account& account) const;

    Database& m_db;
    int64_t m_now;
};

} // namespace backend
