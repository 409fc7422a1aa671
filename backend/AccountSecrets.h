#pragma once
// The per-account secret that proves a request comes from the account's own
// device. A uid alone is no proof: other players see it. The secret is made
// from the OS CSPRNG, handed to the device once (outside the JSON body) and
// kept here only as its SHA-256. It is never logged.
#include "backend/Account.h"

#include <string>

namespace backend {

class Database;

class AccountSecrets {
public:
    // Bytes of randomness in a secret (sent as twice as many hex digits).
    static constexpr size_t SECRET_BYTES = 32;
    static constexpr size_t MAX_SECRET_BYTES = 256;

    // A new secret for the account, replacing any earlier one; returns it in
    // the clear for the reply, and keeps only its hash. Updates `account`
    // when given.
    static std::string Issue(Database& db, const std::string& uid, Account* account = nullptr);
    // True when `presented` is the account's secret. An account without one
    // (made before secrets existed) proves nothing by a secret: see
    // AdmitsUnsecured. Compares in constant time.
    static bool Admits(const Account& account, const std::string& presented);
    // An account without a secret admits only its bound device, and only on
    // the request that issues the secret ("start"), so a uid alone never
    // acts for it.
    static bool AdmitsUnsecured(const Account& account, const std::string& did);
    // True when `secretHash` is set and `presented` hashes to it.
    static bool Matches(const std::string& secretHash, const std::string& presented);
};

} // namespace backend
