/*
 * Runs the league: it sends the enter, match, start and end requests through ZULambdaAPI, keeps
 * what each reply brings, and drives the battle's time limit, the opponent's spells and the ticket
 * refill from one timer table. Ratings, tickets and the opponent's decks change mainly in the
 * Response methods, which also refresh the screens. The usual order is Init, enter, match, start
 * and RequestPVPEnd, whose reply pays for a win. Spells depend on both _isPvpBattleOn and the
 * battle controller's own state, because the start reply arrives before the fight is built.
 */
#include "modes/ZUPVPController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <spdlog/spdlog.h>

#include "battle/ZUGameController.h"
#include "collection/ZUItemController.h"
#include "collection/ZURelicController.h"
#include "data/Defs.h"
#include "data/ZUDataManager.h"
#include "economy/ZUShopController.h"
#include "engine/Objects.h"
#include "engine/Random.h"
#include "modes/PvpDeckString.h"
#include "modes/PvpEnemyDeck.h"
#include "modes/screens/PopupPvpMatch.h"
#include "modes/screens/ZULoadingPVP.h"
#include "modes/screens/ZUPvp.h"
#include "server/KWAnalytics.h"
#include "server/ZULambdaAPI.h"
#include "server/ZULambdaNotice.h"
#include "server/ZU_REQUEST.h"
#include "shell/PopupManager.h"
#include "shell/VALUE_CHANGE_CATEGORY.h"
#include "shell/ZUValueChangeDetector.h"
#include "shell/screens/PopupCommon.h"
#include "state/UpgradeEvents.h"
#include "state/ZULocalUser.h"
#include "weapons/ZUMagicController.h"
#include "weapons/screens/BtnMagic.h"

namespace {

// Timers and plain values such as the rating share one index space under the PVP category, so a
// new index must not clash with either kind. Without a detector nothing is sent.
void Broadcast(int32_t index, int value)
{
    if (ZUValueChangeDetector* detector = ZUValueChangeDetector::Instance())
        detector->Detect_Value_Int(ValueChangeKeys::Key(VALUE_CHANGE_CATEGORY::PVP, index), value);
}

KWAnalytics* Analytics() { return engine::find_first<KWAnalytics>(); }

// The three deck strings of the own deck, as the league stores them.
std::string MinionString()
{
    // Each entry pairs the minion's index with its reinforcement. Without an item controller the
    // list stays empty and Write still runs, so the request always has a string to send.
    std::vector<std::pair<int, int>> entries;
    if (const ZUItemController* items = engine::find_first<ZUItemController>())
        for (const ZUMinionData& m : items->GetAllItemList())
            if (m._isOnDeck)
                entries.emplace_back(m._index, m._reinforce);
    return PvpDeckString::Write(entries);
}

std::string RelicString()
{
    // Deck membership is asked by _id, but the entry written carries _index; the two must not be
    // swapped.
    std::vector<std::pair<int, int>> entries;
    if (const ZURelicController* relics = engine::find_first<ZURelicController>())
        for (const ZURelicData& r : relics->GetAllItemList())
            if (relics->IsOnDeck(r._id))
                entries.emplace_back(r._index, r._reinforce);
    return PvpDeckString::Write(entries);
}

std::string MagicString()
{
    // The second number is the spell's level here, not a reinforcement. A _deckNum of -1 marks a
    // spell outside the deck, and null entries of the list are skipped.
    std::vector<std::pair<int, int>> entries;
    if (const ZUMagicController* magics = ZUMagicController::Find())
        for (const auto& m : magics->GetAllMagicDatas())
            if (m && m->_deckNum != -1)
                entries.emplace_back(m->_index, m->_level);
    return PvpDeckString::Write(entries);
}

} // namespace

ZUPVPController* ZUPVPController::Find() { return engine::find_first<ZUPVPController>(); }

ZUGameController* ZUPVPController::Battle()
{
    // A scene without a battle controller (a screen test) must not start one.
    return ZUGameController::IsNullInstance() ? nullptr : ZUGameController::Instance();
}

