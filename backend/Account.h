#pragma once
#include <cstdint>
#include <string>

namespace backend {

// One row of `accounts`: identity, device binding, the authoritative dia
// count, the day's accepted unconfirmed dia and the two shop-ticket states.
struct Account {
    std::string uid;
    std::string nickname;
    std::string did;
    std::string dmodel;
    std::string platform;
    std::string nation = "00";
    int64_t majorVer = 0;
    int64_t minorVer = 0;
    int64_t createdAt = 0;
    int64_t lastSeen = 0;
    bool banned = false;
    int64_t serverDia = 0;
    int64_t ticketsShopM = 0;
    int64_t shopMRefillEnd = 0;
    int64_t ticketsShopR = 0;
    int64_t shopRRefillEnd = 0;
    // Bit g set: gear slot g is open.
    int64_t gearSlotsMask = 0;
    // SHA-256 of the secret the account's device presents; empty for
    // accounts made before secrets were issued.
    std::string secretHash;
    // Unconfirmed dia accepted on server day `dumDay` (Unix days).
    int64_t dumDay = 0;
    int64_t dumDayTotal = 0;
};

} // namespace backend
