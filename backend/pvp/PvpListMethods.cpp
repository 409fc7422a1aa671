// The PVP panel's lists: the player's records, the ranking of the player's
// ground, the top 100 with its reward brackets and the kept top 100 of an
// earlier league.
#include "backend/pvp/PvpService.h"

#include "backend/JsonFields.h"
#include "backend/pvp/PvpBattles.h"
#include "backend/pvp/PvpLeagues.h"
#include "backend/pvp/PvpPlayerStore.h"
#include "backend/pvp/PvpReplies.h"
#include "backend/pvp/PvpRules.h"

namespace backend {

// Gives at most RECORD_ROWS of the caller's own battles. The age is sent as seconds relative to
// the server's clock and never goes below 0, and both revenge flags are constant.
nlohmann::json PvpService::Records(RequestContext& ctx) const
{
    nlohmann::json rows = nlohmann::json::array();
    for (const PvpRecordRow& r : PvpBattles(ctx.db, ctx.now).Records(ctx.account->uid, PvpRules::RECORD_ROWS)) {
        rows.push_back({{"resultid", r.resultId},
                        {"can_match", r.canMatch},
                        {"is_attack", r.isAttack},
                        {"is_victory", r.isVictory},
                        {"difftime", std::max<int64_t>(0, ctx.now - r.at)},
                        {"eid", r.enemyUid},
                        {"ename", r.enemyName},
                        {"eground", r.enemyGround},
                        {"erating", r.enemyRating},
                        {"is_revenged", false},
                        {"is_victory_revenge", false}});
    }
    return {{"method", RECORDS}, {"result", 1}, {"records", rows}};
}

// Lists the caller's own ground with its rating bounds and rewards. A player without a row counts
// as ground 0, for which the bounds and rewards are all 0 and the list is empty.
nlohmann::json PvpService::Rankings(RequestContext& ctx) const
{
    // Called for its side effect: an overdue league is closed here and the standings reset, so the
    // reads below must come after it. The result is not needed.
    PvpLeagues(ctx.db, Catalogue(), ctx.now).Current();
    PvpPlayerStore store(ctx.db, Catalogue(), ctx.now);
    const auto player = store.Find(ctx.account->uid);
    const int64_t ground = player ? player->ground : 0;
    nlohmann::json rows = nlohmann::json::array();
    // Ground 0 means unplaced, and Ranked returns placed players only.
    if (ground > 0)
        for (const PvpPlayer& p : store.Ranked(ground, PvpRules::RANKING_ROWS)) {
            nlohmann::json row = PvpReplies::RankingRow(p);
            PvpReplies::AddCounters(row, p);
            rows.push_back(std::move(row));
        }
    return {{"method", RANKINGS},
            {"result", 1},
            {"ground", ground},
            {"ground_min_rating", PvpRules::GroundMinRating(ground)},
            {"ground_max_rating", PvpRules::GroundMaxRating(ground)},
            {"reward_dia", PvpRules::GroundRewardDia(ground)},
            {"reward_honor", PvpRules::GroundRewardHonor(ground)},
            {"rankings", rows}};
}

// Ranks across all grounds, so each row also carries its ground, which RankingRow leaves out.
nlohmann::json PvpService::Top100(RequestContext& ctx) const
{
    // As in Rankings, the calendar is brought up to date before the standings are read.
    PvpLeagues(ctx.db, Catalogue(), ctx.now).Current();
    nlohmann::json rows = nlohmann::json::array();
    for (const PvpPlayer& p :
         PvpPlayerStore(ctx.db, Catalogue(), ctx.now).Ranked(std::nullopt, PvpRules::TOP_COUNT)) {
        nlohmann::json row = PvpReplies::RankingRow(p);
        row["ground"] = p.ground;
        rows.push_back(std::move(row));
    }
    nlohmann::json rewards = nlohmann::json::object();
    // The key is the last place of a bracket as text: "10" with 300 covers places 4 to 10.
    for (const auto& [last, dia] : PvpRules::TopBrackets())
        rewards[std::to_string(last)] = dia;
    return {{"method", TOP100}, {"result", 1}, {"top100", rows}, {"rewards", rewards}};
}

// Serves the rows stored when a league was closed and does not touch the calendar. A missing or
// unaccepted league_num gives an empty list, still with result 1.
nlohmann::json PvpService::OldTop100(RequestContext& ctx) const
{
    nlohmann::json rows = nlohmann::json::array();
    if (const auto num = JsonFields::IntIn(ctx.request, "league_num", 0, 1'000'000))
        for (const PvpStanding& s : PvpLeagues(ctx.db, Catalogue(), ctx.now).Results(*num))
            rows.push_back({{"uid", s.uid}, {"uname", s.uname}, {"rating", s.rating}, {"ground", s.ground},
                            {"nation", s.nation}});
    return {{"method", OLD_TOP100}, {"result", 1}, {"old_top100", rows}};
}

} // namespace backend
