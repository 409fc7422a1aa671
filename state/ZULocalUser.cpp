/*
 * Carries the player's state from the stored save to the game's controllers and back. Instance()
 * finds or creates the single component and runs InitAll(), which blanks the fields and then lets
 * LoadMB() fill them or ResetUser() write a new player's values. From then on, changes to balances
 * go through NotifyTokenChanged(), which marks the state unsaved and tells the registered
 * displays; a successful SaveMB() clears that mark. Methods that skip the notification change
 * values silently, which matters when choosing between an Assign and an Add method.
 */
#include "state/ZULocalUser.h"

#include <algorithm>
#include <unordered_set>

#include <spdlog/spdlog.h>

#include "data/Formula.h"
#include "data/ZUDataManager.h"
#include "engine/Objects.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"
#include "state/SAVELOAD_100.h"
#include "state/ZURelicSystem.h"

engine::Ref<ZULocalUser> ZULocalUser::instance;
int ZULocalUser::_diffUTC = 0;
std::string ZULocalUser::_kakaoID;
std::string ZULocalUser::_kakaoName;

namespace Formula {
// Reads only a static offset, so InitAll() and ResetUser() can ask for the time without going
// through Instance().
double GetUnixTimeStampUTC() { return GetUnixTimeStampUTC(ZULocalUser::GetDiffUTC()); }
} // namespace Formula

namespace {

constexpr const char* KEY_IMTMP = "imtmp_0";
constexpr const char* KEY_KAKAO_PRE_ID = "kakao_pre_id";
constexpr const char* KEY_KAKAO_PRE_NAME = "kakao_pre_name";

// The four starting minions, all on the deck.
constexpr std::array<int32_t, 4> FIRST_MINIONS = {6, 16, 39, 81};
// Gear slots open from the start.
constexpr std::array<int, 4> FIRST_OPEN_GEARS = {0, 3, 6, 7};

// One day: 24 x 3600 seconds.
constexpr double DUNGEON_OPEN_SECONDS = 86400.0;

// Draws the shop rows: a rank from the gacha, an index of that rank, drawn
// again (same rank, at most twice) while already in the list. A rank without
// items gives no row.
template <class Draw>
void FillShop(std::vector<ZUShopItem>& list, size_t count, const ZURelicSystem& gacha, Draw draw)
{
    list.clear();
    for (size_t n = 0; n < count; ++n) {
        const int32_t rank = gacha.GetRankRandom();
        int32_t index = draw(rank);
        // Makes three draws at most. The last one is not checked, so an index can still appear
        // twice, and the loop ends even when a rank has a single item.
        for (int again = 0; again < 2; ++again) {
            const bool taken = std::any_of(list.begin(), list.end(), [&](const ZUShopItem& s) { return s._index == index; });
            if (!taken)
                break;
            index = draw(rank);
        }
        // A negative index means the rank has no items. The row is skipped, not retried, so the
        // list can end up shorter than count.
        if (index < 0) {
            spdlog::warn("New player's shop: no item of rank {}, row left out", rank);
            continue;
        }
        list.emplace_back(index, TYPE_SHOP_ITEM::NORMAL);
    }
}

} // namespace

// ---- Life cycle -----------------------------------------------------------------

ZULocalUser& ZULocalUser::Instance()
{
    ZULocalUser* user = instance.get();
    if (!user) {
        engine::GameObject& obj = engine::create_object("ZULocalUser");
        user = &obj.add_component<ZULocalUser>();
        // Normally awake() has set the handle by now; this covers the case where it has not run
        // yet.
        if (!instance)
            instance = user;
    }
    // Loading is tied to the first access and not to awake(), so a component that woke up without
    // Instance() is still loaded here.
    if (!user->_inited)
        user->InitAll();
    return *user;
}

void ZULocalUser::awake()
{
    ZULocalUser* current = instance.get();
    // The first component wins. Returning early keeps the duplicate from replacing the handle or
    // having its object kept across loads.
    if (current && current != this) {
        spdlog::error("A singleton already exists! Destroying new one.");
        engine::destroy(this);
        return;
    }
    instance = this;
    engine::keep_across_loads(&game_object());
}

