#pragma once
// The audit trail of every dia decision. Only written during requests: the
// caps are counted on the account row.
#include <cstdint>
#include <string>

namespace backend {

class Database;

struct DiaLedgerRow {
    std::string uid;
    int64_t at = 0;
    std::string method;
    int64_t useDia = 0;
    int64_t addDia = 0;
    int64_t dumDia = 0;
    int64_t acceptedDum = 0;
    std::string diaTrace;
    int64_t clientDia = 0;
    int result = 0;
    int64_t serverDiaAfter = 0;
};

class DiaLedger {
public:
    explicit DiaLedger(Database& db) : m_db(db) {}

    void Write(const DiaLedgerRow& row);

private:
    Database& m_db;
};

} // namespace backend
