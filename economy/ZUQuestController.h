#pragma once
// ZUQuestController: the gold quests. Each quest row of the static data is
// opened once with gold, upgraded with gold, and started: it then runs one
// cycle on the wall-clock timer table on the same object (timer id = quest
// index) and pays its cycle reward when the timer ends. Quests 0 ..
// GetAutoQuestNextIndex() - 1 are automated, strictly in index order (gold
// here, or dia through the "auto_quest" request): they restart after every
// cycle and also earn while the game is closed.
//
// Lives on a child object of "ZUGameController" (RegisterEconomy); the battle
// controller runs Init once (after the relics, before the deck), reads
// GetLastRewardsPer1Sec for the kill gold, calls ShowUpOfflineReport after
// its offline stages and Clear/ReloadData at a rebirth.
//
// Start-up restore (Reset, inside Init): the quests come back from the
// loaded save; automated quests pay 60 % of the whole cycles that fit into
// the time since the last save, at most 12 hours, measured on the game clock
// (the monotonic clock shifted by the server's time difference, so a device
// clock set back or ahead changes nothing). A stored time after now pays
// nothing; resumed timers never run longer than one current cycle.
//
// Prices and rewards read the relic controller's four quest effects at every
// computation. Once Init has run the controller is a save provider. It is
// also the data source of the quest panel's list (PanelQuest). Main thread
// only.
#include <cstdint>
#include <functional>
#include <vector>

#include "data/ZUDB_generated.h"
#include "data/ZUDouble.h"
#include "economy/QuestPrices.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "shell/main/IQuestLink.h"
#include "shell/main/IRelicLink.h"
#include "shell/widgets/ZUNotifier.h"
#include "state/LocalUserEnums.h"
#include "state/QuestData.h"
#include "state/ZUSaveProvider.h"
#include "state/ZUUpgradeController.h"

class PanelQuest;
class QuestElement;

