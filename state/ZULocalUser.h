#pragma once
// The player's persistent state between the save and the game's controllers:
// balances and capacities, identity, stage counters, achievement totals, shop
// purchase counters, tutorial flags, the ten relic gear slots, and the lists
// the save reader fills for the controllers to take once when the main scene
// starts. Also the registry of currency and capacity displays, the diamonds
// granted locally and not yet confirmed by the server, and the server's time
// offset.
//
// One instance per run: a component on a scene object named "ZULocalUser",
// created by the first Instance() and kept across scene loads. Main thread
// only.
//
// Loading at creation: a stored save is read when there is one; otherwise a
// new player starts. A stored save that cannot be read (not Base64, not a
// save, damaged) is never replaced silently: SAVELOAD_100 keeps its text under
// a backup key, the state becomes a new player's, GetLoadResult() is FAILED
// and SaveMB() writes nothing until the shell has told the player and the
// player chose to start over (ConfirmNewPlayerAfterFailedLoad) — see
// SAVELOAD_100.h for the whole contract.
//
// Index arguments (TOKEN, SUB_TOKEN, TUTORIAL_INDEX, gear slot, purchase
// counter) are the caller's to get right; an invalid one is logged as an
// error and reads 0 / changes nothing.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/ZUDouble.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "state/FB_ZU_SAVE_generated.h"
#include "state/LocalUserEnums.h"
#include "state/ZUDungeonInfo.h"
#include "state/ZUGearRelic.h"
#include "state/ZUMagicData.h"
#include "state/ZUMinionData.h"
#include "state/ZUShopItem.h"

class ZULocalUser : public engine::Component {
public:
    static constexpr int NUM_TOKENS = 14;
    static constexpr int NUM_SUB_TOKENS = 3;
    static constexpr int NUM_TUTORIALS = 22;
    static constexpr int NUM_GEAR_SLOTS = 10;
    static constexpr int NUM_SHOP_ITEMS = 42; // SHOP_INDEX count
    static constexpr int NUM_MAGICS = 10;
    static constexpr int NUM_DUNGEONS = 5;
    // The id every new player has until the server registers the account.
    static constexpr std::string_view DEFAULT_USER_ID = "100000";
    // The one-time shop products, reset when the league changes.
    static constexpr std::array<int, 14> ONE_TIME_PRODUCTS = {12, 13, 14, 15, 16, 17, 25, 26, 27, 37, 38, 39, 40, 41};
    // The build index of the main scene ("UI10"), the only scene that saves.
    static constexpr int MAIN_SCENE_INDEX = 1;

    // How the stored save fared at creation.
    // RESTORED: the stored save could not be used and the previous save was
    // loaded in its place. RECOVERED: the preference file did not parse and
    // a save it still held was loaded.
    enum class LOAD_RESULT : int32_t { NO_SAVE = 0, LOADED = 1, FAILED = 2, RESTORED = 3, RECOVERED = 4 };

    // ---- Life cycle ---------------------------------------------------------
    // The local user, created (and loaded or reset) on first access.
    static ZULocalUser& Instance();

    // Builds the empty state, then loads the save or makes a new player.
    void InitAll();
    // True when the stored save was loaded.
    bool LoadMB();
    // "dat100" is not empty.
    static bool IsExistFile();
    // The loaded save is one the game cannot start with (the start request
    // cannot be made from it): it is kept aside as a damaged save would be,
    // the previous save is loaded when it is a different, sound one
    // (RESTORED), else a new player starts with saving held (FAILED).
    void SetAsideStoredSave(const std::string& reason);
    // The state of a new player.
    void ResetUser();
    LOAD_RESULT GetLoadResult() const { return _loadResult; }

    // Writes the whole save now, in the main scene only, unless saving is
    // disabled or held after a failed load. True when written. On success
    // "imtmp_0" = 0; when the writer fails (the battle controller not ready,
    // encoding or storing failed) the save-failed handler runs. Refused
    // saves (other scene, disabled, held) are no failure.
    bool SaveMB();
    // What a failed SaveMB does besides logging; the shell shows its notice.
    void SetSaveFailedHandler(std::function<void()> handler) { _onSaveFailed = std::move(handler); }
    // Balances, capacities or purchase counters changed since the last save
    // written (the shell saves such changes within a few seconds).
    bool HasUnsavedChange() const { return _unsavedChange; }
    void DisableSaveData() { _disableSaveData = true; }
    void AbleSaveData() { _disableSaveData = false; }
    bool IsDisableSaveData() const { return _disableSaveData; }
    // While true, SaveMB writes nothing: the stored save failed to load and
    // the player has not yet chosen to start over.
    bool IsSaveHeldAfterFailedLoad() const { return _saveHeldAfterFailedLoad; }
    // The player, told that the save could not be read, starts over: saving
    // resumes and the next SaveMB replaces "dat100" (the bad text stays in its
    // backup key).
    void ConfirmNewPlayerAfterFailedLoad() { _saveHeldAfterFailedLoad = false; }