bool ZUPVPController::IsFightingPvp()
{
    const ZUGameController* battle = Battle();
    return battle && battle->IsFighting() && battle->GetTypeIngame() == ZUGameController::TYPE_INGAME::PVP;
}

void ZUPVPController::Init()
{
    // A second pass would bind the two timer events again and wipe a matched opponent.
    if (IsInited())
        return;
    ZUUpgradeController* timers = &ZUUpgradeController::StartOn(game_object(), POLL_INTERVAL);
    // Kept before the events are bound, since UpdateMethod and RestartTimer reach the table
    // through this field.
    _upgradeC = timers;
    BindUpgradeEvent(timers->OnRefreshedUpgrade(), *this, &ZUPVPController::UpdateMethod);
    BindUpgradeEvent(timers->OnCompletedUpgrade(), *this, &ZUPVPController::CompleteMethod);
    _pvpMinions.clear();
    _pvpRelics.clear();
    _pvpMagics.clear();
    _isSetPvpInfo = false;
    _poolFlags.clear();
    DefaultPushFlagIntoPool();
    if (ZULambdaAPI* api = ZULambdaAPI::Instance())
        api->RegistNotifyRequest(ZU_REQUEST::ERROR, &game_object());
}

// ---- Entering -----------------------------------------------------------------------

void ZUPVPController::RequestPVPEnter()
{
    ZULambdaAPI* api = ZULambdaAPI::Instance();
    // A call that returns false leaves the screen as it is: the menu switch and the analytics
    // event belong to a request that was really made.
    if (!api || !api->CallPvpEnter(MinionString(), RelicString(), MagicString()))
        return;
    if (ZUPvp* menu = _pvpMenu.get())
        menu->ShowPvpMain();
    if (KWAnalytics* analytics = Analytics())
        analytics->EventLeagueEnter();
}

void ZUPVPController::ResponseBojoStart(int ground, int rating)
{
    // Only the fields are set; unlike ResponsePVPEnter nothing is broadcast, so a listener hears
    // of these values with a later reply.
    _ground = ground;
    _rating = rating;
    _isSetPvpInfo = true;
}

void ZUPVPController::ResponsePVPEnter(int ground, int rating, const std::string& nation, int tickets,
                                       int remainTime, int secCloseLeague, int leagueVer, int weekNumRemain,
                                       int leagueNum)
{
    _ground = ground;
    _rating = rating;
    _nation = nation;
    PushFlagIntoPool(_nation);
    _secCloseLeague = secCloseLeague;
    _weekNumRemain = weekNumRemain;
    _leagueVer = leagueVer;
    // The comparison uses the number stored in ZULocalUser, not _leagueNum, so entering the same
    // league repeatedly resets the products only the first time.
    ResetShopForNewLeague(leagueNum);
    _leagueNum = leagueNum;
    _isSetPvpInfo = true;
    // The broadcasts follow the assignments, so a listener that reads this controller back finds
    // the new league data.
    Broadcast(INDEX_RATING, _rating);
    ApplyTickets(tickets, remainTime);
    Broadcast(INDEX_LEAGUE_GROUND, _ground);
    if (ZUPvp* menu = _pvpMenu.get())
        menu->RefreshInfo();
}

void ZUPVPController::ResetShopForNewLeague(int leagueNum)
{
    ZULocalUser& user = ZULocalUser::Instance();
    if (user.GetLocalLeagueNum() == leagueNum)
        return;
    // A new league sells its one-time products again.
    user.SetLocalLeagueNum(leagueNum);
    user.ResetProduct1TimeBuy();
    if (ZUShopController* shop = ZUShopController::Find()) {
        // The shop pages reload after the purchase records are cleared, so that they are rebuilt
        // from the reset state.
        shop->ReloadBuffShop();
        shop->ReloadResourceShop();
        shop->ReloadPackageShop();
    }
    // Saved last, so the new league number and the cleared purchases are written together.
    user.SaveMB();
}

// ---- Matching -------------------------------------------------------------------------

