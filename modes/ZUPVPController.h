#pragma once
// ZUPVPController: the PVP league loop of the battle scene. Enter the league
// (the own deck is uploaded; ground, rating and tickets come back), match an
// opponent (another player's uploaded deck), start (the server takes a
// ticket), fight the opponent's minions, relics and spells in the battle's
// PVP mode for at most 150 s, and end it (the server rates the result; a
// victory pays 15 honor and 10 dia).
//
// Its wall-clock timer table on the same object (polled every 0.3 s) holds
// 3 the next ticket (one per 1800 s up to 5), 4 the battle's limit and 6 the
// opponent's next spell; each poll broadcasts the remaining seconds under
// 3000 + id, -1 at completion. Rating, tickets and ground go out under 3001,
// 3002 and 3005.
//
// Lives on a child object of "ZUGameController" (RegisterModes); the battle
// controller runs Init once and calls RequestPVPEnd at the battle's end.
// Nothing of its own is saved: tickets and rating belong to the server, the
// league last seen to the local user. Main thread only.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "engine/Task.h"
#include "engine/Value.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "modes/PvpBoards.h"
#include "shell/main/IPvpLink.h"
#include "state/ZUUpgradeController.h"

class BtnMagic;
class TopMenuPvpRanking;
class ZUGameController;
class ZULoadingPVP;
class ZUPvp;

class ZUPVPController : public engine::Component, public IPvpLink, public engine::TableViewDataSource {
public:
    static constexpr float POLL_INTERVAL = 0.3f;
    static constexpr int32_t INDEX_RATING = 1;
    static constexpr int32_t INDEX_TICKET = 2;
    static constexpr int32_t INDEX_REMAIN_TIME = 3;
    static constexpr int32_t INDEX_ING_TIME = 4;
    static constexpr int32_t INDEX_LEAGUE_GROUND = 5;
    static constexpr int32_t INDEX_ENEMY_MAGIC_SPAWN = 6;
    static constexpr float TIME_MIN_SPAWN_MAGIC = 1.0f;
    static constexpr float TIME_MAX_SPAWN_MAGIC = 8.0f;
    // The wait of a silenced opponent's spell.
    static constexpr float TIME_SILENCED_RETRY = 0.5f;
    static constexpr int HONOR_FOR_WIN = 15;
    // An end report dropped while another request is awaited is tried again
    // each second; after two minutes a victory is offered to the player.
    static constexpr float END_RETRY_DELAY = 1.0f;
    static constexpr int END_RETRIES = 120;

    static ZUPVPController* Find();

    // ---- The battle's and the main screen's link -------------------------------
    // Once: the timer table and the opponent lists.
    void Init() override;
    bool IsInited() const { return _upgradeC.get() != nullptr; }
    bool IsSetPvpInfo() const override { return _isSetPvpInfo; }
    int GetPvpGround() const override { return _ground; }
    int GetPvpRating() const override { return _rating; }
    int GetTickets() const { return _tickets; }
    int GetLeagueNum() const { return _leagueNum; }
    int GetNumMatch() const { return _numMatch; }
    bool IsAlreadyMatched() const { return _isMatched; }
    // A start was sent and its reply has not come.
    bool IsStarting() const { return _isStarting; }

    // Uploads the own deck and asks for the league's values.
    void RequestPVPEnter() override;
    // A new opponent; forced: another one for 3 dia.
    void RequestPVPMatch(bool isForceChange);
    // Takes a ticket on the server; the battle starts with its reply.
    void RequestPVPStart();
    // The battle ended: its timers stop and the result is reported.
    void RequestPVPEnd(bool isVictory) override;
    // Asks for a full set of tickets for 150 dia (message 0 without them).
    void MakePvpTicketFull();

    const std::vector<PvpEnemyData>& GetPvpMinions() const override { return _pvpMinions; }
    const std::vector<PvpEnemyData>& GetPvpRelics() const override { return _pvpRelics; }
    const std::vector<PvpEnemyData>& GetPvpMagics() const { return _pvpMagics; }
    // Mean reinforce of the opponent's minions, truncated; 0 without any.
    int GetCurrentEnemyAverageReinforce() const override;
    std::string GetLastEnemyUid() const override { return _enemyUid; }
    std::string GetLastEnemyName() const override { return _enemyName; }
    int GetLastEnemyGround() const override { return _enemyGround; }
    int GetLastEnemyRating() const override { return _enemyRating; }
    int GetLastEnemyLeagueVer() const { return _enemyLeagueVer; }
    // Whole seconds left on the ticket timer; 0 when it does not run.
    int GetTicketRemainTime() const;

