/*
 * Runs the player's quests from a list of records and a timer table that share the quest index as
 * key. Init builds the timers, Reset fills the records from the loaded save and pays offline gold,
 * and after that clicks change records, spend gold and start timers. A finished timer comes back
 * through CompleteQuest, which pays and, for an automated quest, starts the next cycle.
 * _indexNextAuto divides automated quests from the rest, so the restore, the restart and the top
 * bar all depend on it. Drawing goes through VisibleRow, so game state changes whether or not a
 * row is on screen.
 */
#include "economy/ZUQuestController.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "data/ZUDataManager.h"
#include "economy/OwnTimerTable.h"
#include "economy/screens/PanelQuest.h"
#include "economy/screens/QuestElement.h"
#include "economy/screens/QuestScreens.h"
#include "engine/App.h"
#include "engine/Application.h"
#include "engine/Objects.h"
#include "engine/ResourceRegistry.h"
#include "engine/Time.h"
#include "server/ZULambdaAPI.h"
#include "shell/PopupManager.h"
#include "shell/main/IRelicLink.h"
#include "shell/main/ITutorialLink.h"
#include "state/SAVELOAD_100.h"
#include "state/UpgradeEvents.h"
#include "state/ZULocalUser.h"

namespace {

// Does no range check of its own. Callers first obtain a record for the index or loop over the
// known quest count.
const ZU_DB::QuestParam& Param(int index) { return ZUDataManager::Instance().GetQuestInfo(index); }

ZUDouble AutoCost(const ZU_DB::QuestParam& prm) { return ZUDouble(prm.AutoCostF(), prm.AutoCostJ()); }

bool HasGold(const ZUDouble& price) { return ZULocalUser::Instance().IsFullToken(TOKEN::GOLD, price); }

// Seconds since the last save that count for offline gold: none for a clock
// behind the save (device clock set back, or a save from a clock ahead),
// none without a save time, at most the cap.
double OfflineSeconds(double now, double last)
{
    // With a cap of 43200, a save 50000 seconds old counts as 43200, and one stamped 100 seconds
    // after now counts as 0. The finite test comes first because NaN would pass through the clamp.
    if (!std::isfinite(now) || !std::isfinite(last) || last <= 0.0)
        return 0.0;
    return std::clamp(now - last, 0.0, ZUQuestController::OFFLINE_TIME_CAP);
}

} // namespace

// ---- The battle's link ---------------------------------------------------------

void ZUQuestController::Init()
{
    // The flag is set at the end of Reset, not here. This guard is what keeps the offline gold to
    // a single payment.
    if (_isInited)
        return;
    // Must exist before Reset, which starts timers through _upgradeC without a null test.
    // CompleteQuest is called when a timer ends, UpdateQuest on its refreshes.
    _upgradeC = &OwnTimerTable(*this, POLL_INTERVAL, &ZUQuestController::CompleteQuest, &ZUQuestController::UpdateQuest);
    _questDataList.clear();
    _notifier = ZUNotifier();
    Reset();
    if (PanelQuest* panel = Panel())
        BindPanel(*panel);
    // Registered last, so that a save collected through this provider finds the restored quests
    // and not an empty list.
    SAVELOAD_100::AddSaveProvider(engine::Ref<ZUSaveProvider>(this));
}

