/*
 * Gives an account a random secret and checks what a device presents later. Issue stores only the
 * SHA-256 and returns the plain secret, which cannot be read back from the account afterwards.
 * Admits compares hashes through Matches; AdmitsUnsecured goes by the device id instead, and only
 * while the account has no hash.
 */
#include "backend/AccountSecrets.h"

#include "backend/AccountStore.h"
#include "backend/SecureRandom.h"
#include "backend/Sha256.h"

namespace backend {

std::string AccountSecrets::Issue(Database& db, const std::string& uid, Account* account)
{
    std::string secret = SecureRandom::HexToken(SECRET_BYTES);
    const std::string hash = Sha256::Hex(secret);
    AccountStore(db).UpdateSecretHash(uid, hash);
    if (account)
        account->secretHash = hash;
    return secret;
}

bool AccountSecrets::Admits(const Account& account, const std::string& presented)
{
    return Matches(account.secretHash, presented);
}

bool AccountSecrets::AdmitsUnsecured(const Account& account, const std::string& did)
{
    // Two empty device ids would be equal, so an empty one is refused first.
    return account.secretHash.empty() && !did.empty() && did == account.did;
}

bool AccountSecrets::Matches(const std::string& secretHash, const std::string& presented)
{
    if (secretHash.empty() || presented.empty() || presented.size() > MAX_SECRET_BYTES)
        return false;
    // Both sides are 64 hex digits, so only the contents can differ.
    const std::string hash = Sha256::Hex(presented);
    if (hash.size() != secretHash.size())
        return false;
    // Collects the differences of all characters instead of stopping at the first, so the time
    // taken does not tell how much of the hash matched.
    unsigned char diff = 0;
    for (size_t i = 0; i < hash.size(); ++i)
        diff |= static_cast<unsigned char>(hash[i] ^ secretHash[i]);
    return diff == 0;
}

} // namespace backend
