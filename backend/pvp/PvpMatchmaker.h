#pragma once
// Finds an opponent for a player: the stored deck of the nearest player by
// rating inside a window that widens with each try, else the nearest bot of
// the catalogue inside the same window. Reads only.
#include "backend/pvp/PvpBattles.h"
#include "backend/pvp/PvpCatalogue.h"
#include "backend/pvp/PvpPlayer.h"

#include <optional>
#include <string>

namespace backend {

class Database;

struct PvpFound {
    PvpOpponent opponent;
    // The opponent's row; a bot's is made up from the catalogue.
    PvpPlayer deck;
};

class PvpMatchmaker {
public:
    PvpMatchmaker(Database& db, const PvpCatalogue& catalogue, int64_t now)
        : m_db(db), m_catalogue(catalogue), m_now(now)
    {
    }

    // `avoid`: an opponent not to offer again (the one being changed).
    std::optional<PvpFound> Find(const PvpPlayer& player, int64_t tries, const std::string& avoid);

    // The bot of a "bot:N" uid.
    const PvpBot* Bot(const std::string& uid) const;

private:
    Database& m_db;
    const PvpCatalogue& m_catalogue;
    int64_t m_now;
};

} // namespace backend