// Rebuilds the list from the loaded save, restarts the timers and pays the offline gold. It has no
// guard against a second run; Init supplies that. Pointers to earlier records become invalid here.
void ZUQuestController::Reset()
{
    const ZULocalUser& user = ZULocalUser::Instance();
    const int n = ZUDataManager::Instance().GetQuestsNum();
    _questDataList.clear();
    _questDataList.reserve(static_cast<size_t>(std::max(0, n)));

    // Automated quests are a prefix of stored quests; a damaged index is
    // brought back inside it.
    int stored = 0;
    while (stored < n && user.GetLoadedQuestInfo(stored))
        ++stored;
    // With three stored quests, a saved index of 7 becomes 3 and one of -2 becomes 0. Every quest
    // below the index therefore has a stored record.
    _indexNextAuto = std::clamp(user.GetLoadedQuestNextAutoIndex(), 0, stored);

    const double now = Formula::GetUnixTimeStampUTC();
    // In double: Unix seconds in single precision are off by minutes.
    const double elapsed = OfflineSeconds(now, user.GetLoadedQuestLastTime());
    _autoReward = ZUDouble();

    for (int index = 0; index < n; ++index) {
        const FB_ZU_SAVE::FBQuestInfo* info = user.GetLoadedQuestInfo(index);
        if (!info) {
            // A quest without a stored record still gets an entry, closed and at level 0, so that
            // position in the list and quest index stay equal.
            _questDataList.push_back({index, false, false, 0});
            continue;
        }
        const ZU_DB::QuestParam& prm = Param(index);
        const int cycle = GetCurrTimeQuest(prm);
        const bool isAuto = index < _indexNextAuto;
        // An automated quest counts as opened even if its record says otherwise, and a negative
        // stored level becomes 0.
        QuestData qd{index, info->IsOpened() || isAuto, isAuto, std::max(0, info->Lev())};
        _questDataList.push_back(qd);

        const double storedEnd = info->Time();
        const bool endAhead = std::isfinite(storedEnd) && storedEnd > now;
        if (isAuto) {
            // Only whole cycles pay: 100 seconds away with a 30 second cycle gives 3, and the last
            // 10 seconds are dropped. Level and relic effects are those of this moment, not those
            // at the time of the save.
            const int cycles = static_cast<int>(elapsed / cycle);
            if (cycles >= 1) {
                ZUDouble earned = GetCurrReward(prm, qd.level);
                earned.Multiple(cycles);
                _autoReward.Add(earned);
            }
            // With a 30 second cycle, a saved end 12 seconds ahead resumes with 12, one 90 seconds
            // ahead is cut to 30, and one already past starts a full cycle, since the time away
            // was paid above.
            const double remain = endAhead ? std::min<double>(cycle, storedEnd - now) : cycle;
            _upgradeC->StartUpgradeWithRemainTime(index, remain, false);
        } else if (info->IsDoing() && qd.isOpened) {
            // An overdue manual run gets a very short timer instead of a direct payment, so its
            // reward arrives through CompleteQuest like any other.
            const double remain = endAhead ? std::min<double>(cycle, storedEnd - now) : RESUME_DELAY_OVERDUE;
            _upgradeC->StartUpgradeWithRemainTime(index, remain, false);
        }
    }

    if (_indexNextAuto > 0) {
        // The share is taken in two steps: 1000 gold times 600 is 600000, and one unit down (a
        // factor of 1000) leaves 600. _autoReward keeps this final sum for the offline report.
        _autoReward.Multiple(OFFLINE_SHARE_PER_MILLE);
        _autoReward.ShiftUnitDown(1);
        ZULocalUser::Instance().AddToken(TOKEN::GOLD, _autoReward);
    }
    if (PanelQuest* panel = Panel())
        if (TopMenuQuest* top = panel->_topMenuQuest.get())
            top->ChangeAutoIndex(_indexNextAuto);
    _isInited = true;
}

void ZUQuestController::ShowUpOfflineReport(int offlineStage)
{
    PopupManager* pm = PopupManager::Instance();
    if (!pm)
        return;
    // The stage count goes to the popup as an unsigned number, so a negative stage is turned into
    // 0 first.
    const uint32_t stages = offlineStage > 0 ? static_cast<uint32_t>(offlineStage) : 0u;
    // The combined report has to be tested first, because either of the single reports below would
    // also match its case. What counts is that a quest is automated, not that gold was earned, so
    // the sum shown may be zero.
    if (offlineStage >= 1 && _indexNextAuto >= 1)
        pm->Show(POPUP::REPORT_OFFLINE_MARCH_GOLD, stages, engine::Value(_autoReward.GetStringNum()));
    else if (_indexNextAuto >= 1)
        pm->Show(POPUP::REPORT_GOLD, 0, engine::Value(_autoReward.GetStringNum()));
    else if (offlineStage >= 1)
        pm->Show(POPUP::REPORT_OFFLINE_MARCH, stages, engine::Value(int32_t{0}));
}

