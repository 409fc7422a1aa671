// The PVP requests to "zaff_pvp_new" and the handlers of their replies. The
// handlers hand the values to the PVP controller through IPvpLink; reply
// members they read without a presence test count as 0, false or "" when
// missing, and a missing list or object counts as empty.
#include "server/ZULambdaAPI.h"

#include <charconv>
#include <map>

#include <spdlog/spdlog.h>

#include "collection/ZUDeckController.h"
#include "data/SystemLanguage.h"
#include "data/ZUDataManager.h"
#include "engine/App.h"
#include "engine/Application.h"
#include "server/ZULambdaNotice.h"
#include "server/ZUMailController.h"
#include "shell/PopupManager.h"
#include "shell/main/IPvpLink.h"
#include "state/ZULocalUser.h"

namespace {

namespace js = engine::json;
using Json = engine::json::Json;

// Builds the PVP requests for AWS_FUNC_PVP and carries each reply over to the PVP controller. A
// handler first deals with special results or a closed league, settles dia with SynchDia where the
// request can cost some, and only then passes values on. The list handlers clear the controller's
// old rows, add the new ones and finish with a response call that announces them. Without a
// controller the lists are dropped, but notices, dia and the mail flag are still handled.
constexpr int RESULT_NO_TICKET = 201;
constexpr int RESULT_END_REFUSED = 202;
constexpr int RESULT_NO_OPPONENT = 203;
// Sent as "use_dia" when CallPvpMatch forces a change of opponent.
constexpr int COST_CHANGE_OPPONENT = 3;
constexpr int COST_FULL_TICKET = 150;
constexpr const char* LEAGUE_CLOSE = "league_close";
constexpr const char* NO_NATION = "00";

// The PVP controller, or null with a warning: the reply is then dropped.
IPvpLink* Link(const char* reply)
{
    IPvpLink* link = IPvpLink::Find();
    if (!link)
        spdlog::warn("ZULambdaAPI: \"{}\" reply without a PVP controller", reply);
    return link;
}

// Other players' codes become the flag's resource path "flags/{0}": two
// letters or digits only, else the "00" flag.
std::string Nation(const Json& dict)
{
    const std::string code = js::get_text(dict, "nation", NO_NATION);
    // Spelled-out ASCII ranges keep the test independent of the locale and well defined for
    // negative char values, which std::isalnum does not accept.
    auto alnum = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); };
    // The size test comes first, so both index reads stay in range. "KR" passes; "KOR", "k/" and
    // an empty code become "00".
    if (code.size() == 2 && alnum(code[0]) && alnum(code[1]))
        return code;
    return NO_NATION;
}

// The caller supplies the ground because the ranking list states one for the whole reply, while
// top-100 rows carry their own. Without counters, the four win and loss fields keep the defaults
// of PvpRanking.
PvpRanking Ranking(const Json& row, int ground, bool withCounters)
{
    PvpRanking r;
    r._uid = js::get_text(row, "uid");
    r._name = js::get_text(row, "uname");
    r._nation = Nation(row);
    r._ground = ground;
    r._rating = js::get_int(row, "rating");
    if (withCounters) {
        r._winAtkNum = js::get_int(row, "win_atk");
        r._loseAtkNum = js::get_int(row, "lose_atk");
        r._winDefNum = js::get_int(row, "win_def");
        r._loseDefNum = js::get_int(row, "lose_def");
    }
    return r;
}

// The 42 shop purchase counters as JSON text: {"0": n0, ..., "41": n41}.
std::string NumShopText()
{
    Json counters = Json::object();
    const auto& bought = ZULocalUser::Instance().GetNumBuyShopItems();
    for (size_t i = 0; i < bought.size(); ++i)
        counters[std::to_string(i)] = bought[i];
    return counters.dump();
}

} // namespace

