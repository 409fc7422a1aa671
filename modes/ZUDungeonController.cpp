/*
 * Runs the dungeon mode on top of one timer table: a dungeon is open while its timer exists, and
 * the search cooldown, the ticket refill and the battle clock are further timers in the same
 * table. Init binds the timer events and restores the save; after that StartMethod, UpdateMethod
 * and CompleteMethod carry timer changes to the menu and the listeners. A battle goes from
 * EnterDungeon through StartDungeon to DoneDungeon, which moves the progress and starts
 * ShowDungeonResult to pay the reward and lead back to the sub-menu.
 */
#include "modes/ZUDungeonController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <spdlog/spdlog.h>

#include "battle/ZUGameController.h"
#include "data/Defs.h"
#include "data/ZUDataManager.h"
#include "engine/App.h"
#include "engine/Objects.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "modes/DungeonSearch.h"
#include "modes/DungeonTickets.h"
#include "modes/screens/MenuDungeon.h"
#include "modes/screens/SubMenuDungeon.h"
#include "modes/screens/ZUDungeonIngame.h"
#include "modes/screens/ZULoading.h"
#include "server/KWAnalytics.h"
#include "shell/PopupManager.h"
#include "shell/VALUE_CHANGE_CATEGORY.h"
#include "shell/ZUValueChangeDetector.h"
#include "shell/screens/PopupCommon.h"
#include "state/SAVELOAD_100.h"
#include "state/UpgradeEvents.h"
#include "state/ZULocalUser.h"

namespace {

constexpr int NUM_DUNGEONS = Defs::MAX_DUNGEON;
constexpr int LAST_DIFFICULTY = Defs::MAX_DIFFICULTY_DUNGEON - 1;
constexpr int STAGES = Defs::MAX_SUB_DUNGEON;

bool InRange(int num) { return num >= 0 && num < NUM_DUNGEONS; }

void Broadcast(int32_t index, int value)
{
    if (ZUValueChangeDetector* detector = ZUValueChangeDetector::Instance())
        detector->Detect_Value_Int(ValueChangeKeys::Key(VALUE_CHANGE_CATEGORY::DUNGOEN, index), value);
}

void Analytics(const char* kind, int num, int stageIndex)
{
    if (KWAnalytics* analytics = engine::find_first<KWAnalytics>())
        analytics->CustomEvent(std::string(kind) + std::to_string(num), {{"progress", stageIndex}});
}

} // namespace

ZUDungeonController* ZUDungeonController::Find() { return engine::find_first<ZUDungeonController>(); }

ZUGameController* ZUDungeonController::Battle()
{
    // Only once the scene's battle controller is known: a scene without one
    // (a screen test) must not start one.
    return ZUGameController::IsNullInstance() ? nullptr : ZUGameController::Instance();
}

// ---- Start-up ------------------------------------------------------------------

void ZUDungeonController::Init()
{
    // A second call would bind the timer events again and throw away progress made since the save
    // was loaded.
    if (_isInited)
        return;
    ZUUpgradeController* timers = &ZUUpgradeController::StartOn(game_object(), POLL_INTERVAL);
    _upgradeC = timers;
    // The events are bound before Reset, so that timers restored there can reach the menu through
    // StartMethod.
    BindUpgradeEvent(timers->OnStartedUpgrade(), *this, &ZUDungeonController::StartMethod);
    BindUpgradeEvent(timers->OnRefreshedUpgrade(), *this, &ZUDungeonController::UpdateMethod);
    BindUpgradeEvent(timers->OnCompletedUpgrade(), *this, &ZUDungeonController::CompleteMethod);
    _dungeonList.clear();
    _enemyNumberChecker.clear();
    _enemyNumberNotifier.clear();
    Reset();
    _isInited = true;
    // Comes after Reset because FillSave copies _dungeonList: a save taken while the list was
    // still empty would hold no dungeons.
    SAVELOAD_100::AddSaveProvider(engine::Ref<ZUSaveProvider>(this));
}