void ZULocalUser::InitAll()
{
    // Set before anything is loaded, so that a call to Instance() made during the load or the
    // reset returns this object and does not start InitAll() again.
    _inited = true;
    _temporarilyPvpVictory = false;

    // SetAsideStoredSave() runs this method again later; displays registered before that are
    // forgotten and must register anew to hear of changes.
    for (auto& list : _displayTokenGO)
        list.clear();
    for (auto& list : _displayLevelGO)
        list.clear();
    ClearLoadUserInfoLists();
    // Cleared separately because ClearLoadUserInfoLists() leaves the friends alone.
    _loadedKakaoFriends.clear();

    _gearRelics.fill(ZUGearRelic{});
    _currentFloor = 0;
    _tokens.fill(ZUDouble());
    _subTokens.fill(0);
    _loadedEndTimeTickets.fill(0.0);
    _numBuyShopItem.fill(0);
    _tutorials.fill(false);

    // Must come after the blanking above, which would otherwise wipe the loaded values. Any result
    // without a usable save falls through to a new player.
    if (!LoadMB())
        ResetUser();

    _medalsThisRebirthTemp = 0;
    _code.clear();
    _disableSaveData = false;
    // Built after the load so that it starts from the amount held by then: 30 gives "d30", and
    // AddDumDia() appends to it.
    _stackDum = "d" + std::to_string(_dumDia);
    _isSynchServer = false;
    // Cleared last, because filling the state through notifying methods sets the mark. A freshly
    // reset player therefore does not count as changed either.
    _unsavedChange = false;
}

bool ZULocalUser::LoadMB()
{
    // Also without a current save: the reader then tries the backup and a
    // preference file that was set aside.
    _loadResult = SAVELOAD_100::LoadUserData(*this);
    // NO_SAVE and FAILED both make this method return false, but only FAILED holds saving. A
    // player who has no save yet can save straight away, and a later successful load lifts an
    // earlier hold.
    _saveHeldAfterFailedLoad = _loadResult == LOAD_RESULT::FAILED;
    return _loadResult == LOAD_RESULT::LOADED || _loadResult == LOAD_RESULT::RESTORED
           || _loadResult == LOAD_RESULT::RECOVERED;
}

void ZULocalUser::SetAsideStoredSave(const std::string& reason)
{
    const bool restored = SAVELOAD_100::SetAsideCurrent(reason);
    // Runs the whole load again, now that the unusable save is out of the way. The result is
    // corrected only afterwards, because LoadMB() overwrites both the result and the hold.
    InitAll();
    // Told like any save that could not be read.
    if (restored && _loadResult == LOAD_RESULT::LOADED) {
        _loadResult = LOAD_RESULT::RESTORED;
    } else {
        // If the second load finds nothing, LoadMB() leaves NO_SAVE with saving open, as for a
        // first start. Forcing FAILED and the hold makes the player confirm before anything is
        // overwritten.
        _loadResult = LOAD_RESULT::FAILED;
        _saveHeldAfterFailedLoad = true;
    }
}

bool ZULocalUser::IsExistFile() { return SAVELOAD_100::IsExistFile(); }