    void ResetProduct1TimeBuy();
    static void SetKakao(const std::string& kakaoID, const std::string& kakaoName);
    static void SetKakaoNameOnly(const std::string& kakaoName);

    // ---- Balances -----------------------------------------------------------
    ZUDouble GetToken(TOKEN token) const;
    void AssignToken(TOKEN token, const ZUDouble& num, bool isNotyfy);
    void AddToken(TOKEN token, const ZUDouble& num);
    // A storage text ("001,000"); a text that does not read changes nothing
    // and is logged.
    void AddToken(TOKEN token, std::string_view addNum);
    // Floors at 0; callers test IsFullToken first.
    void SpendToken(TOKEN token, const ZUDouble& num);
    void ClearGold();
    bool IsFullToken(TOKEN token, const ZUDouble& num) const;
    bool IsFullToken(TOKEN token, int intNum) const;
    double GetLoadedTicketEndTime(TOKEN token) const;
    void SetLoadedTicketEndTime(TOKEN token, double time);

    // ---- Displays -------------------------------------------------------------
    // Displays get "ChangedTokenNum" with a ZUDouble (engine::Value::opaque)
    // and "NotifyChangeSubToken" with an int. Registries keep weak handles:
    // destroyed displays are dropped, inactive ones skipped.
    void RegistDisplayToken(TOKEN token, engine::GameObject* obj);
    void RequestResetToken(TOKEN token, engine::GameObject* obj) const;
    void NotifyTokenChanged(TOKEN token);
    void RegistDisplayLevel(SUB_TOKEN subToken, engine::GameObject* obj);
    void RequestResetSubToken(SUB_TOKEN subToken, engine::GameObject* obj) const;
    void NotifySubTokenChanged(SUB_TOKEN subToken);

    // ---- Capacities -----------------------------------------------------------
    int GetSubToken(SUB_TOKEN subToken) const;
    void AssignSubToken(SUB_TOKEN subToken, int num);
    void AddSubToken(SUB_TOKEN subToken);
    // Deck level + 5, minion inventory level x 5 + 10, relic inventory
    // level x 4 + 8; -1 for anything else.
    int GetSize(SUB_TOKEN subToken) const;
    int GetDungoneTotalTicketNum() const;

    // ---- Unconfirmed diamonds ---------------------------------------------------
    void AddDumDia(int addDumDia, std::string_view stack);
    int GetDumDia() const { return _dumDia; }
    void SetDumDia(int dumDia) { _dumDia = dumDia; }
    const std::string& GetDiaTraceStr() const { return _stackDum; }
    void ResetDumDia();

    // ---- Identity and server state ------------------------------------------------
    const std::string& GetUserId() const { return _id; }
    void SetUserId(std::string id) { _id = std::move(id); }
    const std::string& GetUserName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& GetPlaformId() const { return _platformID; }
    void SetPlatformId(std::string platformID) { _platformID = std::move(platformID); }
    static const std::string& GetKakaoID() { return _kakaoID; }
    static const std::string& GetKakaoName() { return _kakaoName; }
    static void SetDiffUTC(int diffUTC) { _diffUTC = diffUTC; }
    static int GetDiffUTC() { return _diffUTC; }
    bool GetIsSynchServer() const { return _isSynchServer; }
    void SetIsSynchServer() { _isSynchServer = true; }
    void SetShopInfos(int t_shop_m, int rtime_shop_m, int t_shop_r, int rtime_shop_r);
    void SetLastCoupon(std::string lastCoupon) { _lastCoupon = std::move(lastCoupon); }
    // "0" while the stored code has fewer than 7 characters.
    std::string GetLastCoupon() const;
    void SetTmpCode(std::string code) { _code = std::move(code); }
    const std::string& GetTmpCode() const { return _code; }
    void SaveTemporarilyPvpVictory() { _temporarilyPvpVictory = true; }
    void ClearTemporarilyPvpVictory() { _temporarilyPvpVictory = false; }
    bool GetTemporarilyPvpVictory() const { return _temporarilyPvpVictory; }

