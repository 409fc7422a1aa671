#pragma once
// Reads and writes `pvp_players`. Every call runs inside the caller's
// transaction.
#include "backend/pvp/PvpCatalogue.h"
#include "backend/pvp/PvpPlayer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace backend {

class Database;

class PvpPlayerStore {
public:
    PvpPlayerStore(Database& db, const PvpCatalogue& catalogue, int64_t now)
        : m_db(db), m_catalogue(catalogue), m_now(now)
    {
    }

    // The row with its tickets refilled up to now (not yet written).
    std::optional<PvpPlayer> Find(const std::string& uid);
    // A new player's row: full tickets, the starting rating, not placed.
    PvpPlayer Fresh(const std::string& uid) const;
    void Save(const PvpPlayer& player);

    // Seconds to the next ticket, 0 while full.
    int64_t RemainTime(const PvpPlayer& player) const;
    // Takes one ticket; false when there is none.
    bool TakeTicket(PvpPlayer& player) const;
    void FillTickets(PvpPlayer& player) const;

    // Placed players of the ground (all grounds for 0 .. with ground > 0)
    // by rating, best first; banned accounts left out.
    std::vector<PvpPlayer> Ranked(std::optional<int64_t> ground, int64_t limit);
    // Players with a deck whose rating lies within `window` of `rating`,
    // nearest first; `uid` and banned accounts left out.
    std::vector<PvpPlayer> Near(const std::string& uid, int64_t rating, int64_t window, int64_t limit);
    // The start of a new league: every player back to the starting rating,
    // unplaced, with the counters cleared.
    void ResetStandings();

private:
    void Refill(PvpPlayer& player) const;

    Database& m_db;
    const PvpCatalogue& m_catalogue;
    int64_t m_now;
};

} // namespace backend