void ZULocalUser::ResetUser()
{
    // The lists below are filled by appending, so entries left from before would come in addition
    // to the new ones.
    ClearLoadUserInfoLists();

    // Written straight into the array: no display is told and no unsaved mark is set. Balances not
    // named here, capacities and purchase counters are not touched and rely on the blanking in
    // InitAll().
    _tokens[At(TOKEN::GOLD)] = ZUDouble(100);
    _tokens[At(TOKEN::MEDAL)] = ZUDouble(50);
    _tokens[At(TOKEN::DIAMOND)] = ZUDouble(100);
    _tokens[At(TOKEN::HONOR)] = ZUDouble(0);
    for (TOKEN m : {TOKEN::MATERIAL_0, TOKEN::MATERIAL_1, TOKEN::MATERIAL_2, TOKEN::MATERIAL_3, TOKEN::MATERIAL_4})
        _tokens[At(m)] = ZUDouble(5);
    _tokens[At(TOKEN::DUNGEON_TICKET)] = ZUDouble(1);

    // These are points in time, not durations. With the clock at 1,000,000 the dungeon and PvP
    // tickets end at 1,000,600 and the minion and relic tickets at 1,003,600.
    _loadedEndTimeTickets[At(TOKEN::DUNGEON_TICKET)] = Formula::GetUnixTimeStampUTC() + 600.0;
    _loadedEndTimeTickets[At(TOKEN::MINION_TICKET)] = Formula::GetUnixTimeStampUTC() + 3600.0;
    _loadedEndTimeTickets[At(TOKEN::RELIC_TICKET)] = Formula::GetUnixTimeStampUTC() + 3600.0;
    _loadedEndTimeTickets[At(TOKEN::PVP_TICKET)] = Formula::GetUnixTimeStampUTC() + 600.0;

    _loadedAutoQuestNextIndex = 0;
    _loadedQuestLastTime = Formula::GetUnixTimeStampUTC();

    ZUDataManager& data = ZUDataManager::Instance();
    std::unordered_set<uint32_t> given;
    for (int32_t index : FIRST_MINIONS) {
        uint32_t id = Formula::GetLocalID();
        // Ids must be unique among owned items, so an id already given to one of the starting
        // minions is drawn again.
        while (given.count(id))
            id = Formula::GetLocalID();
        given.insert(id);
        _loadedMinionList.emplace_back(id, index, data.GetMinionInfo(index).Rank(), 0, 0, true);
    }

    // Every slot is locked first and four are then opened, which leaves six of the ten locked.
    _gearRelics.fill(ZUGearRelic{STATUS_GEAR::LOCKED, 0});
    for (int slot : FIRST_OPEN_GEARS)
        _gearRelics[static_cast<size_t>(slot)] = ZUGearRelic{STATUS_GEAR::OPEN, 0};

    // A temporary relic system that serves only to draw ranks, for the minion shop as well as the
    // relic shop.
    ZURelicSystem gacha;
    gacha.Init();
    FillShop(_loadedShopMinionList, 5, gacha, [&](int32_t rank) { return data.GetRandomMinionIndex_fromRank(rank); });
    FillShop(_loadedShopRelicList, 10, gacha, [&](int32_t rank) { return data.GetRandomRelicIndex_fromRank(rank); });

    _loadedUnlockMagicIndex = 0;
    for (int32_t m = 0; m < NUM_MAGICS; ++m)
        _loadedMagicList.push_back(std::make_shared<ZUMagicData>(m, m == 0, 0, m == 0 ? 0 : -1, 0));

    const double now = Formula::GetUnixTimeStampUTC();
    // Dungeon 0 starts with its countdown running for a day; the others are not running and their
    // end time is already reached. GetLoadedDungeonInfo() finds entries by position, so they must
    // be added in dungeon order.
    for (int d = 0; d < NUM_DUNGEONS; ++d)
        _loadedDungeonInfo.emplace_back(d == 0, d == 0 ? now + DUNGEON_OPEN_SECONDS : now, 0, 0);

    _loadedSearchDungeonTime = 0.0;
    _loadedTimeAttendReward = 0.0;

    _id = std::string(DEFAULT_USER_ID);
    _name = "nobody";

    // Floors count from 1 for a player, and SetCurrentFloor() also turns 0 or less into 1; the 0
    // from InitAll() is only a blank.
    _currentFloor = 1;
    _currentMaxFloor = 1;
    _lastCoupon = "0";
    _scoreMaxStage = 0;
    _archTotalReinforce = _archTotalRev = _archTotalMedal = _archTotalRebirth = 0;
    _levelRebirthStage50 = 0;
    _levelQuestBuff = 0;
    _tutorials.fill(false);
}