    // Written by the server replies directly.
    int loaded_t_shop_m = 0;
    int loaded_rtime_shop_m = 0;
    int loaded_t_shop_r = 0;
    int loaded_rtime_shop_r = 0;

    // ---- Stage, progress and counters ------------------------------------------------
    int GetCurrentFloor() const { return _currentFloor; }
    // 1 when f <= 0.
    void SetCurrentFloor(int f) { _currentFloor = f <= 0 ? 1 : f; }
    void AddCurrentFloor(int f) { _currentFloor += f; }
    void ClearFloor(int resetStage) { _currentFloor = _currentMaxFloor = resetStage; }
    int GetMaxThisTimeStage() const { return _currentMaxFloor; }
    void SetMaxThisTimeStage(int maxF) { _currentMaxFloor = maxF; }
    int GetLastMaxStage() const { return _lastMaxStage; }
    void SetLastMaxStage(int v) { _lastMaxStage = v; }
    int GetScore_maxStage() const { return _scoreMaxStage; }
    void SetScore_maxStage(int v) { _scoreMaxStage = v; }
    int GetLevel_RebirthStage50() const { return _levelRebirthStage50; }
    void SetLevel_RebirthStage50(int v) { _levelRebirthStage50 = v; }
    int GetLevel_QuestBuff() const { return _levelQuestBuff; }
    void SetLevel_QuestBuff(int v) { _levelQuestBuff = v; }
    int GetArchievement_totalReinforce() const { return _archTotalReinforce; }
    void SetArchievement_totalReinforce(int v) { _archTotalReinforce = v; }
    int GetArchievement_totalRev() const { return _archTotalRev; }
    void SetArchievement_totalRev(int v) { _archTotalRev = v; }
    int GetArchievement_totalMedal() const { return _archTotalMedal; }
    void SetArchievement_totalMedal(int v) { _archTotalMedal = v; }
    int GetArchievement_totalRebirth() const { return _archTotalRebirth; }
    void SetArchievement_totalRebirth(int v) { _archTotalRebirth = v; }
    int GetRebirthMedals_ForLogTemp() const { return _medalsThisRebirthTemp; }
    void SetRebirthMedals_ForLogTemp(int v) { _medalsThisRebirthTemp = v; }
    int GetLastOpenDungeonNum() const { return _lastOpenDungeonNum; }
    // Clamped to 0..4.
    void SetLastOpenDungeonNum(int lastOpenDungeonNum);
    int GetLocalLeagueNum() const { return _leagueNumLocal; }
    void SetLocalLeagueNum(int v) { _leagueNumLocal = v; }
    int GetNumberInvitedFriends() const { return _numberInvitedFriends; }
    void SetNumberInvitedFriends(int v) { _numberInvitedFriends = v; }
    int GetNumBuyShopItem(int index) const;
    void SetNumBuyShopItem(int index, int v);
    const std::array<int32_t, NUM_SHOP_ITEMS>& GetNumBuyShopItems() const { return _numBuyShopItem; }
    bool GetTutorialDone(TUTORIAL_INDEX tutoralIndex) const;
    void SetTutorialDone(TUTORIAL_INDEX tutoralIndex, bool done);

    // ---- Relic gear slots -------------------------------------------------------------
    // The relic controller reads and replaces the entries directly.
    std::array<ZUGearRelic, NUM_GEAR_SLOTS> _gearRelics{};
    // Relic id kept only with EQUIPED.
    void AssignGearRelic(int index, STATUS_GEAR status, uint32_t rid);
    // From a saved slot: EQUIPED with relic id 0 becomes OPEN.
    void AssignGearRelic(int index, const FB_ZU_SAVE::FBEquipGearInfo& info);

