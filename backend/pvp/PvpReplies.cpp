/*
 * Builds the JSON fragments shared by the PVP replies; the Add methods write into the caller's
 * object and replace keys of the same name.
 */
#include "backend/pvp/PvpReplies.h"

namespace backend {

nlohmann::json PvpReplies::LeagueClosed(const std::string& replyMethod)
{
    return {{"method", replyMethod}, {"result", 1}, {"league_close", true}};
}

void PvpReplies::AddLeagueTimes(nlohmann::json& reply, const PvpLeague& league, int64_t now)
{
    reply["sec_close_league"] = league.SecondsToWeekEnd(now);
    reply["week_remain_num"] = league.WeeksRemaining(now);
}

void PvpReplies::AddCounters(nlohmann::json& reply, const PvpPlayer& p)
{
    reply["win_atk"] = p.winAtk;
    reply["lose_atk"] = p.loseAtk;
    reply["win_def"] = p.winDef;
    reply["lose_def"] = p.loseDef;
}

// Leaves out the ground and counters; callers add them where their list needs them.
nlohmann::json PvpReplies::RankingRow(const PvpPlayer& p)
{
    return {{"uid", p.uid}, {"uname", p.name}, {"rating", p.rating}, {"nation", p.nation}};
}

} // namespace backend