void ZUPVPController::RequestPVPMatch(bool isForceChange)
{
    // _numMatch counts the match replies since the last RequestPVPStart: the first request after a
    // start sends 0, the one after its reply sends 1.
    if (ZULambdaAPI* api = ZULambdaAPI::Instance())
        api->CallPvpMatch(isForceChange, _numMatch);
    if (KWAnalytics* analytics = Analytics()) {
        if (isForceChange)
            analytics->EventLeagueChangeEnemy();
        else
            analytics->EventLeagueMatch();
    }
}

void ZUPVPController::ResponsePVPMatch(const std::string& pvpUid, const std::string& enemyname, int enemyGround,
                                       int enemyRating, int winRating, int loseRating, const std::string& minions,
                                       const std::string& relics, const std::string& magics, int secCloseLeague,
                                       int weekNumRemain, int winAtk, int loseAtk, int winDef, int loseDef,
                                       int enemyWinAtk, int enemyLoseAtk, int enemyWinDef, int enemyLoseDef,
                                       int enemyLeagueVer, const std::string& enemyNation)
{
    ++_numMatch;
    _isMatched = true;
    _winRating = winRating;
    _loseRating = loseRating;
    _enemyUid = pvpUid;
    _enemyName = enemyname;
    _enemyGround = enemyGround;
    _enemyRating = enemyRating;
    _winAtkNum = winAtk;
    _loseAtkNum = loseAtk;
    _winDefNum = winDef;
    _loseDefNum = loseDef;
    _enemyWinAtkNum = enemyWinAtk;
    _enemyLoseAtkNum = enemyLoseAtk;
    _enemyWinDefNum = enemyWinDef;
    _enemyLoseDefNum = enemyLoseDef;
    _enemyLeagueVer = enemyLeagueVer;
    _enemyNation = enemyNation;
    PushFlagIntoPool(_enemyNation);
    _secCloseLeague = secCloseLeague;
    _weekNumRemain = weekNumRemain;
    const ZUDataManager& data = ZUDataManager::Instance();
    // All three decks are replaced before the popup is touched, because it is refreshed or opened
    // to present this opponent.
    _pvpMinions = PvpEnemyDeck::Read(minions, PvpEnemyDeck::Minions(data));
    _pvpRelics = PvpEnemyDeck::Read(relics, PvpEnemyDeck::Relics(data));
    _pvpMagics = PvpEnemyDeck::Read(magics, PvpEnemyDeck::Magics(data));
    PopupManager* pm = PopupManager::Instance();
    if (!pm)
        return;
    // A match popup already on screen is refreshed in place, and one is opened only when none is
    // shown. A shown object without the PopupPvpMatch component is left alone rather than covered
    // by a second popup.
    engine::GameObject* shown = pm->FindShowedPopup(POPUP::PVP_MATCH);
    if (PopupPvpMatch* popup = shown ? shown->get<PopupPvpMatch>() : nullptr)
        popup->RefreshWithMatchedEnemy();
    else if (!shown)
        pm->Show(POPUP::PVP_MATCH, 0, engine::Value(int64_t{0}));
}

// The mean is cut to a whole number: levels 3, 4 and 4 sum to 11 and give 3. An empty deck returns
// 0 before the division, and the 64-bit sum keeps large levels from overflowing.
int ZUPVPController::GetCurrentEnemyAverageReinforce() const
{
    if (_pvpMinions.empty())
        return 0;
    int64_t sum = 0;
    for (const PvpEnemyData& m : _pvpMinions)
        sum += m._level;
    return static_cast<int>(sum / static_cast<int64_t>(_pvpMinions.size()));
}

// ---- Starting ---------------------------------------------------------------------------

void ZUPVPController::RequestPVPStart()
{
    _numMatch = 0;
    ZULoadingPVP* loading = _loadingPvp.get();
    if (loading)
        loading->Show();
    if (PopupManager* pm = PopupManager::Instance())
        pm->ClosePopupIfAlive(POPUP::PVP_MATCH);
    ZULambdaAPI* api = ZULambdaAPI::Instance();
    // True only while a start reply is pending. NotifyReq reacts to an error only in that span,
    // and ResponsePVPStart ends it.
    _isStarting = api && api->CallPvpStart();
    // A start that was not sent gets no reply to lift the curtain: say so now.
    if (!_isStarting) {
        if (loading)
            loading->Lift();
        ZULambdaNotice::Show(PopupCommon::DESC::AWS_UNKNOWN_ERROR);
    }
}