bool ZULocalUser::SaveMB()
{
    // These refusals return before the failure handler, so the player gets no notice for a save
    // that was not due.
    if (_disableSaveData || _saveHeldAfterFailedLoad)
        return false;
    if (engine::app().scenes().active_index() != MAIN_SCENE_INDEX)
        return false;
    bool isSuccess = false;
    SAVELOAD_100::SaveUserData(isSuccess, false);
    if (isSuccess) {
        // The mark falls only after a successful write, so a failed save leaves HasUnsavedChange()
        // as it was and the change can be tried again.
        _unsavedChange = false;
        engine::app().prefs().set_int(KEY_IMTMP, 0);
    } else {
        spdlog::warn("SaveMB: the save was not written");
        // The handler is optional, and calling an empty std::function would throw.
        if (_onSaveFailed)
            _onSaveFailed();
    }
    return isSuccess;
}

void ZULocalUser::ResetProduct1TimeBuy()
{
    // The highest listed index is 41, within the 42 counters, so there is no range check; an index
    // added to the list must stay below NUM_SHOP_ITEMS.
    for (int index : ONE_TIME_PRODUCTS)
        _numBuyShopItem[static_cast<size_t>(index)] = 0;
}

// Kept in the preferences under its own keys and flushed here, so it depends neither on an
// existing instance nor on SaveMB() being allowed.
void ZULocalUser::SetKakao(const std::string& kakaoID, const std::string& kakaoName)
{
    _kakaoID = kakaoID;
    engine::Preferences& prefs = engine::app().prefs();
    prefs.set_string(KEY_KAKAO_PRE_ID, kakaoID);
    prefs.set_string(KEY_KAKAO_PRE_NAME, kakaoName);
    prefs.flush();
    _kakaoName = kakaoName;
}

void ZULocalUser::SetKakaoNameOnly(const std::string& kakaoName)
{
    engine::Preferences& prefs = engine::app().prefs();
    prefs.set_string(KEY_KAKAO_PRE_NAME, kakaoName);
    prefs.flush();
    _kakaoName = kakaoName;
}

// ---- Balances -------------------------------------------------------------------

bool ZULocalUser::ValidToken(TOKEN token)
{
    // Guards the array accesses made through At(): a negative value cast to size_t would index far
    // outside the array, and MAX is already one past the last balance.
    if (token >= TOKEN::GOLD && token < TOKEN::MAX)
        return true;
    spdlog::error("ZULocalUser: invalid TOKEN {}", static_cast<int>(token));
    return false;
}

bool ZULocalUser::ValidSubToken(SUB_TOKEN subToken)
{
    if (subToken >= SUB_TOKEN::DECK_MINION && subToken < SUB_TOKEN::MAX)
        return true;
    spdlog::error("ZULocalUser: invalid SUB_TOKEN {}", static_cast<int>(subToken));
    return false;
}

ZUDouble ZULocalUser::GetToken(TOKEN token) const { return ValidToken(token) ? _tokens[At(token)] : ZUDouble(); }

void ZULocalUser::AssignToken(TOKEN token, const ZUDouble& num, bool isNotyfy)
{
    if (!ValidToken(token))
        return;
    _tokens[At(token)] = num;
    // Without the notification the change is silent in two ways: displays keep the old number and
    // the unsaved mark is not set.
    if (isNotyfy)
        NotifyTokenChanged(token);
}

void ZULocalUser::AddToken(TOKEN token, const ZUDouble& num)
{
    if (!ValidToken(token))
        return;
    _tokens[At(token)].Add(num);
    NotifyTokenChanged(token);
}

void ZULocalUser::AddToken(TOKEN token, std::string_view addNum)
{
    ZUDouble num;
    // Parsed into a local first, so a bad text cannot leave the balance partly changed.
    if (!num.TrySetData(addNum)) {
        spdlog::error("ZULocalUser::AddToken: \"{}\" is not a number text; nothing added", addNum);
        return;
    }
    AddToken(token, num);
}