ZUDouble ZUQuestController::GetLastRewardsPer1Sec()
{
    // Counts the unbroken run of opened quests from index 0. If 0, 1 and 3 are open, k stops at 2
    // and quest 1 sets the rate. Whether that quest is running does not matter.
    int k = 0;
    while (k < GetQuestNum() && _questDataList[static_cast<size_t>(k)].isOpened)
        ++k;
    // With the first quest closed there is no record to read at k - 1, so a fixed rate stands in
    // for it.
    if (k == 0)
        return ZUDouble(QuestPrices::NO_QUEST_REWARDS_PER_SEC);
    const QuestData& last = _questDataList[static_cast<size_t>(k - 1)];
    const ZU_DB::QuestParam& prm = Param(last.index);
    return CalcZUNum_Divide_Int_Appropriately(GetCurrReward(prm, last.level), GetCurrTimeQuest(prm));
}

// Closes every quest in place, keeping the list's length and indices. Records and timers are
// cleared before ReloadData, because the rows are redrawn from both. Nothing is saved here.
void ZUQuestController::Clear()
{
    for (QuestData& qd : _questDataList)
        qd = {qd.index, false, false, 0};
    _indexNextAuto = 0;
    if (PanelQuest* panel = Panel())
        if (TopMenuQuest* top = panel->_topMenuQuest.get())
            top->ChangeAutoIndex(0);
    if (ZUUpgradeController* timers = _upgradeC.get())
        timers->ForceClearAll();
    ReloadData();
}

// Reloads only a table that already takes its rows from this controller; update binds the others
// once the panel shows.
void ZUQuestController::ReloadData()
{
    if (PanelQuest* panel = Panel())
        if (engine::TableView* table = panel->m_tableView.get(); table && table->data_source() == this)
            table->reload();
}

// ---- Player actions ------------------------------------------------------------

void ZUQuestController::ClickOpenQuest(int index)
{
    // Opens a closed quest that the player can pay for. The save comes last, so that it follows
    // both the opened flag and the payment.
    QuestData* qd = Data(index);
    if (!qd || qd->isOpened)
        return;
    const ZUDouble price = GetCurrOpenCost(Param(index));
    if (!HasGold(price))
        return;
    if (QuestElement* row = VisibleRow(index))
        row->DisplayOpen();
    qd->isOpened = true;
    ZULocalUser& user = ZULocalUser::Instance();
    user.SpendToken(TOKEN::GOLD, price);
    user.SaveMB();
}

void ZUQuestController::ClickStartQuest(int index)
{
    QuestData* qd = Data(index);
    ZUUpgradeController* timers = _upgradeC.get();
    // The running test keeps a second tap from starting the cycle over.
    if (!qd || !qd->isOpened || !timers || timers->IsUpgrading(index))
        return;
    if (QuestElement* row = VisibleRow(index))
        row->DisplayStart();
    timers->StartUpgradeWithRemainTime(index, GetCurrTimeQuest(Param(index)), false);
}

void ZUQuestController::ClickUpgrade(int row, int add) { UpgradeBy(row, add); }

