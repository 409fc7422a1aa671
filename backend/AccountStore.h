#pragma once
// Reads and writes `accounts`. Every call runs inside the caller's
// transaction.
#include "backend/Account.h"

#include <optional>
#include <string>

namespace backend {

class Database;

class AccountStore {
public:
    explicit AccountStore(Database& db) : m_db(db) {}

    std::optional<Account> Find(const std::string& uid);
    // The uid of the account whose secret hashes to `secretHash`.
    std::optional<std::string> FindUidBySecretHash(const std::string& secretHash);
    void Insert(const Account& account);
    // Writes the visit fields (versions, nation, platform, last seen).
    void UpdateVisit(const Account& account);
    // Writes the dia count and the day's accepted unconfirmed dia.
    void UpdateDia(const Account& account);
    void UpdateSecretHash(const std::string& uid, const std::string& secretHash);
    void UpdateShopTickets(const Account& account);
    void UpdateGearSlots(const std::string& uid, int64_t mask);
    // Throws DatabaseError (a constraint) when the folded name is taken.
    void UpdateNickname(const std::string& uid, const std::string& nickname, const std::string& nicknameKey);
    // False when there is no such account.
    bool SetBanned(const std::string& uid, bool banned);

private:
    Database& m_db;
};

} // namespace backend