bool ZULambdaAPI::CallPvpEnter(const std::string& minions, const std::string& relics, const std::string& magics)
{
    Json req = NewRequest("pvp_enter");
    req["minions"] = minions;
    req["relics"] = relics;
    req["magics"] = magics;
    const ZUDeckController* deck = engine::find_first<ZUDeckController>();
    // With no deck controller in the scene the request still goes out, with a value of 0.
    req["maxReinforce"] = deck ? deck->GetMinionMaxReinforce() : 0;
    // These two fields match what PreProcessForDia writes. They are set by hand because entering
    // has no dia cost, so the balance fields stay out.
    req["did"] = GetDeviceId();
    req["pre_check"] = 1;
    const SystemLanguage language = SystemLanguageFromName(engine::app().application().system_language());
    // The nation comes from the system language, not from a choice stored for the player.
    req["nation"] = std::string(ZUDataManager::Instance().GetNationCode(language));
    req["num_shop"] = NumShopText();
    return CallLambda(AWS_FUNC_PVP, req.dump());
}

bool ZULambdaAPI::CallPvpMatch(bool isForceChange, int num)
{
    Json req = NewRequest("pvp_match");
    req["num"] = num;
    req["is_force_change"] = isForceChange;
    // An ordinary match carries no dia fields at all; only a forced change declares a cost, here
    // 3.
    if (isForceChange)
        PreProcessForDia(req, COST_CHANGE_OPPONENT, 0);
    return CallLambda(AWS_FUNC_PVP, req.dump());
}

bool ZULambdaAPI::CallPvpStart() { return CallLambda(AWS_FUNC_PVP, NewRequest("pvp_start").dump()); }

bool ZULambdaAPI::CallPvpEnd(bool isVictory, const std::string& eid, const std::string& ename, int eground,
                             int erating)
{
    Json req = NewRequest("pvp_end");
    // Without an opponent id, all four opponent fields are left out and the request carries just
    // the victory flag beside its base fields.
    if (!eid.empty()) {
        req["eid"] = eid;
        req["ename"] = ename;
        req["eground"] = eground;
        req["erating"] = erating;
    }
    req["victory"] = isVictory;
    return CallLambda(AWS_FUNC_PVP, req.dump());
}

// The reply arrives as "pvp_get_result_list", not under the request's name.
bool ZULambdaAPI::CallPvpGetRecords() { return CallLambda(AWS_FUNC_PVP, NewRequest("get_result_list").dump()); }

// The reply arrives as "pvp_get_ranking_list", not under the request's name.
bool ZULambdaAPI::CallPvpGetRanking() { return CallLambda(AWS_FUNC_PVP, NewRequest("get_ranking_list").dump()); }

bool ZULambdaAPI::CallPvpGetTop100() { return CallLambda(AWS_FUNC_PVP, NewRequest("get_top_100").dump()); }

bool ZULambdaAPI::CallPvpGetOldTop100(int leagueNum)
{
    Json req = NewRequest("get_old_top_100");
    req["league_num"] = leagueNum;
    return CallLambda(AWS_FUNC_PVP, req.dump());
}

bool ZULambdaAPI::CallPvpMakeFullTicket()
{
    Json req = NewRequest("make_full_ticket");
    PreProcessForDia(req, COST_FULL_TICKET, 0);
    return CallLambda(AWS_FUNC_PVP, req.dump());
}

void ZULambdaAPI::ResponsePvpEnter(const Json& dict)
{
    IPvpLink* pvp = Link("pvp_enter");
    // The key's presence alone means closed; its value is not read. The notice appears even when
    // there is no controller.
    if (js::has(dict, LEAGUE_CLOSE)) {
        ZULambdaNotice::Show(PopupCommon::DESC::CLOSE_LEAGUE);
        if (pvp)
            pvp->ResponseLeagueClose();
        return;
    }
    // This does not depend on the PVP controller, so a league reward still raises the new-mail
    // flag when that controller is absent.
    if (js::has(dict, "isRewardLeague") && js::get_bool(dict, "isRewardLeague"))
        if (ZUMailController* mail = ZUMailController::Find())
            mail->FlagNotifyNewMail();
    if (pvp)
        pvp->ResponsePVPEnter(js::get_int(dict, "ground"), js::get_int(dict, "rating"), Nation(dict),
                              js::get_int(dict, "tickets"), js::get_int(dict, "remainTime"),
                              js::get_int(dict, "sec_close_league"), js::get_int(dict, "lver"),
                              js::get_int(dict, "week_remain_num"), js::get_int(dict, "league_num"));
}