void ZUDungeonController::Reset()
{
    const ZULocalUser& user = ZULocalUser::Instance();
    // The menu is emptied first, as the timers started further down open its slots again.
    if (MenuDungeon* menu = _menuDungeon.get())
        menu->Clear();
    CatchUpTickets();

    _dungeonList.clear();
    for (int num = 0; num < NUM_DUNGEONS; ++num) {
        const ZUDungeonInfo* info = user.GetLoadedDungeonInfo(num);
        // A dungeon the save does not know starts at difficulty 0, stage 0.
        ZUDungeonData data{GetDungeonIndex(num), info ? info->_difficulty : 0, info ? info->_progress : 0};
        // A damaged save cannot put the frontier outside the tables.
        SAVELOAD_100::CapDungeon(data);
        // CapDungeon is followed by a lower bound of 0, since both numbers go into stage indexes
        // and a negative one would point before the tables.
        data._difficulty = std::max(0, data._difficulty);
        data._progress = std::max(0, data._progress);
        _dungeonList.push_back(data);
        if (info && info->_isDoing)
            _upgradeC->StartUpgrade(data._index, info->_time, false);
    }

    // A saved end of 0 means that no search was under way, so no timer starts and the button stays
    // usable.
    const double searchEnd = user.GetLoadedSearchDugeonInfo();
    if (searchEnd != 0.0)
        _upgradeC->StartUpgrade(INDEX_SEARCH_TIME, searchEnd, false);
    if (MenuDungeon* menu = _menuDungeon.get())
        menu->InteractableSearchButton(searchEnd == 0.0);
}

void ZUDungeonController::CatchUpTickets()
{
    ZULocalUser& user = ZULocalUser::Instance();
    const DungeonTickets::CatchUp due = DungeonTickets::CatchUpFromSave(
        GetTicketNum(), GetTicketCap(), user.GetLoadedTicketEndTime(TOKEN::DUNGEON_TICKET), Formula::GetUnixTimeStampUTC());
    // At or above the cap the held tickets stay as they are, and no refill timer is started.
    if (!due.changed)
        return;
    if (due.timerEnd)
        _upgradeC->StartUpgrade(INDEX_TICKET_TIME, *due.timerEnd, false);
    // With a 600 s period and a cap of 5, 2 tickets whose timer ended 700 s ago become 4, and the
    // next one is due in 500 s. Had it ended 1500 s ago, 3 would be due, the cap would be reached
    // and neither timer would start.
    if (due.timerRemain)
        _upgradeC->StartUpgradeWithRemainTime(INDEX_TICKET_TIME, *due.timerRemain, false);
    user.AssignToken(TOKEN::DUNGEON_TICKET, ZUDouble(due.tickets), false);
}

void ZUDungeonController::OnTabbed()
{
    ZUUpgradeController* timers = _upgradeC.get();
    MenuDungeon* menu = _menuDungeon.get();
    if (!timers || !menu)
        return;
    // Only enables the button; while a search timer exists its state is left to StartMethod and
    // CompleteMethod.
    if (!timers->IsExist(INDEX_SEARCH_TIME))
        menu->InteractableSearchButton(true);
    RefreshMenuFlags();
}

void ZUDungeonController::RefreshMenuFlags()
{
    // Closes the slots whose timer has gone and opens none, since opening is done by StartMethod.
    if (MenuDungeon* menu = _menuDungeon.get())
        for (int num = 0; num < NUM_DUNGEONS; ++num)
            if (!IsOpenDungeon(GetDungeonIndex(num)))
                menu->OpenDungeon(num, false);
}

// ---- Dungeons and progress ---------------------------------------------------------

ZUDungeonData* ZUDungeonController::Data(int num)
{
    // The list size is checked as well as the range, because the list is empty until Reset has
    // filled it.
    return InRange(num) && static_cast<size_t>(num) < _dungeonList.size() ? &_dungeonList[static_cast<size_t>(num)]
                                                                          : nullptr;
}

const ZUDungeonData* ZUDungeonController::GetDungeonData(int num) const
{
    // The cast lets both versions share one bounds check; the result is handed out as const again.
    return const_cast<ZUDungeonController*>(this)->Data(num);
}