void ZULocalUser::SpendToken(TOKEN token, const ZUDouble& num)
{
    if (!ValidToken(token))
        return;
    // A shortfall is not reported: spending 80 from a balance of 50 leaves 0, and the caller
    // cannot tell it from a full payment.
    _tokens[At(token)].Sub(num);
    NotifyTokenChanged(token);
}

void ZULocalUser::ClearGold()
{
    _tokens[At(TOKEN::GOLD)].Clear();
    NotifyTokenChanged(TOKEN::GOLD);
}

bool ZULocalUser::IsFullToken(TOKEN token, const ZUDouble& num) const
{
    // An exact match is enough, so 50 covers a price of 50. An invalid token counts as not enough.
    return ValidToken(token) && _tokens[At(token)].IsBiggerEqual(num);
}

bool ZULocalUser::IsFullToken(TOKEN token, int intNum) const { return IsFullToken(token, ZUDouble(intNum)); }

double ZULocalUser::GetLoadedTicketEndTime(TOKEN token) const
{
    return ValidToken(token) ? _loadedEndTimeTickets[At(token)] : 0.0;
}

void ZULocalUser::SetLoadedTicketEndTime(TOKEN token, double time)
{
    if (ValidToken(token))
        _loadedEndTimeTickets[At(token)] = time;
}

// ---- Displays ---------------------------------------------------------------------

void ZULocalUser::NotifyList(std::vector<engine::Ref<engine::GameObject>>& list, const char* name,
                             const engine::Value& arg)
{
    // A display may register or destroy displays while it is told: walk a copy.
    const std::vector<engine::Ref<engine::GameObject>> snapshot = list;
    for (const auto& ref : snapshot) {
        // The handle is resolved at each step, because a display told earlier in this walk may
        // have destroyed this one.
        engine::GameObject* obj = ref.get();
        if (obj && obj->active_in_hierarchy())
            engine::send(obj, name, arg);
    }
    // Only destroyed displays are dropped, including those lost during the walk. Inactive ones
    // stay registered but miss the message; RequestResetToken() or RequestResetSubToken() gives
    // them the current value. Displays registered during the walk are not in the copy, but got
    // their value on registering.
    std::erase_if(list, [](const engine::Ref<engine::GameObject>& ref) { return !ref.alive(); });
}

void ZULocalUser::RegistDisplayToken(TOKEN token, engine::GameObject* obj)
{
    if (!ValidToken(token) || !obj)
        return;
    // There is no check for duplicates: an object registered twice is told twice.
    _displayTokenGO[At(token)].emplace_back(obj);
    engine::send(obj, "ChangedTokenNum", engine::Value::opaque(_tokens[At(token)]));
}

void ZULocalUser::RequestResetToken(TOKEN token, engine::GameObject* obj) const
{
    if (ValidToken(token) && obj)
        engine::send(obj, "ChangedTokenNum", engine::Value::opaque(_tokens[At(token)]));
}

void ZULocalUser::NotifyTokenChanged(TOKEN token)
{
    // Balance changes are marked unsaved here and not in the methods that make them, so new code
    // that writes to _tokens must call this method for the change to be noticed.
    _unsavedChange = true;
    if (ValidToken(token))
        NotifyList(_displayTokenGO[At(token)], "ChangedTokenNum", engine::Value::opaque(_tokens[At(token)]));
}

void ZULocalUser::RegistDisplayLevel(SUB_TOKEN subToken, engine::GameObject* obj)
{
    if (!ValidSubToken(subToken) || !obj)
        return;
    _displayLevelGO[At(subToken)].emplace_back(obj);
    engine::send(obj, "NotifyChangeSubToken", engine::Value(_subTokens[At(subToken)]));
}

void ZULocalUser::RequestResetSubToken(SUB_TOKEN subToken, engine::GameObject* obj) const
{
    if (ValidSubToken(subToken) && obj)
        engine::send(obj, "NotifyChangeSubToken", engine::Value(_subTokens[At(subToken)]));
}