    // ---- Replies ---------------------------------------------------------------------
    void ResponseBojoStart(int ground, int rating) override;
    void ResponsePVPEnter(int ground, int rating, const std::string& nation, int tickets, int remainTime,
                          int secCloseLeague, int leagueVer, int weekNumRemain, int leagueNum) override;
    void ResponseLeagueClose() override;
    void CountMatchTry() override { ++_numMatch; }
    void ResponsePVPMatch(const std::string& pvpUid, const std::string& enemyname, int enemyGround, int enemyRating,
                          int winRating, int loseRating, const std::string& minions, const std::string& relics,
                          const std::string& magics, int secCloseLeague, int weekNumRemain, int winAtk, int loseAtk,
                          int winDef, int loseDef, int enemyWinAtk, int enemyLoseAtk, int enemyWinDef,
                          int enemyLoseDef, int enemyLeagueVer, const std::string& enemyNation) override;
    void ResponsePVPStart(int tickets, int remainTime, int secCloseLeague, int weekNumRemain, int leagueNum) override;
    void ResponsePVPEnd(bool isV, int ground, int rating, int winRating) override;
    void ResponsePvpMakeFullTicket(int tickets) override;
    // The user-data confirmation's ticket count and refill time.
    void ResponseSynchPvpInfo(int tickets, int remainTime);
    // The client's error notification: a start refused for want of a ticket.
    void NotifyReq(const engine::Value& dict);

    // Records, rankings and the top 100, kept for the run.
    void ClearRecords() override { _boards.ClearRecords(); }
    void AddRecord(const PvpRecord& r) override { _boards.AddRecord(r); }
    void FlagLoadedRecord() override { _boards.FlagLoadedRecord(); }
    void ResponsePvpRecord() override;
    void CleaRankings() override { _boards.ClearRankings(); }
    void AddRanking(const PvpRanking& r) override { PushFlagIntoPool(r._nation); _boards.AddRanking(r); }
    void FlagLoadedRanking() override { _boards.FlagLoadedRanking(); }
    void ResponsePvpRanking(int ground, int groundMinRating, int groundMaxRating, int rewardDia,
                            int rewardHonor) override;
    void CleaTop100() override { _boards.ClearTop100(); }
    void AddRankingTop100(const PvpRanking& r) override { PushFlagIntoPool(r._nation); _boards.AddTop100(r); }
    void FlagLoadedTop100() override { _boards.FlagLoadedTop100(); }
    void ClearTop100Reward() override { _boards.ClearTop100Reward(); }
    void AddRankingTop100Reward(int sunwi, int reward) override { _boards.AddTop100Reward(sunwi, reward); }
    void ResponseTop100() override;
    void ClearOldRankingTop100() override { _boards.ClearOldTop100(); }
    void AddOldRankingTop100(const PvpRanking& r) override { PushFlagIntoPool(r._nation); _boards.AddOldTop100(r); }
    void ResponseOldTop100() override;
    const PvpBoards& Boards() const { return _boards; }

    // ---- The panel's pages: league, my ranking, records, top 100 ------------------------
    // (ZUPVPController_Boards.cpp.) Each list is fetched on the first visit of
    // its page and kept for the run; a visit refused because another request
    // is awaited changes no page. The controller is the data source of the
    // three tables.
    engine::Ref<engine::GameObject> m_goLeague;
    engine::Ref<engine::GameObject> m_goMyRanking;
    engine::Ref<engine::GameObject> m_goRecord;
    engine::Ref<engine::GameObject> m_goTop100;
    engine::Ref<engine::TableView> m_recordTableView;
    engine::Ref<engine::TableView> m_rankingTableView;
    engine::Ref<engine::TableView> m_top100TableView;
    // Resource paths of the three row templates.
    std::string m_recordCellTemplate;
    std::string m_rankingCellTemplate;
    std::string m_top100CellTemplate;
    engine::Ref<TopMenuPvpRanking> _topMenuPvpRanking;
    // Shown instead of the ranking table while the player has no ground.
    engine::Ref<engine::GameObject> m_rankingGuide;

    // Toggle handlers; a toggle turned off does nothing.
    void ToggleTabLeague(bool isOn);
    void ToggleTabRecord(bool isOn);
    void ToggleTabRanking(bool isOn);
    void ToggleTabTop100(bool isOn);
    // That one of the four pages on, the others off.
    void ShowPage(engine::GameObject* page);
    bool IsLoadedRecord() const { return _boards.IsLoadedRecord(); }
    bool IsLoadedRanking() const { return _boards.IsLoadedRanking(); }
    bool IsLoadedTop100() const { return _boards.IsLoadedTop100(); }
    // Fetch a list again (bound to the pages' refresh buttons).
    void RefreshRecords();
    void RefreshRankings();
    void RefreshTop100();
    // The earlier league's rows, highest rating first.
    void SortOldTop100() { _boards.SortOldTop100(); }
    // Most recent first; highest rating first (negative: x goes first).
    static int CompareTime(const PvpRecord& itemX, const PvpRecord& itemY);
    static int CompareRating(const PvpRanking& itemX, const PvpRanking& itemY);