int ZUDungeonController::GetDungeonProgress(int num) const
{
    const ZUDungeonData* d = GetDungeonData(num);
    // Puts difficulty and stage on one scale, the one used for stage indexes. If STAGES were 10,
    // stage 3 of difficulty 2 would be 23. The -1 for an unknown dungeon is below every stage, so
    // EnterDungeon refuses them all.
    return d ? d->_progress + STAGES * d->_difficulty : -1;
}

bool ZUDungeonController::IsOpenDungeon(int32_t index) const
{
    const ZUUpgradeController* timers = _upgradeC.get();
    return timers && timers->IsExist(index);
}

double ZUDungeonController::GetDungeonEndTime(int32_t index) const
{
    const ZUUpgradeController* timers = _upgradeC.get();
    // Without a timer table the answer is the current time, so the timer reads as just ended.
    return timers ? timers->GetEndTime(index) : Formula::GetUnixTimeStampUTC();
}

// ---- Tickets ---------------------------------------------------------------------------

int ZUDungeonController::GetTicketCap() { return std::max(1, ZULocalUser::Instance().GetDungoneTotalTicketNum()); }

// Charges for a whole cap however many tickets are held, in step with MakeDungeonTicketFull, which
// adds a whole cap.
int ZUDungeonController::GetFullTicketPrice() { return GetTicketCap() * Defs::COST_MAKE_DUNGEON_TICKET_BY_ONE; }

int ZUDungeonController::GetTicketNum() const
{
    return ZULocalUser::Instance().GetToken(TOKEN::DUNGEON_TICKET).GetInt1000ForSecure();
}

void ZUDungeonController::TouchTicket()
{
    ZUUpgradeController* timers = _upgradeC.get();
    // A refill already under way is left alone, so spending a second ticket does not set the wait
    // back to a full period.
    if (!timers || timers->IsExist(INDEX_TICKET_TIME))
        return;
    if (GetTicketNum() < GetTicketCap())
        timers->StartUpgradeWithRemainTime(INDEX_TICKET_TIME, Defs::TIME_REFRESH_DUNGEON_TOKEN, false);
}

void ZUDungeonController::MakeDungeonTicketFull()
{
    ZULocalUser::Instance().AddToken(TOKEN::DUNGEON_TICKET, ZUDouble(GetTicketCap()));
    // After a whole cap has been added there is nothing to refill, so the timer is dropped.
    if (ZUUpgradeController* timers = _upgradeC.get())
        timers->ForceClear(INDEX_TICKET_TIME);
}

double ZUDungeonController::GetTicketEndTime() const { return GetDungeonEndTime(INDEX_TICKET_TIME); }

// ---- Search ------------------------------------------------------------------------------

bool ZUDungeonController::GetIsSearchDungeon() const { return IsOpenDungeon(INDEX_SEARCH_TIME); }

double ZUDungeonController::GetSearchEndTime() const { return GetDungeonEndTime(INDEX_SEARCH_TIME); }

void ZUDungeonController::SearchDungeon()
{
    ZUUpgradeController* timers = _upgradeC.get();
    if (!timers)
        return;
    // The open timers are what the menu's slots mirror.
    std::array<bool, DungeonSearch::NUM_DUNGEONS> open{};
    // MAX_DUNGEON must not be larger than DungeonSearch::NUM_DUNGEONS, which sets the size of this
    // array.
    for (int num = 0; num < NUM_DUNGEONS; ++num)
        open[static_cast<size_t>(num)] = IsOpenDungeon(GetDungeonIndex(num));
    ZULocalUser& user = ZULocalUser::Instance();
    const int picked = DungeonSearch::PickDungeonToOpen(open, user.GetLastOpenDungeonNum());
    // Leaves before the cooldown is touched, so a search with every dungeon open does not cost the
    // player a wait.
    if (picked < 0) {
        if (PopupManager* pm = PopupManager::Instance())
            pm->Show(POPUP::COMMON, static_cast<uint32_t>(PopupCommon::TYPE::ONLY_CONFIRM),
                     engine::Value(static_cast<int32_t>(PopupCommon::DESC::YOU_OPEN_ALL_DUNGEON)));
        return;
    }
    // The next search goes on from here: after dungeon 1, with 2 still open, it picks 3 and a
    // later one starts at 4.
    user.SetLastOpenDungeonNum(picked);
    timers->StartUpgradeWithRemainTime(GetDungeonIndex(picked), Defs::TIME_DUNGEON_OPEN, false);
    // A search can come while the cooldown is still running, as with the diamond reply, so the old
    // timer goes and a full one takes its place.
    timers->ForceClear(INDEX_SEARCH_TIME);
    timers->StartUpgradeWithRemainTime(INDEX_SEARCH_TIME, Defs::TIME_DUNGEON_SEARCH, false);
    // Saved last, so that FillSave finds the new dungeon and search timers in the table.
    user.SaveMB();
    engine::app().prefs().flush();
}