void ZUQuestController::UpgradeBy(int index, int add)
{
    // The pointer stays valid across UpgradeQuest, which changes the same record in place, so
    // qd->level below is the new level while before holds the old one.
    const QuestData* qd = Data(index);
    if (!qd)
        return;
    const int before = qd->level;
    const bool upgraded = UpgradeQuest(index, add);
    const ZU_DB::QuestParam& prm = Param(index);
    // The row is redrawn after a refused upgrade too; the last argument tells it whether the level
    // really rose.
    if (QuestElement* row = VisibleRow(index))
        row->DisplayUpgrade(*qd, GetCurrUpgradeCost(prm, qd->level, 1), GetCurrRewardPlus(prm),
                            GetCurrReward(prm, qd->level), IsBuffOn(index), upgraded);
    // The buff has just come on: the effect sums take it now, whether the
    // row is on screen or not.
    const bool buffAvailable = index <= ZULocalUser::Instance().GetLevel_QuestBuff();
    // True only for the upgrade that crosses the buff level. With BuffLevActive 25, going from
    // level 20 to 25 passes (21 < 25 and 25 <= 26), while starting at 24 does not, as the buff was
    // already on.
    if (upgraded && buffAvailable && before + 1 < prm.BuffLevActive() && prm.BuffLevActive() <= qd->level + 1) {
        if (IRelicLink* relics = Relics())
            relics->CalcAllEffects();
        // The new effect sums can change prices and rewards of every quest, so all visible rows
        // are redrawn, not just the upgraded one.
        RefreshCellVisiable();
    }
}

// Buys all the levels or none: the price covers add levels from the present one. Refusing an add
// of zero or less means the level can never fall here. Saving is left to others.
bool ZUQuestController::UpgradeQuest(int index, int add)
{
    QuestData* qd = Data(index);
    if (!qd || !qd->isOpened || add <= 0)
        return false;
    const ZUDouble price = GetCurrUpgradeCost(Param(index), qd->level, add);
    if (!HasGold(price))
        return false;
    ZULocalUser::Instance().SpendToken(TOKEN::GOLD, price);
    qd->level += add;
    return true;
}

// Answers only whether the gold suffices. UpgradeQuest additionally requires an opened quest and a
// positive add.
bool ZUQuestController::IsPossibleUpgrade(int index, int add) const
{
    const QuestData* qd = GetQuestData(index);
    return qd && HasGold(GetCurrUpgradeCost(Param(index), qd->level, add));
}

// Without a record both outputs are left untouched. Unlike IsBuffOn, this ignores the player's
// quest buff level and compares quest levels only.
bool ZUQuestController::GetCurrentIndexQuestBuffOn(int index, int& currLev, int& wantLev) const
{
    const QuestData* qd = GetQuestData(index);
    if (!qd)
        return false;
    currLev = qd->level;
    wantLev = Param(index).BuffLevActive();
    return currLev + 1 >= wantLev;
}

void ZUQuestController::ClickAutoStartQuest()
{
    // Once all quests are automated the index equals the list size, so the lookup returns null and
    // the click does nothing.
    const QuestData* qd = GetQuestData(_indexNextAuto);
    if (!qd || !qd->isOpened)
        return;
    // The price must be read before AutoStartQuest, which advances _indexNextAuto; afterwards the
    // same expression would give the following quest's price.
    const ZUDouble price = AutoCost(Param(_indexNextAuto));
    if (!HasGold(price))
        return;
    AutoStartQuest();
    ZULocalUser& user = ZULocalUser::Instance();
    user.SpendToken(TOKEN::GOLD, price);
    user.SaveMB();
}

bool ZUQuestController::ClickAutoDiaStartQuest()
{
    const QuestData* qd = GetQuestData(_indexNextAuto);
    if (!qd || !qd->isOpened)
        return false;
    // The diamonds are only checked here, not spent. The price goes out with the request, and the
    // automation waits for ResponseAutoQuest.
    const int price = Param(_indexNextAuto).AutoCostDia();
    if (!ZULocalUser::Instance().IsFullToken(TOKEN::DIAMOND, ZUDouble(price)))
        return false;
    ZULambdaAPI* api = ZULambdaAPI::Instance();
    return api && api->CallAutoQuest(price);
}

// The reply does not name a quest, so the one that is next when it arrives gets automated. No gold
// is taken on this path.
void ZUQuestController::ResponseAutoQuest()
{
    if (_indexNextAuto >= GetQuestNum()) {
        spdlog::warn("ZUQuestController: an automation reply with every quest automated already");
        return;
    }
    AutoStartQuest();
    ZULocalUser::Instance().SaveMB();
}