    // ---- Lists and values restored from the save ------------------------------------------
    // Controllers read them once at reset. The FB records are copies of the
    // save's records, so they stay valid whatever happens to the save bytes.
    const std::vector<ZUMinionData>& GetLoadedMinionData() const { return _loadedMinionList; }
    void ClearLoadedMinionData() { _loadedMinionList.clear(); }
    void AddLoadedMinionData(const ZUMinionData& data) { _loadedMinionList.push_back(data); }
    const std::vector<ZUShopItem>& GetLoadedShopMinionData() const { return _loadedShopMinionList; }
    void ClearLoadedShopMinionData() { _loadedShopMinionList.clear(); }
    void AddLoadedShopMinionData(const ZUShopItem& item) { _loadedShopMinionList.push_back(item); }
    const std::vector<std::shared_ptr<ZUMagicData>>& GetLoadedMagicData() const { return _loadedMagicList; }
    void ClearLoadedMagicData() { _loadedMagicList.clear(); }
    void AddLoadedMagicData(std::shared_ptr<ZUMagicData> data) { _loadedMagicList.push_back(std::move(data)); }
    const std::vector<FB_ZU_SAVE::FBRelicInfo>& GetLoadedRelicData() const { return _loadedRelicList; }
    void ClearLoadedRelicData() { _loadedRelicList.clear(); }
    void AddLoadedRelicData(const FB_ZU_SAVE::FBRelicInfo& info) { _loadedRelicList.push_back(info); }
    const std::vector<ZUShopItem>& GetLoadedShopRelicData() const { return _loadedShopRelicList; }
    void ClearLoadedShopRelicData() { _loadedShopRelicList.clear(); }
    void AddLoadedShopRelicData(const ZUShopItem& item) { _loadedShopRelicList.push_back(item); }

    // One entry at a time; null at or past the end.
    const FB_ZU_SAVE::FBQuestInfo* GetLoadedQuestInfo(int index) const;
    void ClearLoadedQuestInfo() { _loadedQuestInfo.clear(); }
    void AddLoadedQuestInfo(const FB_ZU_SAVE::FBQuestInfo& info) { _loadedQuestInfo.push_back(info); }
    const FB_ZU_SAVE::FBDailyQuestInfo* GetLoadedDailyQuestInfo(int index) const;
    void ClearLoadedDailyQuestInfo() { _loadedDailyQuestInfo.clear(); }
    void AddLoadedDailyQuestInfo(const FB_ZU_SAVE::FBDailyQuestInfo& info) { _loadedDailyQuestInfo.push_back(info); }
    const FB_ZU_SAVE::FBKakao* GetLoadedKakaoFriend(int index) const;
    int GetNumLoadedKakaoFriend() const { return static_cast<int>(_loadedKakaoFriends.size()); }
    void ClearLoadedKakaoFriends() { _loadedKakaoFriends.clear(); }
    void AddLoadedKakaoFriend(const FB_ZU_SAVE::FBKakao& info) { _loadedKakaoFriends.push_back(info); }
    const ZUDungeonInfo* GetLoadedDungeonInfo(int num) const;
    int GetNumLoadedDungeonInfo() const { return static_cast<int>(_loadedDungeonInfo.size()); }
    void ClearLoadedDungeonInfo() { _loadedDungeonInfo.clear(); }
    void AddLoadedDungeonInfo(const ZUDungeonInfo& info) { _loadedDungeonInfo.push_back(info); }
    // Empties the quest, minion, minion-shop, relic, relic-shop, magic, dungeon
    // and daily-quest lists (not the Kakao friends).
    void ClearLoadUserInfoLists();

    int GetLoadedQuestNextAutoIndex() const { return _loadedAutoQuestNextIndex; }
    void SetLoadedQuestNextAutoIndex(int v) { _loadedAutoQuestNextIndex = v; }
    double GetLoadedQuestLastTime() const { return _loadedQuestLastTime; }
    void SetLoadedQuestLastTime(double v) { _loadedQuestLastTime = v; }
    int GetLoadedUnlockMagicIndex() const { return _loadedUnlockMagicIndex; }
    void SetLoadedUnlockMagicIndex(int v) { _loadedUnlockMagicIndex = v; }
    double GetLoadedSearchDugeonInfo() const { return _loadedSearchDungeonTime; }
    void SetLoadedSearchDugeonInfo(double v) { _loadedSearchDungeonTime = v; }
    double GetLoadedTimeAttendReward() const { return _loadedTimeAttendReward; }
    void SetLoadedTimeAttendReward(double v) { _loadedTimeAttendReward = v; }
    double GetLoadedDailyQuestTime() const { return _loadedDailyQuestTime; }
    void SetLoadedDailyQuestTime(double v) { _loadedDailyQuestTime = v; }
    int GetLoadedShopSpeed2Time() const { return _loadedShopSpeed2Time; }
    void SetLoadedShopSpeed2Time(int v) { _loadedShopSpeed2Time = v; }
    int GetLoadedShopPowerup10Time() const { return _loadedShopPowerup10Time; }
    void SetLoadedShopPowerup10Time(int v) { _loadedShopPowerup10Time = v; }
    double GetLoadedShopGetGoldTime() const { return _loadedShopGetGoldTime; }
    void SetLoadedShopGetGoldTime(double v) { _loadedShopGetGoldTime = v; }
    double GetLoadedShopSpeed5() const { return _loadedShopSpeed5; }
    void SetLoadedShopSpeed5(double v) { _loadedShopSpeed5 = v; }
    double GetLoadedLastUpdateTime() const { return _loadedLastUpdateTime; }
    void SetLoadedLastUpdateTime(double v) { _loadedLastUpdateTime = v; }

protected:
    // Becomes the instance, or logs and destroys itself when one exists.
    void awake() override;

private:
    static bool ValidToken(TOKEN token);
    static bool ValidSubToken(SUB_TOKEN subToken);
    static size_t At(TOKEN token) { return static_cast<size_t>(token); }
    static size_t At(SUB_TOKEN subToken) { return static_cast<size_t>(subToken); }
    // Sends name(arg) to each live, active registered object; drops the dead.
    static void NotifyList(std::vector<engine::Ref<engine::GameObject>>& list, const char* name,
                           const engine::Value& arg);