void ZULambdaAPI::ResponsePvpMatch(const Json& dict)
{
    IPvpLink* pvp = Link("pvp_match");
    // This must precede SynchDia, which knows only results 1 and 777: it would take 203 for a
    // failure and show the unknown server error.
    if (js::get_int(dict, "result") == RESULT_NO_OPPONENT) {
        if (pvp)
            pvp->CountMatchTry();
        ZULambdaNotice::Show(PopupCommon::DESC::CANNOT_MATCH_PVP);
        return;
    }
    if (js::has(dict, LEAGUE_CLOSE)) {
        ZULambdaNotice::Show(PopupCommon::DESC::CLOSE_LEAGUE);
        if (pvp)
            pvp->ResponseLeagueClose();
        return;
    }
    // SynchDia stands first in the condition so that the balance is adopted even without a
    // controller. Free matches pass through it too, so their reply also needs result 1 to go on.
    if (!SynchDia(dict) || !pvp)
        return;
    const Json enemy = js::get_object(dict, "enemy");
    // Values read from "enemy" describe the opponent; those read from dict are the player's own
    // counters, the rating stakes and the league times. Most arguments are plain ints passed by
    // position, so two swapped ones would still compile.
    pvp->ResponsePVPMatch(js::get_text(enemy, "uid"), js::get_text(enemy, "uname"), js::get_int(enemy, "ground"),
                          js::get_int(enemy, "rating"), js::get_int(dict, "win_rating"),
                          js::get_int(dict, "lose_rating"), js::get_text(enemy, "minions"),
                          js::get_text(enemy, "relics"), js::get_text(enemy, "magics"),
                          js::get_int(dict, "sec_close_league"), js::get_int(dict, "week_remain_num"),
                          js::get_int(dict, "win_atk"), js::get_int(dict, "lose_atk"), js::get_int(dict, "win_def"),
                          js::get_int(dict, "lose_def"), js::get_int(enemy, "win_atk"),
                          js::get_int(enemy, "lose_atk"), js::get_int(enemy, "win_def"),
                          js::get_int(enemy, "lose_def"), js::get_int(enemy, "lver"), Nation(enemy));
}

void ZULambdaAPI::ResponsePvpStart(const Json& dict)
{
    // A closed league still lets the battle start; it is not recorded.
    if (js::has(dict, LEAGUE_CLOSE))
        ZULambdaNotice::Show(PopupCommon::DESC::CLOSE_LEAGUE_YOU_CAN_PVP_BUT_NOT_RECORD);
    // No return follows the closed-league notice above, so the ticket result is checked in that
    // case as well.
    if (js::get_int(dict, "result") == RESULT_NO_TICKET) {
        spdlog::error("--------- 티켓이 모자란데 PVP를 시작하려고 함 :{}", js::get_text(dict, "remainTime"));
        // The loading curtain waits for this answer and listens to ERROR:
        // without it the curtain would stay up for good.
        NotifyRequest(ZU_REQUEST::ERROR, engine::Value(engine::ValueMap{{"req", int32_t{1}}}));
        return;
    }
    if (IPvpLink* pvp = Link("pvp_start"))
        pvp->ResponsePVPStart(js::get_int(dict, "tickets"), js::get_int(dict, "remainTime"),
                              js::get_int(dict, "sec_close_league"), js::get_int(dict, "week_remain_num"),
                              js::get_int(dict, "league_num"));
}

void ZULambdaAPI::ResponsePvpEnd(const Json& dict)
{
    // A refused end stops here, so the controller receives no new ground or rating.
    if (js::get_int(dict, "result") == RESULT_END_REFUSED) {
        ZULambdaNotice::Show(PopupCommon::DESC::AWS_UNKNOWN_ERROR);
        return;
    }
    if (IPvpLink* pvp = Link("pvp_end"))
        pvp->ResponsePVPEnd(js::get_bool(dict, "isvictory"), js::get_int(dict, "ground"), js::get_int(dict, "rating"),
                            js::get_int(dict, "winRating"));
}