// Shared last step of the gold and diamond paths. Payment, affordability and saving are the
// callers' business.
void ZUQuestController::AutoStartQuest()
{
    const int i = _indexNextAuto;
    QuestData* qd = Data(i);
    if (!qd)
        return;
    qd->isAuto = true;
    if (QuestElement* row = VisibleRow(i))
        row->DisplayStart();
    // A run already under way goes on; the next one follows by itself.
    if (ZUUpgradeController* timers = _upgradeC.get())
        timers->StartUpgradeWithRemainTime(i, GetCurrTimeQuest(Param(i)), false);
    // Moving the index is what makes the quest repeat, since CompleteQuest restarts only indices
    // below it. It also makes the following quest the next candidate.
    _indexNextAuto = i + 1;
    if (PanelQuest* panel = Panel())
        if (TopMenuQuest* top = panel->_topMenuQuest.get())
            top->ChangeAutoIndex(_indexNextAuto);
}

// Level, effects and cycle length are read when the timer ends, so an upgrade bought during the
// run already raises this payment.
void ZUQuestController::CompleteQuest(int index)
{
    const QuestData* qd = GetQuestData(index);
    if (!qd)
        return;
    const ZU_DB::QuestParam& prm = Param(index);
    ZULocalUser::Instance().AddToken(TOKEN::GOLD, GetCurrReward(prm, qd->level));
    const int cycle = GetCurrTimeQuest(prm);
    if (!qd->isAuto)
        if (QuestElement* row = VisibleRow(index))
            row->DisplayCompleteQuest(cycle);
    // Automated quests form a prefix, so the index comparison finds them. A manual quest stops
    // here and waits for another start.
    if (index < _indexNextAuto)
        if (ZUUpgradeController* timers = _upgradeC.get())
            timers->StartUpgradeWithRemainTime(index, cycle, false);
}

// The option number is dropped, because Notify_RelicEffects sends 0 with each notification.
bool ZUQuestController::CheckNotify_RelicEffect()
{
    int32_t option = 0;
    return _notifier.Check(option);
}

// ---- Prices and rewards ----------------------------------------------------------

QuestEffects ZUQuestController::GetEffects() const
{
    // Without a relic controller the default effects apply. The values below must stay in the
    // field order of QuestEffects.
    IRelicLink* relics = Relics();
    if (!relics)
        return {};
    return {relics->GetQuestGoldIncreaseEffect(), relics->GetQuestTimeDecreaseEffect(),
            relics->GetQuestOpenDecreaseEffect(), relics->GetQuestUpgradeCostDecreaseEffect()};
}

// Computed anew on each call, so a relic change can make the cycle shorter than the time left on a
// running timer. The progress code clamps for that reason.
int ZUQuestController::GetCurrTimeQuest(const ZU_DB::QuestParam& prm) const
{
    return QuestPrices::CycleTime(prm, GetEffects().time);
}

ZUDouble ZUQuestController::GetCurrReward(const ZU_DB::QuestParam& prm, int level) const
{
    return QuestPrices::Reward(prm, level, GetEffects().gold);
}

ZUDouble ZUQuestController::GetCurrRewardPlus(const ZU_DB::QuestParam& prm) const
{
    return QuestPrices::RewardPlus(prm, GetEffects().gold);
}

ZUDouble ZUQuestController::GetCurrOpenCost(const ZU_DB::QuestParam& prm) const
{
    return QuestPrices::OpenCost(prm, GetEffects().open);
}

ZUDouble ZUQuestController::GetCurrUpgradeCost(const ZU_DB::QuestParam& prm, int level, int add) const
{
    return QuestPrices::UpgradeCost(prm, level, add, GetEffects().upgradeCost);
}

ZUDouble ZUQuestController::CalcZUNum_Divide_Int_Appropriately(const ZUDouble& num, int sec)
{
    return QuestPrices::DivideBySeconds(num, sec);
}

// ---- State ---------------------------------------------------------------------

const QuestData* ZUQuestController::GetQuestData(int index) const
{
    return InRange(index) ? &_questDataList[static_cast<size_t>(index)] : nullptr;
}