void ZUDungeonController::ShowSearchTutorial()
{
    if (ZULocalUser::Instance().GetTutorialDone(TUTORIAL_INDEX::FIRST_PRESS_DUNGEON_SEARCH))
        return;
    if (ZUGameController* gc = Battle())
        gc->Tutorial().ShowTutorial(TUTORIAL_INDEX::FIRST_PRESS_DUNGEON_SEARCH, SEARCH_TUTORIAL_DELAY);
}

void ZUDungeonController::BuyWithDia(int price, const std::function<void()>& send)
{
    // Only checks that the diamonds suffice; nothing is deducted here, and the purchase itself is
    // up to `send`.
    if (ZULocalUser::Instance().IsFullToken(TOKEN::DIAMOND, price)) {
        send();
        return;
    }
    if (PopupManager* pm = PopupManager::Instance())
        pm->Show(POPUP::COMMON, static_cast<uint32_t>(PopupCommon::TYPE::ONLY_CONFIRM),
                 engine::Value(static_cast<int32_t>(PopupCommon::DESC::NOT_ENOUGH_DIA)));
}

// ---- Sub-menu navigation -------------------------------------------------------------------

void ZUDungeonController::ShowSubMenu(int num, int difficulty, int progress, int currDifficulty)
{
    // The sub-menu gets its content before the navigation switches to it.
    if (SubMenuDungeon* sub = _subMenumDungeon.get())
        sub->SelectNum(num, difficulty, progress, currDifficulty);
    if (NaviMianSub* navi = _navi.get())
        navi->ClickGotoSub();
}

void ZUDungeonController::EnterSubMenu(int num)
{
    const ZUDungeonData* d = GetDungeonData(num);
    if (!d)
        return;
    // Leaving for the stage list ends the battle clock, so it cannot run on into something else.
    if (ZUUpgradeController* timers = _upgradeC.get())
        timers->ForceClear(INDEX_ING_TIME);
    ShowSubMenu(num, d->_difficulty, d->_progress, -1);
}

// Takes the difficulty and stage from the caller instead of the stored progress, which lets
// ShowDungeonResult go back to the stage just played.
void ZUDungeonController::EnterSubMenuManual(int num, int difficulty, int progress)
{
    if (!InRange(num))
        return;
    if (ZUUpgradeController* timers = _upgradeC.get())
        timers->ForceClear(INDEX_ING_TIME);
    ShowSubMenu(num, difficulty, progress, -1);
}

void ZUDungeonController::GotoPrevDifficulty(int num, int difficulty)
{
    if (const ZUDungeonData* d = GetDungeonData(num))
        ShowSubMenu(num, d->_difficulty, d->_progress, std::max(difficulty - 1, 0));
}

void ZUDungeonController::GotoNextDifficulty(int num, int difficulty)
{
    if (const ZUDungeonData* d = GetDungeonData(num))
        ShowSubMenu(num, d->_difficulty, d->_progress, std::min(difficulty + 1, LAST_DIFFICULTY));
}

// ---- A battle ------------------------------------------------------------------------------------

