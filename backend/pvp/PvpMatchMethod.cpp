// "pvp_match": a new opponent for the player, free or (forced change) for
// the catalogue's price. The match is kept on the server; "pvp_start" and
// "pvp_end" go by it.
#include "backend/pvp/PvpService.h"

#include "backend/JsonFields.h"
#include "backend/Replies.h"
#include "backend/methods/DiaExchange.h"
#include "backend/pvp/PvpLeagues.h"
#include "backend/pvp/PvpMatchmaker.h"
#include "backend/pvp/PvpPlayerStore.h"
#include "backend/pvp/PvpReplies.h"
#include "backend/pvp/PvpRules.h"

namespace backend {

namespace {
constexpr size_t MAX_DID_BYTES = 256;

nlohmann::json EnemyJson(const PvpFound& found, const PvpLeague& league, int64_t now)
{
    const PvpPlayer& d = found.deck;
    nlohmann::json enemy = {{"uid", d.uid},         {"uname", d.name},   {"minions", d.minions},
                            {"relics", d.relics},   {"magics", d.magics}, {"ground", d.ground},
                            {"rating", d.rating},   {"lver", league.Lver(now)}, {"nation", d.nation}};
    PvpReplies::AddCounters(enemy, d);
    return enemy;
}
} // namespace

nlohmann::json PvpService::Match(RequestContext& ctx) const
{
    const auto& req = ctx.request;
    const int64_t tries = JsonFields::IntIn(req, "num", 0, 1'000'000).value_or(0);
    const bool forced = JsonFields::Bool(req, "is_force_change").value_or(false);
    // A paid change carries the dia fields, and with them the device.
    if (forced) {
        const auto did = JsonFields::Text(req, "did", MAX_DID_BYTES);
        if (!did)
            return Replies::Refused(MATCH, "bad_request");
        if (*did != ctx.account->did)
            return Replies::NotMatchingDid(ctx.account->dmodel);
    }
    const auto league = PvpLeagues(ctx.db, Catalogue(), ctx.now).Current();
    if (!league)
        return PvpReplies::LeagueClosed(MATCH);
    PvpPlayerStore store(ctx.db, Catalogue(), ctx.now);
    const auto player = store.Find(ctx.account->uid);
    if (!player)
        return Replies::Refused(MATCH, "not_entered");

    PvpBattles battles(ctx.db, ctx.now);
    std::string avoid;
    if (forced)
        if (const auto current = battles.CurrentMatch(player->uid))
            avoid = current->enemy.uid;
    const auto found = PvpMatchmaker(ctx.db, Catalogue(), ctx.now).Find(*player, tries, avoid);
    if (!found) {
        nlohmann::json reply = {{"method", MATCH}, {"result", NO_OPPONENT}};
        PvpReplies::AddLeagueTimes(reply, *league, ctx.now);
        return reply;
    }
    PvpMatch match;
    match.enemy = found->opponent;
    match.winRating = PvpRules::WinRating(player->rating, found->opponent.rating);
    match.loseRating = PvpRules::LoseRating(player->rating, found->opponent.rating);

    auto fill = [&](nlohmann::json& reply) {
        battles.SetMatch(player->uid, match);
        reply["win_rating"] = match.winRating;
        reply["lose_rating"] = match.loseRating;
        PvpReplies::AddLeagueTimes(reply, *league, ctx.now);
        PvpReplies::AddCounters(reply, *player);
        reply["enemy"] = EnemyJson(*found, *league, ctx.now);
    };
    if (forced)
        return DiaExchange::Run(ctx, MATCH, Catalogue().changeOpponentPrice, 0, fill);
    // A free match sends no "server_dia": the client would otherwise drop
    // its unconfirmed dia without the server having settled them.
    nlohmann::json reply = {{"method", MATCH}, {"result", 1}};
    fill(reply);
    return reply;
}

} // namespace backend