// The pointer leads into the vector and holds only until Reset rebuilds it. Null covers negative
// indices as well as those past the end.
QuestData* ZUQuestController::Data(int index)
{
    return InRange(index) ? &_questDataList[static_cast<size_t>(index)] : nullptr;
}

void ZUQuestController::GetDoingInfo(int index, bool& isDoing, double& endTime) const
{
    const ZUUpgradeController* timers = _upgradeC.get();
    isDoing = timers && timers->IsExist(index);
    // Without a timer table the end is the present time, which a later restore does not see as
    // lying ahead.
    endTime = timers ? timers->GetEndTime(index) : Formula::GetUnixTimeStampUTC();
}

void ZUQuestController::FillSave(ZUSaveLiveState& save)
{
    // Emptied first so that old entries do not pile up. Records are written in index order without
    // gaps, as Reset counts consecutive ones to limit the automation index.
    save.quests.clear();
    for (const QuestData& qd : _questDataList) {
        ZUSaveLiveState::Quest q;
        q.data = qd;
        GetDoingInfo(qd.index, q.isDoing, q.endTime);
        save.quests.push_back(q);
    }
    save.autoQuestNextIndex = _indexNextAuto;
}

bool ZUQuestController::IsBuffOn(int index) const
{
    const QuestData* qd = GetQuestData(index);
    // Needs both the player's buff level and the quest's own: a buff level of 3 admits quests 0 to
    // 3, and BuffLevActive 25 is met from stored level 24.
    return qd && index <= ZULocalUser::Instance().GetLevel_QuestBuff() &&
           qd->level + 1 >= Param(index).BuffLevActive();
}

IRelicLink* ZUQuestController::Relics() const
{
    if (!_relics)
        _relics = IRelicLink::Find();
    return _relics.get();
}

// ---- The quest list -------------------------------------------------------------

void ZUQuestController::BindPanel(PanelQuest& panel)
{
    if (engine::TableView* table = panel.m_tableView.get())
        table->set_data_source(this);
    if (TopMenuQuest* top = panel._topMenuQuest.get())
        top->ChangeAutoIndex(_indexNextAuto);
}

PanelQuest* ZUQuestController::Panel() const
{
    if (!_panel)
        _panel = engine::find_first<PanelQuest>();
    return _panel.get();
}

int ZUQuestController::rows(engine::TableView&) { return GetQuestNum(); }

float ZUQuestController::row_height(engine::TableView&, int)
{
    // A screen 1220 wide gives rows 200 high.
    return static_cast<float>(engine::app().application().screen_width()) / ROW_HEIGHT_DIVISOR;
}

engine::TableCell* ZUQuestController::cell_for_row(engine::TableView& table, int row)
{
    if (!InRange(row))
        return nullptr;
    // The cast relies on this reuse id being given to QuestElement cells only, as is done below
    // for new ones.
    auto* cell = static_cast<QuestElement*>(table.dequeue(QuestElement::REUSE_ID));
    if (!cell) {
        engine::GameObject* made = engine::app().resources().instantiate(QuestScreens::ROW_RESOURCE);
        cell = made ? made->get<QuestElement>() : nullptr;
        if (!cell)
            return nullptr;
        cell->set_reuse_id(QuestElement::REUSE_ID);
    }
    ResetRow(*cell, row);
    // The handlers keep a reference that they test on each click, so a click after the controller
    // has gone does nothing.
    const engine::Ref<ZUQuestController> self(this);
    const auto bind = [&](const engine::Ref<engine::Button>& button, void (ZUQuestController::*action)(int)) {
        if (engine::Button* b = button.get()) {
            // A recycled cell still carries the handlers of its former row; left in place, one tap
            // would act on two quests.
            b->on_click.remove_all();
            b->on_click.add([self, action, row] {
                if (ZUQuestController* q = self.get())
                    (q->*action)(row);
            });
        }
    };
    bind(cell->btnOpen, &ZUQuestController::ClickOpenQuestFromRow);
    bind(cell->btnStart, &ZUQuestController::ClickStartQuestFromRow);
    // ClickUpgrade also takes a level count, so it does not fit the one-argument helper above and
    // is bound by hand.
    if (engine::Button* b = cell->btnUpgrade.get()) {
        b->on_click.remove_all();
        b->on_click.add([self, row] {
            if (ZUQuestController* q = self.get())
                q->ClickUpgrade(row, 1);
        });
    }
    return cell;
}