bool ZUDungeonController::EnterDungeon(int num, int subNum, int difficulty)
{
    // The first unfinished stage may be entered and so may all earlier ones. The single bounds
    // come first because the sum alone would mislead: with 10 stages, stage 13 of difficulty 1
    // would pass for stage 3 of difficulty 2.
    if (!InRange(num) || subNum < 0 || subNum >= STAGES || difficulty < 0 || difficulty > LAST_DIFFICULTY ||
        subNum + STAGES * difficulty > GetDungeonProgress(num)) {
        spdlog::warn("ZUDungeonController: dungeon {} stage {} difficulty {} cannot be entered", num, subNum,
                     difficulty);
        return false;
    }
    // Its 24 hours may have run out while its stages were on screen.
    if (!IsOpenDungeon(GetDungeonIndex(num))) {
        RefreshMenuFlags();
        if (NaviMianSub* navi = _navi.get())
            navi->ClickGotoMain();
        return false;
    }
    ZULoading* loading = _loading.get();
    if (!loading) {
        spdlog::error("ZUDungeonController: no loading curtain to start dungeon {}", num);
        return false;
    }
    // From here the loading curtain takes over; true means that it has been raised, not that the
    // battle has begun.
    loading->game_object().set_active(true);
    loading->Reset(num, subNum, difficulty);
    return true;
}

void ZUDungeonController::StartDungeon()
{
    if (ZUDungeonIngame* panel = _dungeonIngame.get())
        panel->Show(true);
    if (ZUUpgradeController* timers = _upgradeC.get()) {
        // Cleared before it is started, so each battle gets the full time.
        timers->ForceClear(INDEX_ING_TIME);
        timers->StartUpgradeWithRemainTime(INDEX_ING_TIME, Defs::TIME_DUNGEON_ING, false);
    }
}

void ZUDungeonController::ReadyGo(int num, int subNum, int difficulty)
{
    if (ZUDungeonIngame* panel = _dungeonIngame.get())
        panel->Reset(num, subNum, difficulty);
}

void ZUDungeonController::DoneDungeon(int num, int subNum, int difficulty, bool isSuccess)
{
    ZUDungeonData* item = Data(num);
    if (!item) {
        spdlog::error("ZUDungeonController: the end of a battle in unknown dungeon {}", num);
        return;
    }
    const int stageIndex = subNum + STAGES * difficulty;
    bool isPioneer = false;
    if (isSuccess) {
        ZULocalUser& user = ZULocalUser::Instance();
        // Only a win costs a ticket. A win with none left still counts, and the check keeps the
        // number from going below zero.
        if (GetTicketNum() > 0)
            user.SpendToken(TOKEN::DUNGEON_TICKET, ZUDouble(1));
        // After the spending, so that a drop from the cap to one below it starts the refill.
        TouchTicket();
        // Only a win at the first unfinished stage moves the progress; replaying an older stage
        // changes nothing and is not a pioneer win.
        if (item->_difficulty == difficulty && item->_progress == subNum) {
            item->_progress = subNum + 1;
            isPioneer = true;
        }
        // Past the last stage the next difficulty begins at stage 0. At the last difficulty the
        // progress is put back on its final stage, which keeps it inside the tables and lets that
        // stage be played again.
        if (item->_progress >= STAGES) {
            item->_difficulty += 1;
            item->_progress = 0;
            if (item->_difficulty > LAST_DIFFICULTY) {
                item->_difficulty = LAST_DIFFICULTY;
                item->_progress = STAGES - 1;
            }
        }
        Analytics("DungeonSuccess_", num, stageIndex);
        user.SaveMB();
    } else {
        Analytics("DungeonFail_", num, stageIndex);
    }
    // One result runs at a time: an earlier one still waiting is stopped before the new one
    // starts.
    if (_resultTask)
        stop_task(_resultTask);
    _resultTask = start_task(ShowDungeonResult(num, subNum, difficulty, isSuccess, isPioneer));
}

ZUDouble ZUDungeonController::GetReward(int num, int stageIndex)
{
    const ZU_DB::DungeonParam* row = ZUDataManager::Instance().GetDungeonParam(num, stageIndex);
    // A stage without a row in the table pays zero.
    return row ? ZUDouble(row->RewardF(), row->RewardJ()) : ZUDouble();
}

ZUDouble ZUDungeonController::GetRewardBonus(const ZUDouble& reward)
{
    const int n = ZULocalUser::Instance().GetNumBuyShopItem(SHOP_BUFF_DUNGEON_MATERIAL);
    ZUDouble bonus;
    // The bonus grows in proportion to the number bought and is zero when none was.
    if (n >= 1) {
        bonus = reward;
        bonus.Multiple(n * 100);
        bonus.ShiftUnitDown(1);
    }
    return bonus;
}

