#pragma once
// ZUDungeonController: the five dungeons. Each has six difficulties of ten
// stages (stage index = stage + 10 x difficulty, 0..59); the player clears
// them in order, one frontier stage at a time. A dungeon is played only while
// it is open: one is open at the start, a search opens the next closed one
// (free once every 8 hours, else for 200 dia through "search_dungeon_dia")
// for 24 hours. Playing takes a dungeon ticket, spent only by a won battle;
// tickets refill one per 600 s up to the cap (1 + the shop's ticket buff),
// and a full set can be bought for cap x 20 dia ("full_dungeon_ticket").
// A won battle pays the dungeon's material (token 9 + num), 10 % more per
// purchase of the shop's material buff.
//
// Its wall-clock timer table on the same object (polled every 0.3 s) holds
// 1 the next ticket, 2 the search cooldown, 3 the battle's 150-s limit and
// 100 + num the open dungeons; each poll broadcasts the remaining seconds
// under 2000 + id, -1 at completion.
//
// Lives on a child object of "ZUGameController" (RegisterModes); the battle
// controller runs Init once (after the PVP controller, before the magic),
// calls ReadyGo once it has built a dungeon battle, NotifySpawnEnemy for
// each enemy minion it sends, and DoneDungeon at the battle's end. The
// screens (tab menu and sub-menu, battle panel, curtain) are set in its
// fields by DungeonScreens. Once Init has run it is a save provider.
// Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/ZUDouble.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "engine/Task.h"
#include "shell/main/IDungeonLink.h"
#include "shell/main/NaviMianSub.h"
#include "state/ZUDungeonData.h"
#include "state/ZUSaveProvider.h"
#include "state/ZUUpgradeController.h"

class MenuDungeon;
class SubMenuDungeon;
class ZUDungeonIngame;
class ZULoading;
class ZUGameController;

class ZUDungeonController : public engine::Component, public IDungeonLink, public ZUSaveProvider {
public:
    static constexpr float POLL_INTERVAL = 0.3f;
    static constexpr int32_t INDEX_TICKET_TIME = 1;
    static constexpr int32_t INDEX_SEARCH_TIME = 2;
    static constexpr int32_t INDEX_ING_TIME = 3;
    static constexpr int32_t START_INDEX_DUNGEON = 100;
    // Shop purchase counters: +1 ticket cap each, +10 % material each.
    static constexpr int SHOP_BUFF_DUNGEON_TICKET = 7;
    static constexpr int SHOP_BUFF_DUNGEON_MATERIAL = 8;
    static constexpr float DELAY_RESULT = 1.2f;
    static constexpr float DELAY_END_TIMER = 0.3f;
    static constexpr float SEARCH_TUTORIAL_DELAY = 0.01f;

    // Set by the screens' builder.
    engine::Ref<NaviMianSub> _navi;
    engine::Ref<MenuDungeon> _menuDungeon;
    engine::Ref<SubMenuDungeon> _subMenumDungeon;
    engine::Ref<ZUDungeonIngame> _dungeonIngame;
    engine::Ref<ZULoading> _loading;

    // The scene's controller, or null.
    static ZUDungeonController* Find();
    // The scene's battle controller once it has started; null in a scene
    // without one (a screen test), where none is started.
    static ZUGameController* Battle();

    // ---- The battle's and the tab bar's link -----------------------------------
    // Once: the timer table, the records and the start-up from the save.
    void Init() override;
    void OnTabbed() override;
    void ReadyGo(int num, int subNum, int difficulty) override;
    // One enemy of kind `index` entered the battle: its shown count drops.
    void NotifySpawnEnemy(int index) override;
    // The battle's result; a ticket is spent and progress made only on a win.
    void DoneDungeon(int num, int subNum, int difficulty, bool isSuccess) override;

    bool IsInited() const { return _isInited; }
    // The start-up from the save; Init runs it.
    void Reset();

