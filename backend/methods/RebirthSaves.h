#pragma once
// The `rebirths` table: each accepted rebirth with its figures and the save
// taken just before it, from which an administrator issues rebirth codes.
// Only the newest TransferCodes::KEPT_REBIRTHS per account are kept.
#include <cstdint>
#include <string>

namespace backend {

class Database;

struct RebirthRecord {
    std::string uid;
    int64_t at = 0;
    int64_t stage = 0;
    int64_t reward = 0;
    bool isDouble = false;
    int64_t levBuffMedal = 0;
    int64_t maxReinforce = 0;
    int64_t maxLev = 0;
    std::string data;
    int64_t ver = 0;
};

class RebirthSaves {
public:
    explicit RebirthSaves(Database& db) : m_db(db) {}

    // Stores the rebirth and drops the account's saves beyond the kept
    // number, with their rebirth codes.
    void Add(const RebirthRecord& record);
    // The account has had an accepted rebirth.
    bool Any(const std::string& uid);

private:
    Database& m_db;
};

} // namespace backend
