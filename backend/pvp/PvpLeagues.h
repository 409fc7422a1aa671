#pragma once
// The league calendar. At most one league is open. A league whose time is
// over is closed at the next request that looks at the calendar, and the
// next one opens at once, so leagues follow each other by themselves; an
// administrator may close the open league early, after which no league runs
// ("league_close") until one is opened again. A fresh database opens league
// 0 at its first look. Every call runs inside the caller's transaction.
#include "backend/pvp/PvpCatalogue.h"
#include "backend/pvp/PvpLeague.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace backend {

class Database;

struct PvpStanding {
    int64_t place = 0;
    std::string uid;
    std::string uname;
    int64_t rating = 0;
    int64_t ground = 0;
    std::string nation;
};

class PvpLeagues {
public:
    PvpLeagues(Database& db, const PvpCatalogue& catalogue, int64_t now)
        : m_db(db), m_catalogue(catalogue), m_now(now)
    {
    }

    // The open league, after closing one that is over; nothing while an
    // administrator keeps the leagues closed.
    std::optional<PvpLeague> Current();
    // Opens the next league for `weeks` weeks; nothing when one is open.
    std::optional<PvpLeague> Open(int64_t weeks);
    // Closes the open league: its standings are kept, every placed player
    // gets the reward of the ground by mail and the top 100 the reward of
    // the place; then the standings start again. The league closed, or
    // nothing when none was open.
    std::optional<PvpLeague> Close();
    // The number the next league will carry (the count of leagues so far).
    int64_t NextNumber();
    // The kept top 100 of a closed league, best first.
    std::vector<PvpStanding> Results(int64_t leagueNum);

private:
    std::optional<PvpLeague> Latest();
    PvpLeague Insert(int64_t weeks);

    Database& m_db;
    const PvpCatalogue& m_catalogue;
    int64_t m_now;
};

} // namespace backend
