/*
 * Handles the league's writing requests (enter, start, end, ticket refill) and registers the
 * handlers of the whole protocol. A handler checks the request's fields, loads the player's row
 * through PvpPlayerStore, changes that copy and saves it, so nothing is held in memory between
 * requests. Enter creates the row that Start and MakeFullTicket insist on. Start turns the
 * player's current match into a started battle, and End settles the latest started battle once,
 * writes the records and pays for a victory.
 */
#include "backend/pvp/PvpService.h"

#include "backend/DiaCredits.h"
#include "backend/JsonFields.h"
#include "backend/Replies.h"
#include "backend/methods/DiaExchange.h"
#include "backend/methods/PrepaidDia.h"
#include "backend/pvp/PvpBattles.h"
#include "backend/pvp/PvpDeck.h"
#include "backend/pvp/PvpLeagues.h"
#include "backend/pvp/PvpPlayerStore.h"
#include "backend/pvp/PvpReplies.h"
#include "backend/pvp/PvpRules.h"
#include "backend/pvp/PvpStartInfo.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace backend {

namespace {
// Limits handed to JsonFields::Text for the text fields a client sends.
constexpr size_t MAX_DECK_BYTES = 1024;
constexpr size_t MAX_NATION_BYTES = 16;
constexpr size_t MAX_SHOP_BYTES = 4096;
constexpr size_t MAX_UID_BYTES = 64;

// The reply of an end that was taken: the standing it left and its outcome.
nlohmann::json EndReply(const PvpBattle& b)
{
    // ratingChange also holds the amount taken off by a defeat, so winRating is sent as 0 then;
    // the drop shows only in rating.
    const bool victory = b.victory.value_or(false);
    return {{"method", PvpService::END},          {"result", 1},
            {"ground", b.groundAfter},           {"rating", b.ratingAfter},
            {"winRating", victory ? b.ratingChange : 0}, {"isvictory", victory}};
}

// Replaces the result code set by Refused with the one the client tests for an end that was not
// taken.
nlohmann::json EndRefused(const char* why)
{
    nlohmann::json reply = Replies::Refused(PvpService::END, why);
    reply["result"] = PvpService::END_REFUSED;
    return reply;
}
} // namespace

void PvpService::Register(MethodRegistry& registry, std::shared_ptr<const PvpCatalogue> catalogue)
{
    // Each registered closure holds this shared_ptr, so the service and its catalogue live as long
    // as the registry keeps the handlers.
    auto service = std::make_shared<const PvpService>(std::move(catalogue));
    using Handler = nlohmann::json (PvpService::*)(RequestContext&) const;
    // The request's name and the reply's name can differ: get_result_list is answered as
    // pvp_get_result_list. readsFirst is true for the four list requests and false for the
    // handlers that write.
    struct Row {
        const char* method;
        const char* reply;
        MethodAccess access;
        Handler handler;
        bool readsFirst;
    };
    const Row rows[] = {
        {"pvp_enter", ENTER, MethodAccess::ACCOUNT_ON_DEVICE, &PvpService::Enter, false},
        {"pvp_match", MATCH, MethodAccess::ACCOUNT, &PvpService::Match, false},
        {"pvp_start", START, MethodAccess::ACCOUNT, &PvpService::Start, false},
        {"pvp_end", END, MethodAccess::ACCOUNT, &PvpService::End, false},
        {"get_result_list", RECORDS, MethodAccess::ACCOUNT, &PvpService::Records, true},
        {"get_ranking_list", RANKINGS, MethodAccess::ACCOUNT, &PvpService::Rankings, true},
        {"get_top_100", TOP100, MethodAccess::ACCOUNT, &PvpService::Top100, true},
        {"get_old_top_100", OLD_TOP100, MethodAccess::ACCOUNT, &PvpService::OldTop100, true},
        {"make_full_ticket", FULL_TICKET, MethodAccess::ACCOUNT_ON_DEVICE, &PvpService::MakeFullTicket, false},
    };
    for (const Row& row : rows) {
        // Copied out because rows is gone once Register returns; a closure holding a reference to
        // row would dangle.
        const Handler handler = row.handler;
        registry.Add(MethodRegistry::PVP_NEW, row.method,
                     {row.reply, row.access,
                      [service, handler](RequestContext& ctx) { return ((*service).*handler)(ctx); }, row.readsFirst});
    }
}

