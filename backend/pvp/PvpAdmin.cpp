/*
 * Runs the administrator's league changes and standings queries on a database connection of its
 * own. Each call opens a transaction, builds short-lived store objects with the current m_now()
 * and returns plain values. Open and Close commit; Standings reads only.
 */
#include "backend/pvp/PvpAdmin.h"

#include "backend/Database.h"
#include "backend/Transaction.h"
#include "backend/pvp/PvpPlayerStore.h"

#include <chrono>
#include <limits>

namespace backend {

namespace {
int64_t SystemNow()
{
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}
} // namespace

PvpAdmin::PvpAdmin(const std::string& databasePath, std::function<int64_t()> now)
    : m_db(std::make_unique<Database>(databasePath)), m_now(now ? std::move(now) : SystemNow)
{
}

// Defined here, where Database is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
PvpAdmin::~PvpAdmin() = default;

std::optional<PvpLeague> PvpAdmin::Open(int64_t weeks)
{
    Transaction tx(*m_db);
    PvpLeagues leagues(*m_db, PvpCatalogue::Default(), m_now());
    // A league whose time is over is closed first, as a request would.
    if (leagues.NextNumber() > 0)
        leagues.Current();
    auto opened = leagues.Open(weeks);
    // Committed even when `opened` is empty, so an overdue league closed just above stays closed.
    tx.Commit();
    return opened;
}

std::optional<PvpLeague> PvpAdmin::Close()
{
    Transaction tx(*m_db);
    auto closed = PvpLeagues(*m_db, PvpCatalogue::Default(), m_now()).Close();
    tx.Commit();
    return closed;
}

std::vector<PvpStanding> PvpAdmin::Standings(std::optional<int64_t> leagueNum)
{
    Transaction tx(*m_db, Transaction::Mode::READ);
    if (leagueNum)
        return PvpLeagues(*m_db, PvpCatalogue::Default(), m_now()).Results(*leagueNum);
    std::vector<PvpStanding> out;
    const auto ranked = PvpPlayerStore(*m_db, PvpCatalogue::Default(), m_now())
                            .Ranked(std::nullopt, std::numeric_limits<int64_t>::max());
    // Rank is the position in the returned order, from 1 up, so players with equal ratings still
    // get different ranks.
    for (size_t i = 0; i < ranked.size(); ++i)
        out.push_back({static_cast<int64_t>(i + 1), ranked[i].uid, ranked[i].name, ranked[i].rating,
                       ranked[i].ground, ranked[i].nation});
    return out;
}

} // namespace backend
