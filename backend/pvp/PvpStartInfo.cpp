/*
 * Reads a player's league standing from the pvp_players row and looks for a waiting league reward
 * among the untaken mails, so the reward flag drops once such mails leave that list. A player
 * without a row gets no ground or rating.
 */
#include "backend/pvp/PvpStartInfo.h"

#include "backend/Database.h"
#include "backend/Mail.h"
#include "backend/MailStore.h"

namespace backend {

bool PvpStartInfo::HasLeagueReward(Database& db, int64_t now, const std::string& uid)
{
    for (const Mail& mail : MailStore(db, now).Untaken(uid))
        if (mail.msgType == Mail::TYPE_WEEK_LEAGUE || mail.msgType == Mail::TYPE_LEAGUE_REWARD)
            return true;
    return false;
}

void PvpStartInfo::Add(Database& db, int64_t now, const std::string& uid, nlohmann::json& reply)
{
    auto st = db.Prepare("SELECT ground, rating FROM pvp_players WHERE uid = ?1");
    st.Bind(1, uid);
    if (st.Step()) {
        reply["has_pvp_info"] = true;
        reply["ground"] = st.Int(0);
        reply["rating"] = st.Int(1);
    } else {
        reply["has_pvp_info"] = false;
    }
    reply["isRewardLeague"] = HasLeagueReward(db, now, uid);
}

} // namespace backend
