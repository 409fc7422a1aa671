#pragma once
// The PVP part of the game-start reply ("startstart"): the standing when the
// player has entered a league, and whether a league reward waits in the
// mailbox. Reads only.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace backend {

class Database;

class PvpStartInfo {
public:
    // Adds "has_pvp_info" (with "ground" and "rating" when true) and
    // "isRewardLeague".
    static void Add(Database& db, int64_t now, const std::string& uid, nlohmann::json& reply);
    // A league reward mail (weekly ground or top 100) is waiting untaken.
    static bool HasLeagueReward(Database& db, int64_t now, const std::string& uid);
};

} // namespace backend