std::string ZUDungeonController::RewardText(const ZUDouble& reward, const ZUDouble& bonus)
{
    if (!bonus.IsBigger(ZUDouble()))
        return reward.GetStringNum();
    return engine::text::format("{0} <color=#68ff40>+ {1}</color>", reward.GetStringNum(), bonus.GetStringNum());
}

engine::Task ZUDungeonController::ShowDungeonResult(int num, int subNum, int difficulty, bool isSuccess,
                                                     bool isPioneer)
{
    co_await engine::wait_seconds(DELAY_RESULT);
    PopupManager* pm = PopupManager::Instance();
    if (isSuccess) {
        // Looked up by the stage that was played, because DoneDungeon may already have moved the
        // stored progress on.
        const ZUDouble reward = GetReward(num, subNum + STAGES * difficulty);
        const ZUDouble bonus = GetRewardBonus(reward);
        ZUDouble total = reward;
        total.Add(bonus);
        // The materials follow one another in TOKEN in dungeon order, so dungeon 2 pays MATERIAL_0
        // + 2. That order must be kept.
        const TOKEN material = static_cast<TOKEN>(static_cast<int>(TOKEN::MATERIAL_0) + num);
        // Credited before the popup and without regard to it, so the reward arrives even when
        // there is no popup manager.
        ZULocalUser::Instance().AddToken(material, total);
        engine::Value dict;
        dict.set("reward", engine::Value::opaque(reward));
        dict.set("bonus", engine::Value::opaque(bonus));
        if (pm)
            pm->Show(POPUP::WIN_DUNGEON, static_cast<uint32_t>(material), dict);
    } else if (pm) {
        pm->Show(POPUP::DEFEATED, 0, engine::Value(int32_t{0}));
    }
    if (ZUDungeonIngame* panel = _dungeonIngame.get())
        panel->Show(false);
    // A pioneer win shows the new progress; a replay or a defeat goes back to the stage just
    // played.
    if (isSuccess && isPioneer)
        EnterSubMenu(num);
    else
        EnterSubMenuManual(num, difficulty, subNum);
    co_await engine::wait_seconds(DELAY_END_TIMER);
    // With the handle emptied, the next DoneDungeon finds no old task to stop.
    _resultTask = {};
    if (ZUUpgradeController* timers = _upgradeC.get())
        timers->ForceClear(INDEX_ING_TIME);
}

// ---- Enemy counters ------------------------------------------------------------------------------

void ZUDungeonController::CleanEnemyDetector()
{
    // Needed between battles, since both maps keep the first entry of a kind and would ignore the
    // numbers and receivers of the next one.
    _enemyNumberChecker.clear();
    _enemyNumberNotifier.clear();
}

void ZUDungeonController::SetEnemyNumber(int index, int num)
{
    // A kind counts once per battle.
    if (!_enemyNumberChecker.emplace(index, num).second)
        return;
    if (auto it = _enemyNumberNotifier.find(index); it != _enemyNumberNotifier.end())
        if (engine::GameObject* go = it->second.get())
            go->send("NotifyNum", engine::Value(static_cast<int32_t>(num)));
}

void ZUDungeonController::RegistRecievr_EnemyNum(int index, engine::GameObject& go)
{
    // The first receiver of a kind stays until the next clean. It is not told a number set earlier
    // and can read that with GetEnemyNumber.
    _enemyNumberNotifier.emplace(index, engine::Ref<engine::GameObject>(&go));
}

int ZUDungeonController::GetEnemyNumber(int index) const
{
    const auto it = _enemyNumberChecker.find(index);
    // -1 means that the kind was never set, as opposed to 0, when all of it have spawned.
    return it == _enemyNumberChecker.end() ? -1 : it->second;
}

void ZUDungeonController::NotifySpawnEnemy(int index)
{
    const auto it = _enemyNumberChecker.find(index);
    if (it == _enemyNumberChecker.end())
        return;
    // Counts down to 0 and stays there: a kind set to 2 reads 1, 0, 0 over three spawns.
    it->second = std::max(0, it->second - 1);
    if (auto n = _enemyNumberNotifier.find(index); n != _enemyNumberNotifier.end())
        if (engine::GameObject* go = n->second.get())
            go->send("NotifyNum", engine::Value(static_cast<int32_t>(it->second)));
}