void ZUPVPController::NotifyReq(const engine::Value&)
{
    // The client reports a failed call and a start the server refused (no
    // ticket) this way; either way no start reply will come.
    if (!_isStarting)
        return;
    // Cleared before the notice is shown, so a further error report does not raise it again for
    // the same start.
    _isStarting = false;
    ZULambdaNotice::Show(PopupCommon::DESC::AWS_UNKNOWN_ERROR);
}

void ZUPVPController::ResponsePVPStart(int tickets, int remainTime, int secCloseLeague, int weekNumRemain,
                                       int leagueNum)
{
    _isMatched = false;
    _isStarting = false;
    // The curtain switches the battle once it has been up long enough.
    if (ZULoadingPVP* loading = _loadingPvp.get())
        loading->Load();
    else if (ZUGameController* battle = Battle())
        battle->PrepareForPVP();
    _leagueNum = leagueNum;
    _secCloseLeague = secCloseLeague;
    _weekNumRemain = weekNumRemain;
    ApplyTickets(tickets, remainTime);
    // The limit counts from this reply, so the time spent under the curtain is part of it.
    RestartTimer(INDEX_ING_TIME, Defs::TIME_PVP_ING);
    _isPvpBattleOn = true;
    // The opponent's spells are cast in deck order from position 0; an opponent without spells
    // gets no timer at all.
    _fireEnemyMagicIndex = 0;
    if (!_pvpMagics.empty())
        StartEnemyMagicTimer(engine::rng().range_float(TIME_MIN_SPAWN_MAGIC, TIME_MAX_SPAWN_MAGIC));
    if (ZUPvp* menu = _pvpMenu.get())
        menu->ShowPvpIngame();
}

// ---- The opponent's spells ------------------------------------------------------------------

void ZUPVPController::StartEnemyMagicTimer(float seconds) { RestartTimer(INDEX_ENEMY_MAGIC_SPAWN, seconds); }

// Each timer run casts at most one spell and then starts the next run, so the chain carries
// itself. With three spells, positions 0, 1 and 2 each wait for their own random delay; after the
// third cast the index is 3, equal to the deck's size, and no timer follows.
void ZUPVPController::FireEnemyMagic()
{
    // A spell left over from an ended battle must not reach the next one.
    if (!_isPvpBattleOn || _fireEnemyMagicIndex >= static_cast<int>(_pvpMagics.size()))
        return;
    if (!IsFightingPvp()) {
        // Due while the battle is still being built under the curtain: it
        // waits for the fight.
        if (IsPvpBattleComing())
            StartEnemyMagicTimer(TIME_SILENCED_RETRY);
        return;
    }
    ZUMagicController* magics = ZUMagicController::Find();
    // Silence delays a spell and does not skip it: the index has not moved yet, so the retry casts
    // the same position.
    if (magics && magics->IsSilentEnemy()) {
        StartEnemyMagicTimer(TIME_SILENCED_RETRY);
        return;
    }
    const int position = _fireEnemyMagicIndex++;
    // Taken as a copy, so its values hold whatever the calls below do to _pvpMagics.
    const PvpEnemyData spell = _pvpMagics[static_cast<size_t>(position)];
    // There may be fewer buttons than spells; a spell without a button is cast all the same.
    if (position < static_cast<int>(_pvpEnemyMagicButtons.size()))
        if (BtnMagic* button = _pvpEnemyMagicButtons[static_cast<size_t>(position)].get())
            button->SetNoInteractableOn(false);
    if (magics)
        magics->RunEnemyMagic(spell._index, spell._level);
    if (_fireEnemyMagicIndex < static_cast<int>(_pvpMagics.size()))
        StartEnemyMagicTimer(engine::rng().range_float(TIME_MIN_SPAWN_MAGIC, TIME_MAX_SPAWN_MAGIC));
}

// ---- Ending ------------------------------------------------------------------------------------