    // ---- Dungeons and progress ----------------------------------------------------
    static int32_t GetDungeonIndex(int num) { return START_INDEX_DUNGEON + num; }
    static int GetDungeonNum(int32_t index) { return index - START_INDEX_DUNGEON; }
    // Frontier stage index (difficulty x 10 + progress); -1 outside 0..4.
    int GetDungeonProgress(int num) const;
    // Null outside 0..4.
    const ZUDungeonData* GetDungeonData(int num) const;
    const std::vector<ZUDungeonData>& GetDungeonDatas() const { return _dungeonList; }
    // Its open timer exists (index = 100 + num).
    bool IsOpenDungeon(int32_t index) const;
    double GetDungeonEndTime(int32_t index) const;

    // ---- Tickets ----------------------------------------------------------------------
    // The cap: 1 + the shop's ticket buff purchases (at least 1).
    static int GetTicketCap();
    // Dia of a full set: cap x 20.
    static int GetFullTicketPrice();
    int GetTicketNum() const;
    // Starts the refill timer when below the cap and it does not run.
    void TouchTicket();
    // Adds a full set (cap tickets) and stops the refill timer.
    void MakeDungeonTicketFull();
    double GetTicketEndTime() const;

    // ---- Search -----------------------------------------------------------------------
    bool GetIsSearchDungeon() const;
    double GetSearchEndTime() const;
    // Opens the next closed dungeon after the last opened one and restarts
    // the cooldown; message 44 when every dungeon is open.
    void SearchDungeon();
    // The first-search tutorial after 0.01 s, unless it is done.
    void ShowSearchTutorial();
    // A dia purchase's confirm: `send` the request when the player holds
    // `price` dia, else message 0 (nothing is sent).
    static void BuyWithDia(int price, const std::function<void()>& send);

    // ---- Sub-menu navigation --------------------------------------------------------
    void EnterSubMenu(int num);
    void EnterSubMenuManual(int num, int difficulty, int progress);
    void GotoPrevDifficulty(int num, int difficulty);
    void GotoNextDifficulty(int num, int difficulty);

    // ---- A battle -----------------------------------------------------------------------
    // Lowers the curtain, which starts the battle. A closed dungeon (its open
    // timer ended while its stages were shown) or a stage past the frontier
    // is refused: false, and the tab goes back to the refreshed menu.
    bool EnterDungeon(int num, int subNum, int difficulty);
    // The curtain's call once the battle is being rebuilt: panel shown, the
    // 150-s limit started.
    void StartDungeon();
    // The material reward of a won stage and its shop bonus (reward x n / 10).
    static ZUDouble GetReward(int num, int stageIndex);
    static ZUDouble GetRewardBonus(const ZUDouble& reward);
    // "reward", or "reward + bonus" with the bonus in green when there is one.
    static std::string RewardText(const ZUDouble& reward, const ZUDouble& bonus);

    // ---- Enemy counters of the battle panel ------------------------------------------
    void CleanEnemyDetector();
    void SetEnemyNumber(int index, int num);
    void RegistRecievr_EnemyNum(int index, engine::GameObject& go);
    // The kind's count still to spawn; -1 for a kind not in this battle.
    int GetEnemyNumber(int index) const;

    // ---- Server replies -------------------------------------------------------------------
    void ResponSearchDungeonDia();
    void ResponFullDungeonTicket();

    // ---- Timer events ------------------------------------------------------------------------
    void StartMethod(int32_t index);
    void UpdateMethod(int32_t index);
    void CompleteMethod(int32_t index);

    ZUUpgradeController* GetUpgradeController() const { return _upgradeC.get(); }
    void FillSave(ZUSaveLiveState& save) override;

    const engine::MethodTable* method_table() const override;

private:
    ZUDungeonData* Data(int num);
    void CatchUpTickets();
    void RefreshMenuFlags();
    void ShowSubMenu(int num, int difficulty, int progress, int currDifficulty);
    engine::Task ShowDungeonResult(int num, int subNum, int difficulty, bool isSuccess, bool isPioneer);

    bool _isInited = false;
    engine::Ref<ZUUpgradeController> _upgradeC;
    std::vector<ZUDungeonData> _dungeonList;
    std::map<int, int> _enemyNumberChecker;
    std::map<int, engine::Ref<engine::GameObject>> _enemyNumberNotifier;
    engine::TaskHandle _resultTask;
};