void ZULocalUser::NotifySubTokenChanged(SUB_TOKEN subToken)
{
    if (ValidSubToken(subToken))
        NotifyList(_displayLevelGO[At(subToken)], "NotifyChangeSubToken", engine::Value(_subTokens[At(subToken)]));
}

// ---- Capacities ---------------------------------------------------------------------

int ZULocalUser::GetSubToken(SUB_TOKEN subToken) const
{
    return ValidSubToken(subToken) ? _subTokens[At(subToken)] : 0;
}

void ZULocalUser::AssignSubToken(SUB_TOKEN subToken, int num)
{
    // Neither marks the state unsaved nor tells the displays; a caller who wants them refreshed
    // calls NotifySubTokenChanged().
    if (ValidSubToken(subToken))
        _subTokens[At(subToken)] = num;
}

void ZULocalUser::AddSubToken(SUB_TOKEN subToken)
{
    if (!ValidSubToken(subToken))
        return;
    _subTokens[At(subToken)] += 1;
    // Set here because NotifySubTokenChanged(), unlike NotifyTokenChanged(), does not set the
    // mark.
    _unsavedChange = true;
    NotifySubTokenChanged(subToken);
}

int ZULocalUser::GetSize(SUB_TOKEN subToken) const
{
    // At level 3 the deck holds 5 + 3 = 8, the minion inventory 15 + 10 = 25 and the relic
    // inventory 12 + 8 = 20.
    switch (subToken) {
    case SUB_TOKEN::DECK_MINION: return _subTokens[At(subToken)] + 5;
    case SUB_TOKEN::INVEN_MINION: return _subTokens[At(subToken)] * 5 + 10;
    case SUB_TOKEN::INVEN_RELIC: return _subTokens[At(subToken)] * 4 + 8;
    default: return -1;
    }
}

// One ticket is the base and each count in purchase counter 7 adds one, so a counter of 2 gives 3.
int ZULocalUser::GetDungoneTotalTicketNum() const { return _numBuyShopItem[7] + 1; }

// ---- Unconfirmed diamonds -----------------------------------------------------------

void ZULocalUser::AddDumDia(int addDumDia, std::string_view stack)
{
    // Amount and trace must move together, but the text is not checked against the number. From 30
    // and "d30", adding 20 with "+20" gives 50 and "d30+20".
    _dumDia += addDumDia;
    _stackDum += stack;
}

void ZULocalUser::ResetDumDia()
{
    _dumDia = 0;
    // Leaves the trace empty, without the "d" and amount that InitAll() puts in front.
    _stackDum.clear();
}

// ---- Identity -------------------------------------------------------------------------

void ZULocalUser::SetShopInfos(int t_shop_m, int rtime_shop_m, int t_shop_r, int rtime_shop_r)
{
    loaded_t_shop_m = t_shop_m;
    loaded_rtime_shop_m = rtime_shop_m;
    loaded_t_shop_r = t_shop_r;
    loaded_rtime_shop_r = rtime_shop_r;
}

std::string ZULocalUser::GetLastCoupon() const { return _lastCoupon.size() < 7 ? std::string("0") : _lastCoupon; }

// ---- Counters -------------------------------------------------------------------------

void ZULocalUser::SetLastOpenDungeonNum(int lastOpenDungeonNum)
{
    // Corrected without a log line, unlike the index checks below: 7 becomes 4 and -1 becomes 0.
    _lastOpenDungeonNum = std::clamp(lastOpenDungeonNum, 0, NUM_DUNGEONS - 1);
}

int ZULocalUser::GetNumBuyShopItem(int index) const
{
    if (index < 0 || index >= NUM_SHOP_ITEMS) {
        spdlog::error("ZULocalUser: invalid shop index {}", index);
        return 0;
    }
    return _numBuyShopItem[static_cast<size_t>(index)];
}