nlohmann::json PvpService::Enter(RequestContext& ctx) const
{
    const auto& req = ctx.request;
    const auto minions = JsonFields::Text(req, "minions", MAX_DECK_BYTES);
    const auto relics = JsonFields::Text(req, "relics", MAX_DECK_BYTES);
    const auto magics = JsonFields::Text(req, "magics", MAX_DECK_BYTES);
    const auto maxReinforce = JsonFields::IntIn(req, "maxReinforce", 0, Catalogue().maxMinionReinforce);
    // Tested before the store is used, so a malformed request leaves the row as it was.
    if (!minions || !relics || !magics || !maxReinforce)
        return Replies::Refused(ENTER, "bad_request");

    const auto league = PvpLeagues(ctx.db, Catalogue(), ctx.now).Current();
    if (!league)
        return PvpReplies::LeagueClosed(ENTER);

    PvpPlayerStore store(ctx.db, Catalogue(), ctx.now);
    const std::string& uid = ctx.account->uid;
    // value_or evaluates its argument in any case, so Fresh runs for known players too and its
    // result is then dropped. Keep Fresh free of lasting effects.
    PvpPlayer player = store.Find(uid).value_or(store.Fresh(uid));
    nlohmann::json reply = {{"method", ENTER}, {"result", 1}};

    // Another player's device builds a battle from this deck: a deck that is
    // not exactly of the game's form and ranges is not stored.
    const auto m = PvpDeck::Parse(*minions, PvpDeck::Kind::MINIONS, Catalogue());
    const auto r = PvpDeck::Parse(*relics, PvpDeck::Kind::RELICS, Catalogue());
    const auto g = PvpDeck::Parse(*magics, PvpDeck::Kind::MAGICS, Catalogue());
    // All three parts are replaced together or not at all: good minions with one bad relic leave
    // the whole stored deck in place. The entry still succeeds with result 1, and error_code tells
    // the client. What gets stored is the parsed deck written out again, not the client's own
    // text.
    if (m && r && g) {
        player.minions = PvpDeck::Write(*m);
        player.relics = PvpDeck::Write(*r);
        player.magics = PvpDeck::Write(*g);
        player.maxReinforce = *maxReinforce;
        player.uploadedAt = ctx.now;
    } else {
        spdlog::warn("backend: pvp_enter deck refused for an account; the stored deck is kept");
        reply["error_code"] = "bad_deck";
    }
    // Overwritten at each entry, with "00" standing in for an absent field, whereas absent or
    // unreadable shop counters leave the stored ones alone.
    player.nation = PvpDeck::Nation(JsonFields::Text(req, "nation", MAX_NATION_BYTES).value_or("00"));
    if (const auto shop = JsonFields::Text(req, "num_shop", MAX_SHOP_BYTES))
        if (const auto counters = PvpDeck::ShopCounters(*shop, Catalogue().shopItems))
            player.numShop = *counters;
    store.Save(player);

    reply["ground"] = player.ground;
    reply["rating"] = player.rating;
    reply["remainTime"] = store.RemainTime(player);
    reply["tickets"] = player.tickets;
    PvpReplies::AddLeagueTimes(reply, *league, ctx.now);
    reply["lver"] = league->Lver(ctx.now);
    reply["isRewardLeague"] = PvpStartInfo::HasLeagueReward(ctx.db, ctx.now, uid);
    reply["league_num"] = league->num;
    reply["nation"] = player.nation;
    return reply;
}

nlohmann::json PvpService::Start(RequestContext& ctx) const
{
    const auto league = PvpLeagues(ctx.db, Catalogue(), ctx.now).Current();
    PvpPlayerStore store(ctx.db, Catalogue(), ctx.now);
    const std::string& uid = ctx.account->uid;
    const auto player = store.Find(uid);
    if (!player)
        return Replies::Refused(START, "not_entered");
    nlohmann::json reply = {{"method", START}, {"result", 1}};
    // Fills the shared reply from the player passed in, because the ticket count may differ before
    // and after TakeTicket. Without a league the league times and number are left out.
    auto standing = [&](const PvpPlayer& p) {
        reply["tickets"] = p.tickets;
        reply["remainTime"] = store.RemainTime(p);
        if (league) {
            PvpReplies::AddLeagueTimes(reply, *league, ctx.now);
            reply["league_num"] = league->num;
        }
        return reply;
    };
    // The client fights anyway, unrecorded: no ticket and no battle.
    if (!league) {
        reply["league_close"] = true;
        return standing(*player);
    }
    PvpBattles battles(ctx.db, ctx.now);
    const auto match = battles.CurrentMatch(uid);
    // TakeTicket gets this copy, which is saved only after the battle has been started.
    PvpPlayer p = *player;
    // Without a match there is nothing to fight: the client treats this like
    // a start without a ticket and does not start the battle.
    if (!match || !store.TakeTicket(p)) {
        // The match is tested first, so a start without one does not reach TakeTicket and costs
        // nothing. Both cases share this code; error_code "no_match" tells them apart.
        reply["result"] = NO_TICKET;
        if (!match)
            reply["error_code"] = "no_match";
        return standing(p);
    }
    // The battle and the spent ticket are written in the same transaction, so neither is kept
    // without the other.
    battles.Start(uid, league->num, *match);
    store.Save(p);
    return standing(p);
}