void ZUQuestController::ClickOpenQuestFromRow(int row)
{
    // The arrow goes and the tutorial is requested even if the opening then fails for lack of
    // gold.
    if (row == 0) {
        UnactiveArrowOpen();
        ShowTutorialOnce(TUTORIAL_INDEX::FIRST_PRESS_QUEST_OPEN, TUTORIAL_DELAY_OPEN);
    }
    ClickOpenQuest(row);
}

void ZUQuestController::ClickStartQuestFromRow(int row)
{
    if (row == 0) {
        UnactiveArrowStart();
        ShowTutorialOnce(TUTORIAL_INDEX::FIRST_PRESS_QUEST_START, TUTORIAL_DELAY_START);
    }
    ClickStartQuest(row);
}

void ZUQuestController::ShowTutorialOnce(TUTORIAL_INDEX step, float delay)
{
    // Only reads the done mark; it is not set here.
    if (ZULocalUser::Instance().GetTutorialDone(step))
        return;
    if (ITutorialLink* tutorial = ITutorialLink::Find())
        tutorial->ShowTutorial(step, delay);
}

void ZUQuestController::visibility_changed(engine::TableView&, int row, bool visible)
{
    spdlog::debug("Row {} visibility changed to {}", row, visible);
    if (visible)
        if (QuestElement* cell = VisibleRow(row))
            cell->NotifyBecameVisible();
}

void ZUQuestController::OnFirstRow(void (QuestElement::*arrow)())
{
    // Does nothing while the first row is off screen or its list belongs to another source.
    if (QuestElement* row = VisibleRow(0))
        (row->*arrow)();
}

void ZUQuestController::ActiveQuestArrowOpen_Conditionally() { OnFirstRow(&QuestElement::ActiveArrowOpen); }
void ZUQuestController::ActiveQuestArrowStart_Conditionally() { OnFirstRow(&QuestElement::ActiveArrowStart); }
void ZUQuestController::UnactiveArrowOpen() { OnFirstRow(&QuestElement::UnactiveArrowOpen); }
void ZUQuestController::UnactiveArrowStart() { OnFirstRow(&QuestElement::UnactiveArrowStart); }

void ZUQuestController::ResetRow(QuestElement& row, int index)
{
    // Indexes without a check; cell_for_row has already tested the range.
    const QuestData& qd = _questDataList[static_cast<size_t>(index)];
    const ZU_DB::QuestParam& prm = Param(index);
    if (engine::Text* name = row.textName.get())
        name->set_text(ZUDataManager::Instance().GetLocalizedString("q" + std::to_string(index)));
    const int cycle = GetCurrTimeQuest(prm);
    const ZUUpgradeController* timers = _upgradeC.get();
    const bool running = timers && timers->IsUpgrading(index);
    const double remain = running ? timers->GetRemainTime(index) : cycle;
    // With a 60 second cycle and 45 left the bar stands at 15 / 60 = 0.25. If relics cut the cycle
    // to 40 meanwhile, 40 - 45 is clamped to 0. An idle row shows an empty bar and the full cycle.
    const float per = running ? static_cast<float>(std::clamp(cycle - remain, 0.0, double(cycle)) / cycle) : 0.0f;
    row.Reset(qd, GetCurrOpenCost(prm), GetCurrUpgradeCost(prm, qd.level, 1), GetCurrRewardPlus(prm),
              GetCurrReward(prm, qd.level), running, per, remain);
}

QuestElement* ZUQuestController::VisibleRow(int index) const
{
    PanelQuest* panel = Panel();
    engine::TableView* table = panel ? panel->m_tableView.get() : nullptr;
    if (!table || table->data_source() != this)
        return nullptr;
    // A cell that is missing or of another type gives null, which callers take as nothing to draw.
    return dynamic_cast<QuestElement*>(table->cell_at(index));
}