// ---- Server replies -----------------------------------------------------------------------------------

void ZUDungeonController::ResponSearchDungeonDia()
{
    SearchDungeon();
    if (PopupManager* pm = PopupManager::Instance())
        pm->ClosePopupIfAlive(POPUP::COMMON_DIAMOND);
    ShowSearchTutorial();
}

void ZUDungeonController::ResponFullDungeonTicket()
{
    MakeDungeonTicketFull();
    if (PopupManager* pm = PopupManager::Instance())
        pm->ClosePopupIfAlive(POPUP::COMMON_DIAMOND);
    // MakeDungeonTicketFull does not save by itself, unlike SearchDungeon.
    ZULocalUser::Instance().SaveMB();
}

// ---- Timer events -------------------------------------------------------------------------------------

void ZUDungeonController::StartMethod(int32_t index)
{
    // These two timers have no place in the dungeon menu.
    if (index == INDEX_TICKET_TIME || index == INDEX_ING_TIME)
        return;
    MenuDungeon* menu = _menuDungeon.get();
    if (!menu)
        return;
    if (index == INDEX_SEARCH_TIME)
        menu->InteractableSearchButton(false);
    else if (InRange(GetDungeonNum(index)))
        menu->OpenDungeon(GetDungeonNum(index), true);
}

void ZUDungeonController::UpdateMethod(int32_t index)
{
    // Whole seconds, cut off and not rounded: 12.9 s left is sent as 12.
    if (const ZUUpgradeController* timers = _upgradeC.get())
        Broadcast(index, static_cast<int>(timers->GetRemainTime(index)));
}

void ZUDungeonController::CompleteMethod(int32_t index)
{
    // Listeners get -1 as the sign that the timer is over, which differs from 0 for less than a
    // second left.
    Broadcast(index, -1);
    switch (index) {
    case INDEX_ING_TIME:
        // Time running out loses the battle only while a dungeon fight is still on. The clock can
        // outlast the fight, as DoneDungeon does not stop it.
        if (ZUGameController* gc = Battle();
            gc && gc->IsFighting() && gc->GetTypeIngame() == ZUGameController::TYPE_INGAME::DUNGEON)
            gc->Defeat_Battle();
        return;
    case INDEX_SEARCH_TIME:
        if (MenuDungeon* menu = _menuDungeon.get())
            menu->InteractableSearchButton(true);
        return;
    case INDEX_TICKET_TIME:
        ZULocalUser::Instance().AddToken(TOKEN::DUNGEON_TICKET, ZUDouble(1));
        // Starts the next refill until the cap is reached. For this the finished timer must
        // already be out of the table, or TouchTicket would take it for a running one.
        TouchTicket();
        return;
    default:
        if (MenuDungeon* menu = _menuDungeon.get(); menu && InRange(GetDungeonNum(index)))
            menu->OpenDungeon(GetDungeonNum(index), false);
        return;
    }
}

// ---- Save -----------------------------------------------------------------------------------------------

void ZUDungeonController::FillSave(ZUSaveLiveState& save)
{
    save.dungeons.clear();
    for (ZUDungeonData& d : _dungeonList) {
        // Works on the live list, so the cap also corrects the progress in play and not just the
        // saved copy.
        SAVELOAD_100::CapDungeon(d);
        save.dungeons.push_back({d, IsOpenDungeon(d._index), GetDungeonEndTime(d._index)});
    }
    save.isSearchDungeon = GetIsSearchDungeon();
    save.searchEndTime = GetSearchEndTime();
    save.dungeonTicketEndTime = GetTicketEndTime();
}

const engine::MethodTable* ZUDungeonController::method_table() const
{
    // Built once and kept, so the returned pointer stays valid; it extends the base component's
    // table with the three timer handlers under their names.
    static const engine::MethodTable t(Component::method_table(), {{"StartMethod", &ZUDungeonController::StartMethod},
                                                                   {"UpdateMethod", &ZUDungeonController::UpdateMethod},
                                                                   {"CompleteMethod",
                                                                    &ZUDungeonController::CompleteMethod}});
    return &t;
}
