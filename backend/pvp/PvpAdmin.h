#pragma once
// The administrator's side of the leagues, for `zubackend admin league ...`:
// opens the backend's database file on a connection of its own (a running
// server keeps serving) and makes each change in one transaction.
#include "backend/pvp/PvpCatalogue.h"
#include "backend/pvp/PvpLeagues.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace backend {

class Database;

class PvpAdmin {
public:
    // `now`: the clock in Unix UTC seconds; the system clock when empty.
    explicit PvpAdmin(const std::string& databasePath, std::function<int64_t()> now = {});
    ~PvpAdmin();
    PvpAdmin(const PvpAdmin&) = delete;
    PvpAdmin& operator=(const PvpAdmin&) = delete;

    // The league opened, or nothing while one is open.
    std::optional<PvpLeague> Open(int64_t weeks);
    // The league closed (rewards sent by mail), or nothing when none was open.
    std::optional<PvpLeague> Close();
    // The open league's standings (placed players, best first), or a closed
    // league's kept top 100.
    std::vector<PvpStanding> Standings(std::optional<int64_t> leagueNum);

private:
    std::unique_ptr<Database> m_db;
    std::function<int64_t()> m_now;
};

} // namespace backend