void ZUQuestController::UpdateQuest(int index)
{
    QuestElement* row = VisibleRow(index);
    const ZUUpgradeController* timers = _upgradeC.get();
    if (!row || !timers || !InRange(index))
        return;
    const double remain = timers->GetRemainTime(index);
    const int cycle = GetCurrTimeQuest(Param(index));
    row->UpdateTime(static_cast<float>(std::clamp(cycle - remain, 0.0, double(cycle)) / cycle), remain);
}

void ZUQuestController::RefreshCellVisiable()
{
    PanelQuest* panel = Panel();
    engine::TableView* table = panel ? panel->m_tableView.get() : nullptr;
    if (!table || table->data_source() != this)
        return;
    // Passing false for the upgraded flag marks this as a plain redraw. Closed rows need only
    // their opening price renewed.
    ForEachVisibleRow(*table, [&](QuestElement& row, const QuestData& qd, const ZU_DB::QuestParam& prm) {
        if (qd.isOpened)
            row.DisplayUpgrade(qd, GetCurrUpgradeCost(prm, qd.level, 1), GetCurrRewardPlus(prm),
                               GetCurrReward(prm, qd.level), IsBuffOn(qd.index), false);
        else
            row.UpdateOpen(GetCurrOpenCost(prm));
    });
}

void ZUQuestController::ForEachVisibleRow(
    engine::TableView& table,
    const std::function<void(QuestElement&, const QuestData&, const ZU_DB::QuestParam&)>& fn)
{
    for (int index : table.visible_rows()) {
        QuestElement* row = VisibleRow(index);
        const QuestData* qd = GetQuestData(index);
        if (row && qd)
            fn(*row, *qd, Param(index));
    }
}

void ZUQuestController::RefreshTopMenu()
{
    PanelQuest* panel = Panel();
    TopMenuQuest* top = panel ? panel->_topMenuQuest.get() : nullptr;
    if (!top)
        return;
    const QuestData* qd = GetQuestData(_indexNextAuto);
    // No record means every quest is automated: both buttons go off and the price texts stay as
    // they were.
    if (!qd) {
        top->DisButton(false);
        top->DisDiaButton(false);
        return;
    }
    const ZU_DB::QuestParam& prm = Param(_indexNextAuto);
    const ZUDouble cost = AutoCost(prm);
    top->DisButton(qd->isOpened && HasGold(cost));
    top->DisDiaButton(qd->isOpened && ZULocalUser::Instance().IsFullToken(TOKEN::DIAMOND, prm.AutoCostDia()));
    if (engine::Text* t = top->m_TCostAuto.get())
        t->set_text(cost.GetStringNum());
    if (engine::Text* t = top->m_TCostAutoDia.get())
        t->set_text(std::to_string(prm.AutoCostDia()));
}

void ZUQuestController::update()
{
    if (!_isInited)
        return;
    PanelQuest* panel = Panel();
    if (!panel || !panel->IsShown())
        return;
    engine::TableView* table = panel->m_tableView.get();
    // A panel first found hidden gets its list when it shows.
    if (table && table->data_source() != this)
        BindPanel(*panel);
    // Tested again so that a list bound just above is refreshed in the same frame. A relic change
    // reloads the rows before their buttons are set.
    if (table && table->data_source() == this) {
        if (CheckNotify_RelicEffect())
            table->reload();
        ForEachVisibleRow(*table, [&](QuestElement& row, const QuestData& qd, const ZU_DB::QuestParam& prm) {
            // Gold and effects can change at any time, so affordability is worked out each frame
            // for the visible rows.
            if (qd.isOpened)
                row.DisButtonUpgrade(HasGold(GetCurrUpgradeCost(prm, qd.level, 1)));
            else
                row.DisButtonOpen(HasGold(GetCurrOpenCost(prm)));
            row.DoUpdate(engine::delta_time());
        });
    }
    RefreshTopMenu();
}