void ZULocalUser::SetNumBuyShopItem(int index, int v)
{
    if (index < 0 || index >= NUM_SHOP_ITEMS) {
        spdlog::error("ZULocalUser: invalid shop index {}", index);
        return;
    }
    _numBuyShopItem[static_cast<size_t>(index)] = v;
    _unsavedChange = true;
}

bool ZULocalUser::GetTutorialDone(TUTORIAL_INDEX tutoralIndex) const
{
    const int i = static_cast<int>(tutoralIndex);
    if (i < 0 || i >= NUM_TUTORIALS) {
        spdlog::error("ZULocalUser: invalid TUTORIAL_INDEX {}", i);
        return false;
    }
    return _tutorials[static_cast<size_t>(i)];
}

void ZULocalUser::SetTutorialDone(TUTORIAL_INDEX tutoralIndex, bool done)
{
    const int i = static_cast<int>(tutoralIndex);
    if (i < 0 || i >= NUM_TUTORIALS) {
        spdlog::error("ZULocalUser: invalid TUTORIAL_INDEX {}", i);
        return;
    }
    // Does not set the unsaved mark, so HasUnsavedChange() does not show it; a caller who needs
    // the flag stored at once must call SaveMB().
    _tutorials[static_cast<size_t>(i)] = done;
}

// ---- Gear -------------------------------------------------------------------------------

void ZULocalUser::AssignGearRelic(int index, STATUS_GEAR status, uint32_t rid)
{
    if (index < 0 || index >= NUM_GEAR_SLOTS) {
        spdlog::error("ZULocalUser: invalid gear slot {}", index);
        return;
    }
    // Replaces the whole slot, so changing an equipped slot to any other state also forgets its
    // relic.
    _gearRelics[static_cast<size_t>(index)] = ZUGearRelic{status, status == STATUS_GEAR::EQUIPED ? rid : 0u};
}

void ZULocalUser::AssignGearRelic(int index, const FB_ZU_SAVE::FBEquipGearInfo& info)
{
    STATUS_GEAR status = static_cast<STATUS_GEAR>(info.Status());
    // Id 0 stands for no relic, so such a slot would claim to be equipped with nothing.
    if (status == STATUS_GEAR::EQUIPED && info.RelicId() == 0)
        status = STATUS_GEAR::OPEN;
    AssignGearRelic(index, status, info.RelicId());
}

// ---- Loaded lists -------------------------------------------------------------------------

namespace {
// Returns a pointer into the vector, valid only until that list is cleared or appended to. The
// sign is tested before the cast, since a negative index would turn into a huge one. Callers can
// count up from 0 until they get null.
template <class T>
const T* EntryOrNull(const std::vector<T>& list, int index)
{
    return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
}
} // namespace

const FB_ZU_SAVE::FBQuestInfo* ZULocalUser::GetLoadedQuestInfo(int index) const
{
    return EntryOrNull(_loadedQuestInfo, index);
}

const FB_ZU_SAVE::FBDailyQuestInfo* ZULocalUser::GetLoadedDailyQuestInfo(int index) const
{
    return EntryOrNull(_loadedDailyQuestInfo, index);
}

const FB_ZU_SAVE::FBKakao* ZULocalUser::GetLoadedKakaoFriend(int index) const
{
    return EntryOrNull(_loadedKakaoFriends, index);
}

const ZUDungeonInfo* ZULocalUser::GetLoadedDungeonInfo(int num) const { return EntryOrNull(_loadedDungeonInfo, num); }

// Pointers handed out earlier by the GetLoaded methods for these lists are invalid after this
// call.
void ZULocalUser::ClearLoadUserInfoLists()
{
    _loadedQuestInfo.clear();
    _loadedMinionList.clear();
    _loadedShopMinionList.clear();
    _loadedRelicList.clear();
    _loadedShopRelicList.clear();
    _loadedMagicList.clear();
    _loadedDungeonInfo.clear();
    _loadedDailyQuestInfo.clear();
}
