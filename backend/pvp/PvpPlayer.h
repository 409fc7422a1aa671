#pragma once
#include <cstdint>
#include <string>

namespace backend {

// One row of `pvp_players`: a player's standing in the current league, the
// deck others fight against, and the battle tickets.
struct PvpPlayer {
    std::string uid;
    // 0 until the first battle of the league.
    int64_t ground = 0;
    int64_t rating = 0;
    std::string nation = "00";
    std::string minions = "[]";
    std::string relics = "[]";
    std::string magics = "[]";
    int64_t maxReinforce = 0;
    std::string numShop = "{}";
    int64_t tickets = 0;
    // When the next ticket comes; 0 while the tickets are full.
    int64_t nextTicketAt = 0;
    int64_t winAtk = 0;
    int64_t loseAtk = 0;
    int64_t winDef = 0;
    int64_t loseDef = 0;
    int64_t uploadedAt = 0;
    // The account's nickname (read, never written here).
    std::string name;
};

} // namespace backend