class ZUQuestController : public engine::Component,
                          public IQuestLink,
                          public ZUSaveProvider,
                          public engine::TableViewDataSource {
public:
    static constexpr float POLL_INTERVAL = 0.06f;
    // Offline gold: at most 12 hours, 600 per mille of the whole cycles.
    static constexpr double OFFLINE_TIME_CAP = 43200.0;
    static constexpr int OFFLINE_SHARE_PER_MILLE = 600;
    // A manual quest whose saved end has passed completes this soon.
    static constexpr double RESUME_DELAY_OVERDUE = 0.1;
    // Rows are the screen width / 6.1 high.
    static constexpr float ROW_HEIGHT_DIVISOR = 6.1f;

    // ---- The battle's link ---------------------------------------------------
    // Once: the timer table, the restore with offline gold (Reset), the list.
    // A second call does nothing (the offline gold is paid once).
    void Init() override;
    void ShowUpOfflineReport(int offlineStage) override;
    ZUDouble GetLastRewardsPer1Sec() override;
    // Rebirth: every quest closed, level 0, not automated, no timers.
    void Clear() override;
    void ReloadData() override;

    bool IsInited() const { return _isInited; }
    // The start-up restore; Init runs it.
    void Reset();

    // ---- Player actions (nothing happens when one is not possible) -------------
    void ClickOpenQuest(int index);
    void ClickStartQuest(int index);
    void ClickUpgrade(int row, int add);
    // Pays and raises the level; false when closed or not affordable.
    bool UpgradeQuest(int index, int add);
    bool IsPossibleUpgrade(int index, int add) const;
    // currLev = level, wantLev = BuffLevActive; true when level + 1 reaches it.
    bool GetCurrentIndexQuestBuffOn(int index, int& currLev, int& wantLev) const;
    // Automates the next quest for its gold price.
    void ClickAutoStartQuest();
    // Asks the server to automate the next quest for its dia price; nothing
    // changes here until the reply. False when not possible or not sent.
    bool ClickAutoDiaStartQuest();
    // The "auto_quest" reply: automates the next quest and saves; nothing when
    // every quest is automated already.
    void ResponseAutoQuest();
    void AutoStartQuest();
    // Completion of timer `index`: pays the reward of this moment's level.
    void CompleteQuest(int index);

    void Notify_RelicEffects() { _notifier.Notify(0); }
    bool CheckNotify_RelicEffect();

    // ---- Prices and rewards with the current effects -----------------------------
    int GetCurrTimeQuest(const ZU_DB::QuestParam& prm) const;
    ZUDouble GetCurrReward(const ZU_DB::QuestParam& prm, int level) const;
    ZUDouble GetCurrRewardPlus(const ZU_DB::QuestParam& prm) const;
    ZUDouble GetCurrOpenCost(const ZU_DB::QuestParam& prm) const;
    ZUDouble GetCurrUpgradeCost(const ZU_DB::QuestParam& prm, int level, int add) const;
    static ZUDouble CalcZUNum_Divide_Int_Appropriately(const ZUDouble& num, int sec);
    QuestEffects GetEffects() const;

    // ---- State for the save writer, the relic sums and the screens -----------------
    int GetQuestNum() const { return static_cast<int>(_questDataList.size()); }
    // Null outside the list.
    const QuestData* GetQuestData(int index) const;
    int GetAutoQuestNextIndex() const { return _indexNextAuto; }
    // isDoing: the quest's timer exists; endTime: its end, or now.
    void GetDoingInfo(int index, bool& isDoing, double& endTime) const;
    // The offline gold paid by the last restore (after the 60 % share).
    const ZUDouble& GetAutoReward() const { return _autoReward; }
    ZUUpgradeController* GetUpgradeController() const { return _upgradeC.get(); }

    void FillSave(ZUSaveLiveState& save) override;

    // ---- The quest list (PanelQuest) ----------------------------------------------
    int rows(engine::TableView& table) override;
    float row_height(engine::TableView& table, int row) override;
    engine::TableCell* cell_for_row(engine::TableView& table, int row) override;
    void visibility_changed(engine::TableView& table, int row, bool visible) override;
    // Tutorial hooks for the first row (when it is shown).
    void ActiveQuestArrowOpen_Conditionally();
    void ActiveQuestArrowStart_Conditionally();
    void UnactiveArrowOpen();
    void UnactiveArrowStart();
    // Refresh event of timer `index`: the row's time bar.
    void UpdateQuest(int index);
    // Redraws every visible row.
    void RefreshCellVisiable();

protected:
    // The list's per-frame refresh (buttons, top bar); nothing before Init.
    void update() override;

private:
    static constexpr float TUTORIAL_DELAY_OPEN = 0.01f;
    static constexpr float TUTORIAL_DELAY_START = 0.1f;

    // The row's open and start buttons: the first row's tutorial first.
    void ClickOpenQuestFromRow(int row);
    void ClickStartQuestFromRow(int row);
    static void ShowTutorialOnce(TUTORIAL_INDEX step, float delay);
    void OnFirstRow(void (QuestElement::*arrow)());
    void UpgradeBy(int index, int add);
    QuestData* Data(int index);
    bool InRange(int index) const { return index >= 0 && index < GetQuestNum(); }
    bool IsBuffOn(int index) const;
    IRelicLink* Relics() const;
    QuestElement* VisibleRow(int index) const;
    // Each shown row with its quest record and table entry.
    void ForEachVisibleRow(engine::TableView& table,
                           const std::function<void(QuestElement&, const QuestData&, const ZU_DB::QuestParam&)>& fn);
    void ResetRow(QuestElement& row, int index);
    void RefreshTopMenu();
    // The quest tab's panel once found (it is found only while shown).
    PanelQuest* Panel() const;
    // The list and the top bar follow this controller.
    void BindPanel(PanelQuest& panel);

    bool _isInited = false;
    engine::Ref<ZUUpgradeController> _upgradeC;
    std::vector<QuestData> _questDataList;
    int _indexNextAuto = 0;
    ZUNotifier _notifier;
    ZUDouble _autoReward;
    mutable engine::Ref<PanelQuest> _panel;
    // The scene's relic controller, found again while there is none.
    mutable engine::Ref<IRelicLink> _relics;
};