    // Rows are W / 9.5 high (W the screen width); top-100 rows from the
    // eleventh on W / 12.
    static constexpr float ROW_HEIGHT_DIVISOR = 9.5f;
    static constexpr float SMALL_ROW_HEIGHT_DIVISOR = 12.0f;
    static constexpr int BIG_ROWS = 10;
    static float GetRowHeight(int row, bool smallAfterTop);
    int rows(engine::TableView& table) override;
    float row_height(engine::TableView& table, int row) override;
    engine::TableCell* cell_for_row(engine::TableView& table, int row) override;

    // ---- Timer events -------------------------------------------------------------------
    void UpdateMethod(int32_t index);
    void CompleteMethod(int32_t index);

    const engine::MethodTable* method_table() const override;

private:
    static ZUGameController* Battle();
    static bool IsFightingPvp();
    void RestartTimer(int32_t index, double seconds);
    void ApplyTickets(int tickets, int remainTime);
    void StartEnemyMagicTimer(float seconds);
    void FireEnemyMagic();
    void StopBattleTimers();
    bool IsPvpBattleComing() const;
    void ResetShopForNewLeague(int leagueNum);
    engine::Task SendEnd(bool isVictory);

    engine::Ref<ZUUpgradeController> _upgradeC;
    bool _isMatched = false;
    int _numMatch = 0;
    bool _isSetPvpInfo = false;
    bool _isStarting = false;
    int _ground = 0;
    int _rating = 0;
    std::string _nation;
    int _tickets = 0;
    int _leagueVer = 0;
    int _leagueNum = 0;
    int _secCloseLeague = 0;
    int _weekNumRemain = 0;
    int _winRating = 0;
    int _loseRating = 0;
    std::string _enemyUid;
    std::string _enemyName;
    int _enemyRating = 0;
    int _enemyGround = 0;
    int _enemyLeagueVer = 0;
    std::string _enemyNation;
    int _winAtkNum = 0, _loseAtkNum = 0, _winDefNum = 0, _loseDefNum = 0;
    int _enemyWinAtkNum = 0, _enemyLoseAtkNum = 0, _enemyWinDefNum = 0, _enemyLoseDefNum = 0;
    std::vector<PvpEnemyData> _pvpMinions;
    std::vector<PvpEnemyData> _pvpRelics;
    std::vector<PvpEnemyData> _pvpMagics;
    int _fireEnemyMagicIndex = 0;
    engine::TaskHandle _endTask;
    PvpBoards _boards;

    // ---- The PVP screens, the opponent's spell buttons and the flags --------------
public:
    static constexpr const char* NO_NATION = "00";
    struct WinLose {
        int winAtk = 0, loseAtk = 0, winDef = 0, loseDef = 0;
    };

    // Set by the screen builder; every call below copes with their absence.
    engine::Ref<ZULoadingPVP> _loadingPvp;
    engine::Ref<ZUPvp> _pvpMenu;
    std::array<engine::Ref<BtnMagic>, 3> _pvpEnemyMagicButtons;

    // One button per opponent spell (ready look, not pressable); the rest hidden.
    void PrepareEnemyMagicBtns();
    void AniFxSilentsEnemy() override;
    void StopSilenceEnemy() override;

    // The flag sprites by nation code, from the icon holder's flags; a code
    // without a sprite is tried again next time.
    void DefaultPushFlagIntoPool();
    void PushFlagIntoPool(const std::string& isoNation);
    // The pooled sprite, or "" when the code has none.
    std::string GetFlagSprite(const std::string& isoNation) const;
    // The pooled sprite, else the "00" flag.
    std::string GetFlagSpriteOrDefault(const std::string& isoNation) const;

    // The main view has been filled with league values.
    bool IsLoaded() const { return _isInfoLoaded; }
    void SetLoaded(bool isLoaded) { _isInfoLoaded = isLoaded; }
    const std::string& GetNation() const { return _nation; }
    int GetLeagueVer() const { return _leagueVer; }
    int GetSecCloseLeague() const { return _secCloseLeague; }
    int GetWeekNumRemain() const { return _weekNumRemain; }
    const std::string& GetLastEnemyNation() const { return _enemyNation; }
    WinLose GetWinLose() const { return {_winAtkNum, _loseAtkNum, _winDefNum, _loseDefNum}; }
    WinLose GetEnemyWinLose() const
    {
        return {_enemyWinAtkNum, _enemyLoseAtkNum, _enemyWinDefNum, _enemyLoseDefNum};
    }

private:
    void SetEnemyMagicButton(size_t pos, bool isUsed, int magicIndex);

    std::map<std::string, std::string> _poolFlags;
    bool _isInfoLoaded = false;
    // Between the start reply and the battle's end: a spell due before the
    // battle has been built waits for it.
    bool _isPvpBattleOn = false;
};