void ZUPVPController::StopBattleTimers()
{
    // The ticket refill runs in the same table under INDEX_REMAIN_TIME and is left out here,
    // because the end of a battle must not stop it.
    if (ZUUpgradeController* timers = _upgradeC.get()) {
        timers->ForceClear(INDEX_ING_TIME);
        timers->ForceClear(INDEX_ENEMY_MAGIC_SPAWN);
    }
}

void ZUPVPController::RequestPVPEnd(bool isVictory)
{
    // The battle is over now: neither its limit nor a spell may outlive it.
    StopBattleTimers();
    _isPvpBattleOn = false;
    // Recorded before the request goes out and cleared in ResponsePVPEnd, so a win whose report
    // never gets an answer stays on record.
    if (isVictory)
        ZULocalUser::Instance().SaveTemporarilyPvpVictory();
    _endTask = start_task(SendEnd(isVictory));
    if (ZUPvp* menu = _pvpMenu.get())
        menu->ShowPvpMain();
}

engine::Task ZUPVPController::SendEnd(bool isVictory)
{
    // Another request may be awaited: the result is sent again until it goes.
    for (int attempt = 0; attempt <= END_RETRIES; ++attempt) {
        ZULambdaAPI* api = ZULambdaAPI::Instance();
        // The opponent's fields are read afresh on every try, so they must still describe the
        // battle that was fought when a late try goes out.
        if (api && api->CallPvpEnd(isVictory, _enemyUid, _enemyName, _enemyGround, _enemyRating))
            co_return;
        co_await engine::wait_seconds(END_RETRY_DELAY);
    }
    spdlog::error("ZUPVPController: the battle's result could not be sent");
    // A victory stays pending; the player is offered to report it again.
    if (isVictory)
        if (PopupManager* pm = PopupManager::Instance())
            pm->Show(POPUP::COMMON_STRICT, static_cast<uint32_t>(PopupCommon::TYPE::YES_NO),
                     ZULambdaNotice::Message(PopupCommon::DESC::CONNECTLESS_NETWORK_BUT_PVP_VICTORY), [this] {
                         // Saying yes begins a whole new series of tries, and if that fails too
                         // the question comes up again.
                         _endTask = start_task(SendEnd(true));
                         if (PopupManager* p = PopupManager::Instance())
                             p->CloseLastPopup();
                     });
}

void ZUPVPController::ResponsePVPEnd(bool isV, int ground, int rating, int winRating)
{
    _ground = ground;
    _rating = rating;
    Broadcast(INDEX_RATING, _rating);
    Broadcast(INDEX_LEAGUE_GROUND, _ground);
    PopupManager* pm = PopupManager::Instance();
    if (isV) {
        // The popup takes an unsigned number, so a negative rating change is raised to 0 first;
        // unclamped, -5 would become 4294967291.
        if (pm)
            pm->Show(POPUP::WIN_PVP, static_cast<uint32_t>(std::max(0, winRating)), engine::Value(int64_t{HONOR_FOR_WIN}));
        // The two rewards take different ways: honor is added to the local user directly, while
        // the dia are requested from the server.
        ZULocalUser::Instance().AddToken(TOKEN::HONOR, ZUDouble(HONOR_FOR_WIN));
        if (ZULambdaAPI* api = ZULambdaAPI::Instance())
            api->CallAddDia(Defs::REWARD_DIA_FOR_PVP_WIN);
    } else if (pm) {
        pm->Show(POPUP::DEFEATED_PVP, 0, engine::Value(int64_t{0}));
    }
    // Cleared after a defeat as well as a win, since any end reply settles the battle.
    ZULocalUser::Instance().ClearTemporarilyPvpVictory();
    if (ZUPvp* menu = _pvpMenu.get())
        menu->RefreshInfo();
    StopBattleTimers();
}

// ---- Tickets ------------------------------------------------------------------------------------

int ZUPVPController::GetTicketRemainTime() const
{
    const ZUUpgradeController* timers = _upgradeC.get();
    // No running refill reads as 0. A running one is cut to whole seconds, so 59.9 gives 59.
    if (!timers || !timers->IsExist(INDEX_REMAIN_TIME))
        return 0;
    return static_cast<int>(timers->GetRemainTime(INDEX_REMAIN_TIME));
}