void ZULambdaAPI::ResponsePvpGetRecords(const Json& dict)
{
    IPvpLink* pvp = Link("pvp_get_result_list");
    if (!pvp)
        return;
    // Old records go only once a controller is known. An empty or missing "records" list therefore
    // leaves an empty list that still counts as loaded.
    pvp->ClearRecords();
    for (const Json& row : js::get_array(dict, "records")) {
        PvpRecord r;
        r._recordId = js::get_text(row, "resultid");
        r._enemyId = js::get_text(row, "eid");
        r._enemyName = js::get_text(row, "ename");
        r._enemyGround = js::get_int(row, "eground");
        r._enemyRating = js::get_int(row, "erating");
        r._isAttack = js::get_bool(row, "is_attack");
        r._isVictory = js::get_bool(row, "is_victory");
        r._canMatch = js::get_bool(row, "can_match");
        r._diffTime = js::get_int(row, "difftime");
        r._isRevenged = js::get_bool(row, "is_revenged");
        r._isRevengeVictory = js::get_bool(row, "is_victory_revenge");
        pvp->AddRecord(r);
    }
    // The flag is set after the last row and before the response call, so the controller is
    // already marked as loaded when it is told.
    pvp->FlagLoadedRecord();
    pvp->ResponsePvpRecord();
}

void ZULambdaAPI::ResponsePvpGetRankings(const Json& dict)
{
    IPvpLink* pvp = Link("pvp_get_ranking_list");
    if (!pvp)
        return;
    // One ground applies to the whole list: it is stamped on each row and passed again with the
    // rating limits below.
    const int ground = js::get_int(dict, "ground");
    pvp->CleaRankings();
    for (const Json& row : js::get_array(dict, "rankings"))
        pvp->AddRanking(Ranking(row, ground, true));
    pvp->FlagLoadedRanking();
    pvp->ResponsePvpRanking(ground, js::get_int(dict, "ground_min_rating"), js::get_int(dict, "ground_max_rating"),
                            js::get_int(dict, "reward_dia"), js::get_int(dict, "reward_honor"));
}

void ZULambdaAPI::ResponsePvpGetTop100(const Json& dict)
{
    IPvpLink* pvp = Link("get_top_100");
    if (!pvp)
        return;
    pvp->CleaTop100();
    // Each row brings its own ground here, and false skips the win and loss counters.
    for (const Json& row : js::get_array(dict, "top100"))
        pvp->AddRankingTop100(Ranking(row, js::get_int(row, "ground"), false));
    pvp->FlagLoadedTop100();
    pvp->ClearTop100Reward();
    const Json rewards = js::get_object(dict, "rewards");
    // Each key is a place written as text and each value its reward: {"10": 50} becomes the call
    // (10, 50). As the keys are text, do not rely on the brackets coming in numeric order.
    for (const auto& [place, reward] : rewards.items()) {
        int sunwi = 0;
        const auto [end, ec] = std::from_chars(place.data(), place.data() + place.size(), sunwi);
        // Both tests are needed. "10th" parses as 10 without an error but stops before the end,
        // while an empty key or a number too big for int sets ec.
        if (ec != std::errc() || end != place.data() + place.size()) {
            spdlog::warn("ZULambdaAPI: top-100 reward bracket \"{}\" is not a place; skipped", place);
            continue;
        }
        // A reward that cannot be read as an integer counts as 0, and its bracket is still added.
        pvp->AddRankingTop100Reward(sunwi, static_cast<int>(js::to_int64(reward).value_or(0)));
    }
    pvp->ResponseTop100();
}

void ZULambdaAPI::ResponsePvpGetOldTop100(const Json& dict)
{
    IPvpLink* pvp = Link("get_old_top_100");
    if (!pvp)
        return;
    pvp->ClearOldRankingTop100();
    for (const Json& row : js::get_array(dict, "old_top100"))
        pvp->AddOldRankingTop100(Ranking(row, js::get_int(row, "ground"), false));
    pvp->ResponseOldTop100();
}

void ZULambdaAPI::ResponsePvpMakeFullTicket(const Json& dict)
{
    // On a refused spend SynchDia has already shown its notice; the tickets stay unchanged and the
    // diamond popup is not closed.
    if (!SynchDia(dict))
        return;
    if (IPvpLink* pvp = Link("make_full_ticket"))
        pvp->ResponsePvpMakeFullTicket(js::get_int(dict, "tickets"));
    // This runs even without a PVP controller, since the charge has been settled by now.
    if (PopupManager* pm = PopupManager::Instance())
        pm->ClosePopupIfAlive(POPUP::COMMON_DIAMOND);
}
