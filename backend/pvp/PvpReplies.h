#pragma once
// Reply pieces the PVP handlers share.
#include "backend/pvp/PvpLeague.h"
#include "backend/pvp/PvpPlayer.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace backend {

class PvpReplies {
public:
    // {"method", "result": 1, "league_close": true}: no league runs.
    static nlohmann::json LeagueClosed(const std::string& replyMethod);
    // "sec_close_league" and "week_remain_num".
    static void AddLeagueTimes(nlohmann::json& reply, const PvpLeague& league, int64_t now);
    // "win_atk", "lose_atk", "win_def", "lose_def".
    static void AddCounters(nlohmann::json& reply, const PvpPlayer& player);
    // A ranking row: "uid", "uname", "rating", "nation".
    static nlohmann::json RankingRow(const PvpPlayer& player);
};

} // namespace backend