    static engine::Ref<ZULocalUser> instance;
    static int _diffUTC;
    static std::string _kakaoID;
    static std::string _kakaoName;

    bool _inited = false;
    LOAD_RESULT _loadResult = LOAD_RESULT::NO_SAVE;
    bool _disableSaveData = false;
    bool _saveHeldAfterFailedLoad = false;
    bool _unsavedChange = false;
    std::function<void()> _onSaveFailed;

    std::array<ZUDouble, NUM_TOKENS> _tokens{};
    std::array<int32_t, NUM_SUB_TOKENS> _subTokens{};
    std::array<std::vector<engine::Ref<engine::GameObject>>, NUM_TOKENS> _displayTokenGO;
    std::array<std::vector<engine::Ref<engine::GameObject>>, NUM_SUB_TOKENS> _displayLevelGO;
    std::array<double, NUM_TOKENS> _loadedEndTimeTickets{};
    int _dumDia = 0;
    std::string _stackDum;
    std::array<int32_t, NUM_SHOP_ITEMS> _numBuyShopItem{};

    std::string _id;
    std::string _name;
    std::string _platformID;
    bool _isSynchServer = false;
    std::string _lastCoupon;
    std::string _code;
    bool _temporarilyPvpVictory = false;

    int _currentFloor = 0;
    int _currentMaxFloor = 0;
    int _lastMaxStage = 0;
    int _scoreMaxStage = 0;
    int _levelRebirthStage50 = 0;
    int _levelQuestBuff = 0;
    int _archTotalReinforce = 0;
    int _archTotalRev = 0;
    int _archTotalMedal = 0;
    int _archTotalRebirth = 0;
    int _medalsThisRebirthTemp = 0;
    int _lastOpenDungeonNum = 0;
    int _leagueNumLocal = 0;
    int _numberInvitedFriends = 0;
    std::array<bool, NUM_TUTORIALS> _tutorials{};

    double _loadedLastUpdateTime = 0.0;
    std::vector<FB_ZU_SAVE::FBQuestInfo> _loadedQuestInfo;
    int _loadedAutoQuestNextIndex = 0;
    double _loadedQuestLastTime = 0.0;
    std::vector<ZUMinionData> _loadedMinionList;
    std::vector<ZUShopItem> _loadedShopMinionList;
    std::vector<FB_ZU_SAVE::FBRelicInfo> _loadedRelicList;
    std::vector<ZUShopItem> _loadedShopRelicList;
    std::vector<std::shared_ptr<ZUMagicData>> _loadedMagicList;
    int _loadedUnlockMagicIndex = 0;
    std::vector<ZUDungeonInfo> _loadedDungeonInfo;
    double _loadedSearchDungeonTime = 0.0;
    double _loadedTimeAttendReward = 0.0;
    std::vector<FB_ZU_SAVE::FBDailyQuestInfo> _loadedDailyQuestInfo;
    double _loadedDailyQuestTime = 0.0;
    std::vector<FB_ZU_SAVE::FBKakao> _loadedKakaoFriends;
    int _loadedShopSpeed2Time = 0;
    int _loadedShopPowerup10Time = 0;
    double _loadedShopGetGoldTime = 0.0;
    double _loadedShopSpeed5 = 0.0;
};

namespace Formula {
// The game's current time (Formula::GetUnixTimeStampUTC(diffUTC)) with the
// local user's server offset, ZULocalUser::GetDiffUTC.
double GetUnixTimeStampUTC();
} // namespace Formula