nlohmann::json PvpService::End(RequestContext& ctx) const
{
    // An optional bool: !victory below means the field could not be read, while *victory is the
    // claimed outcome.
    const auto victory = JsonFields::Bool(ctx.request, "victory");
    if (!victory)
        return EndRefused("bad_request");
    // A league that ran out is closed first; its open battles end unrated.
    PvpLeagues(ctx.db, Catalogue(), ctx.now).Current();
    const std::string& uid = ctx.account->uid;
    PvpBattles battles(ctx.db, ctx.now);
    // Read after the league was brought up to date, so a battle ended by its closing already has
    // endedAt set here. Such a battle has no victory value and is answered with "battle_over".
    std::optional<PvpBattle> battle = battles.Latest(uid);
    if (!battle)
        return EndRefused("no_battle");
    // The field may be left out; when present it must be readable and name the enemy of the stored
    // match.
    if (JsonFields::Has(ctx.request, "eid")) {
        const auto eid = JsonFields::Text(ctx.request, "eid", MAX_UID_BYTES);
        if (!eid || *eid != battle->match.enemy.uid)
            return EndRefused("not_this_battle");
    }
    // One outcome per started battle: a repeated end (the victory resent
    // after a lost reply) gets the outcome already taken.
    if (battle->endedAt)
        return battle->victory ? EndReply(*battle) : EndRefused("battle_over");

    PvpPlayerStore store(ctx.db, Catalogue(), ctx.now);
    PvpPlayer player = store.Find(uid).value_or(store.Fresh(uid));
    const PvpMatch& match = battle->match;
    int64_t change = 0;
    if (*victory) {
        change = std::min(match.winRating, PvpRules::MAX_RATING_GAIN);
        player.rating += change;
        ++player.winAtk;
    } else {
        // The loss is capped by what the player has, so the rating stops at 0: with 7 points and
        // 12 at stake, change is 7.
        change = std::min(match.loseRating, player.rating);
        player.rating -= change;
        ++player.loseAtk;
    }
    // Derived from the new rating, so it has to follow the change above; the reply and the
    // defender's record both use it.
    player.ground = PvpRules::GroundOf(player.rating);
    store.Save(player);

    // The outcome is kept on the battle itself. A repeated end is answered from these fields and
    // not from the player's row, which may have moved on by then.
    battle->victory = *victory;
    battle->groundAfter = player.ground;
    battle->ratingAfter = player.rating;
    battle->ratingChange = change;
    battles.Finish(*battle);

    battles.AddRecord(uid, {{}, match.enemy.uid, match.enemy.name, match.enemy.ground, match.enemy.rating, true,
                            *victory, false, 0});
    // The defender could not act, so an attacker's claim never moves its
    // rating: it gets the record and its defence counters only.
    if (!match.enemy.isBot)
        if (auto defender = store.Find(match.enemy.uid)) {
            // The conditional yields the counter itself, so ++ raises the chosen one: a won attack
            // adds to loseDef, a repelled one to winDef.
            ++(*victory ? defender->loseDef : defender->winDef);
            store.Save(*defender);
            battles.AddRecord(defender->uid, {{}, uid, ctx.account->nickname, player.ground, player.rating, false,
                                              !*victory, true, 0});
        }
    // Reached once per battle, since one that has ended returns further up; a resent victory is
    // not paid again.
    if (*victory)
        PrepaidDia::Grant(ctx, DiaCredits::SOURCE_PVP_WIN, Catalogue().victoryDia);
    return EndReply(*battle);
}

nlohmann::json PvpService::MakeFullTicket(RequestContext& ctx) const
{
    PvpPlayerStore store(ctx.db, Catalogue(), ctx.now);
    auto player = store.Find(ctx.account->uid);
    if (!player)
        return Replies::Refused(FULL_TICKET, "not_entered");
    // Refused before the exchange is started, so a player at the cap is not charged for nothing.
    if (player->tickets >= Catalogue().ticketCap)
        return Replies::Refused(FULL_TICKET, "tickets_full");
    // Run decides whether and when the refill happens. The callback captures store and player by
    // reference, so it must be called before Run returns.
    return DiaExchange::Run(ctx, FULL_TICKET, Catalogue().fullTicketPrice, 0, [&](nlohmann::json& reply) {
        store.FillTickets(*player);
        store.Save(*player);
        reply["tickets"] = player->tickets;
    });
}

} // namespace backend