void ZUPVPController::MakePvpTicketFull()
{
    // The local balance only decides whether to ask. No dia or tickets change here; the new count
    // comes with ResponsePvpMakeFullTicket.
    if (!ZULocalUser::Instance().IsFullToken(TOKEN::DIAMOND, ZUDouble(Defs::COST_MAKE_PVP_TICKET_FULL))) {
        ZULambdaNotice::Show(PopupCommon::DESC::NOT_ENOUGH_DIA);
        return;
    }
    if (ZULambdaAPI* api = ZULambdaAPI::Instance())
        api->CallPvpMakeFullTicket();
}

void ZUPVPController::ResponsePvpMakeFullTicket(int tickets)
{
    _tickets = tickets;
    // A refill left running would add one more ticket on top of the full set when it completed.
    if (ZUUpgradeController* timers = _upgradeC.get())
        timers->ForceClear(INDEX_REMAIN_TIME);
    Broadcast(INDEX_TICKET, _tickets);
    // With the timer gone no further update comes, so listeners are given 0 to replace the last
    // countdown value.
    Broadcast(INDEX_REMAIN_TIME, 0);
}

void ZUPVPController::ResponseSynchPvpInfo(int tickets, int remainTime) { ApplyTickets(tickets, remainTime); }

void ZUPVPController::ApplyTickets(int tickets, int remainTime)
{
    // The server's count replaces ours; without a refill time the running
    // timer is left as it is.
    _tickets = tickets;
    if (remainTime > 0)
        RestartTimer(INDEX_REMAIN_TIME, remainTime);
    Broadcast(INDEX_TICKET, _tickets);
    Broadcast(INDEX_REMAIN_TIME, remainTime);
}

// ---- Timers ---------------------------------------------------------------------------------------

void ZUPVPController::RestartTimer(int32_t index, double seconds)
{
    ZUUpgradeController* timers = _upgradeC.get();
    if (!timers)
        return;
    // Clearing first makes the new duration count from now, whatever was left of an earlier run.
    // Callers may also use this when no such timer runs, as for the first spell of a battle.
    timers->ForceClear(index);
    timers->StartUpgradeWithRemainTime(index, seconds, false);
}

void ZUPVPController::UpdateMethod(int32_t index)
{
    // Seconds are cut to whole numbers, so 12.7 goes out as 12 and 0.7 as 0; the value -1 is left
    // to mark completion.
    if (const ZUUpgradeController* timers = _upgradeC.get())
        Broadcast(index, static_cast<int>(timers->GetRemainTime(index)));
}

void ZUPVPController::CompleteMethod(int32_t index)
{
    // Sent before the switch because a case may restart the same timer; listeners thus see the old
    // run end before the new one reports.
    Broadcast(index, -1);
    switch (index) {
    case INDEX_ENEMY_MAGIC_SPAWN:
        FireEnemyMagic();
        break;
    case INDEX_ING_TIME:
        // IsFightingPvp is true only with a battle controller present, which is why Battle() can
        // be used here without a null check. If the fight is not on, the expired limit has no
        // effect.
        if (IsFightingPvp())
            Battle()->Defeat_Battle();
        break;
    case INDEX_REMAIN_TIME:
        // The ticket is counted locally, without a request; the next reply that carries a count
        // replaces it through ApplyTickets.
        ++_tickets;
        Broadcast(INDEX_TICKET, _tickets);
        // Refills run one at a time until the cap: with a cap of 5, going from 3 to 4 starts
        // another run and going from 4 to 5 does not.
        if (_tickets < Defs::NUM_PVP_TICKET)
            RestartTimer(INDEX_REMAIN_TIME, Defs::TIME_REFRESH_PVP_TICKET);
        break;
    default:
        break;
    }
}

const engine::MethodTable* ZUPVPController::method_table() const
{
    // Built once, on the first call, and shared by every instance; it extends the base component's
    // table with the three handlers.
    static const engine::MethodTable t(Component::method_table(), {{"UpdateMethod", &ZUPVPController::UpdateMethod},
                                                                   {"CompleteMethod", &ZUPVPController::CompleteMethod},
                                                                   {"NotifyReq", &ZUPVPController::NotifyReq}});
    return &t;
}
