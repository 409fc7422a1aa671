// The writer half of SAVELOAD_100: live state -> save bytes -> "dat100".
#include "state/SAVELOAD_100.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include <flatbuffers/flatbuffers.h>
#include <spdlog/spdlog.h>

#include "data/Formula.h"
#include "engine/App.h"
#include "engine/Base64.h"
#include "engine/Checksum.h"
#include "engine/Preferences.h"
#include "state/ZUSaveProviders.h"

using namespace FB_ZU_SAVE;

namespace {

// Buff end times are stored as 32-bit seconds: truncated, and clamped so a
// time past 2038-01-19 (or a broken one) cannot overflow.
int32_t ClampedSeconds(double seconds)
{
    // NaN fails both comparisons below and would reach the cast, whose result is undefined for it.
    if (std::isnan(seconds))
        return 0;
    // The limits are tested as doubles because casting an out-of-range value is undefined:
    // 3000000000 is stored as 2147483647.
    if (seconds >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (seconds <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(seconds);
}

// Pairs a ticket's amount, as an integer, with a time chosen by the caller; the other balances are
// stored as text.
FBTicket Ticket(const ZULocalUser& user, TOKEN token, double time)
{
    return FBTicket(user.GetToken(token).GetInt1000ForSecure(), time);
}

// FlatBuffers can't create a string while a table is open, so every balance text is written first
// and only its offset goes into the table. The tickets are structs copied into the table, so their
// locals need to live only until CreateFBTokens returns.
flatbuffers::Offset<FBTokens> BuildTokens(flatbuffers::FlatBufferBuilder& b, const ZULocalUser& user,
                                          const ZUSaveLiveState& live)
{
    auto text = [&](TOKEN t) { return b.CreateString(user.GetToken(t).GetData()); };
    auto gold = text(TOKEN::GOLD);
    auto medal = text(TOKEN::MEDAL);
    auto dia = text(TOKEN::DIAMOND);
    auto honor = text(TOKEN::HONOR);
    auto trophy = text(TOKEN::TROPHY);
    auto m0 = text(TOKEN::MATERIAL_0);
    auto m1 = text(TOKEN::MATERIAL_1);
    auto m2 = text(TOKEN::MATERIAL_2);
    auto m3 = text(TOKEN::MATERIAL_3);
    auto m4 = text(TOKEN::MATERIAL_4);
    const FBTicket dungeon = Ticket(user, TOKEN::DUNGEON_TICKET, live.dungeonTicketEndTime);
    const FBTicket minion = Ticket(user, TOKEN::MINION_TICKET, live.minionShopEndTime);
    const FBTicket relic = Ticket(user, TOKEN::RELIC_TICKET, live.relicShopEndTime);
    const FBTicket pvp = Ticket(user, TOKEN::PVP_TICKET, SAVELOAD_100::PVP_TICKET_TIME);
    // Arguments are matched by position, and the texts share one offset type, so two swapped ones
    // would still compile. The materials go last, after the tickets.
    return CreateFBTokens(b, gold, medal, dia, honor, trophy, &dungeon, &minion, &relic, &pvp, m0, m1, m2, m3, m4);
}

// Keeps the list's order, unlike the owned minions and relics, which BuildSave writes reversed.
std::vector<FBShopInfo> ShopRows(const std::vector<ZUShopItem>& list)
{
    std::vector<FBShopInfo> rows;
    rows.reserve(list.size());
    for (const ZUShopItem& s : list)
        rows.emplace_back(s._index, static_cast<int32_t>(s._type));
    return rows;
}

// The strings and the counter vector must be finished before FBUserBuilder opens the table;
// creating them between the add calls would break FlatBuffers' nesting rule.
flatbuffers::Offset<FBUser> BuildUser(flatbuffers::FlatBufferBuilder& b, const ZULocalUser& user,
                                      const ZUSaveLiveState& live, double now)
{
    auto id = b.CreateString(user.GetUserId());
    auto name = b.CreateString(user.GetUserName());
    auto coupon = b.CreateString(user.GetLastCoupon());
    const auto& counters = user.GetNumBuyShopItems();
    auto buys = b.CreateVector(counters.data(), counters.size());

    FBUserBuilder u(b);
    u.add_id(id);
    u.add_name(name);
    u.add_lastCoupon(coupon);
    u.add_currentFloor(user.GetCurrentFloor());
    // One of three separate stage maxima in this table; scoreMaxStage and reserve4 come from other
    // getters and must not be mixed up with it.
    u.add_currentMaxFloor(user.GetMaxThisTimeStage());
    u.add_levDeckMinion(user.GetSubToken(SUB_TOKEN::DECK_MINION));
    u.add_levInvenMinion(user.GetSubToken(SUB_TOKEN::INVEN_MINION));
    u.add_levInvenRelic(user.GetSubToken(SUB_TOKEN::INVEN_RELIC));
    // A constant, like getGoldTime below; the live gold end time goes into timeReserve1 instead.
    u.add_levDungeonTicket(0);
    // levPvpTicket is never written.
    u.add_archievementTotalReinforce(user.GetArchievement_totalReinforce());
    u.add_archievementTotalRev(user.GetArchievement_totalRev());
    u.add_archievementTotalMedal(user.GetArchievement_totalMedal());
    u.add_scoreMaxStage(user.GetScore_maxStage());
    u.add_speed2Time(ClampedSeconds(live.speed2EndTime));
    u.add_powerup10Time(ClampedSeconds(live.powerup10EndTime));
    u.add_getGoldTime(0);
    u.add_numBuyShopItem(buys);
    u.add_timeAttedReward(live.rewardAttendTime);
    // From here on the reserve fields carry real values under neutral names, so a reader has to
    // use this same assignment. The two end times are stored without ClampedSeconds, unlike the
    // two buff times above.
    u.add_timeReserve1(live.getGoldEndTime);
    u.add_timeReserve2(live.speed5EndTime);
    u.add_timeReserve3(now);
    u.add_reserve0(user.GetArchievement_totalRebirth());
    u.add_reserve1(user.GetLastOpenDungeonNum());
    u.add_reserve2(user.GetLevel_RebirthStage50());
    u.add_reserve3(user.GetLevel_QuestBuff());
    u.add_reserve4(user.GetLastMaxStage());
    u.add_reserve5(user.GetDumDia());
    u.add_reserve6(user.GetNumberInvitedFriends());
    u.add_reserve7(user.GetLocalLeagueNum());
    return u.Finish();
}

} // namespace

void SAVELOAD_100::AddSaveProvider(engine::Ref<ZUSaveProvider> provider)
{
    ZUSaveProviders::Current().Add(std::move(provider));
}

void SAVELOAD_100::AddSaveProvider(std::weak_ptr<ZUSaveProvider> provider)
{
    ZUSaveProviders::Current().Add(std::move(provider));
}

void SAVELOAD_100::RemoveSaveProvider(const ZUSaveProvider* provider) { ZUSaveProviders::Current().Remove(provider); }

// Difficulty 7 with progress 12 becomes 5 and 9, while 3 and 9 stay. A second call changes nothing
// more, so both the controller and BuildSave can apply it.
void SAVELOAD_100::CapDungeon(ZUDungeonData& dungeon)
{
    if (dungeon._difficulty >= 6)
        dungeon._difficulty = 5;
    if (dungeon._progress >= 10)
        dungeon._progress = 9;
}

bool SAVELOAD_100::CheckNullError() { return ZUSaveProviders::Current().Count() == 0; }

// Builds the buffer from the leaves up: each struct vector and child table is finished before the
// table that refers to it, and the root comes last. The live state isn't const because the dungeon
// cap is written back into it.
std::vector<uint8_t> SAVELOAD_100::BuildSave(const ZULocalUser& user, ZUSaveLiveState& live)
{
    // The clock is read once, so the quest table's time, timeReserve3 and the daily quest end all
    // refer to the same moment.
    const double now = Formula::GetUnixTimeStampUTC();
    // Only a starting size; the builder grows when the save needs more.
    flatbuffers::FlatBufferBuilder b(16 * 1024);

    // Magic: the live cooldown, never the record's own seconds.
    std::vector<FBMagicInfo> magics;
    for (const ZUSaveLiveState::Magic& m : live.magics) {
        // A skipped entry moves the later ones up, so a row's position doesn't identify the magic;
        // the stored _index does.
        if (!m.data)
            continue;
        // A cooldown below zero is stored as 0.
        magics.emplace_back(m.data->_index, m.data->_isOpened, m.data->_deckNum, m.data->_level,
                            std::max(m.degreeTime, 0));
    }
    auto magic = CreateFBMagic(b, b.CreateVectorOfStructs(magics), live.unlockMagicIndex);

    // Dungeons: difficulty and progress are capped in the record too (the
    // dungeon controller applies the same CapDungeon to its own records when
    // it fills the save).
    std::vector<FBDungeonInfo> dungeons;
    // Taken by reference, so the cap reaches the caller's record too. The row holds no dungeon
    // index: its position is what tells the dungeons apart.
    for (ZUSaveLiveState::Dungeon& d : live.dungeons) {
        CapDungeon(d.data);
        dungeons.emplace_back(d.isOpen, d.endTime, d.data._difficulty, d.data._progress);
    }
    const FBDungeonTimeInfo search(live.isSearchDungeon, live.searchEndTime);
    auto dungeon = CreateFBDungeon(b, b.CreateVectorOfStructs(dungeons), &search);

    auto token = BuildTokens(b, user, live);

    // Quests: a closed, not automated quest keeps no timer.
    std::vector<FBQuestInfo> quests;
    for (const ZUSaveLiveState::Quest& q : live.quests) {
        // A closed quest without automation that is marked as running with an end time of 5000 is
        // stored as not running with 0.0. Its level is kept either way.
        const bool kept = q.data.isOpened || q.data.isAuto;
        quests.emplace_back(q.data.isOpened, kept && q.isDoing, q.data.level, kept ? q.endTime : 0.0);
    }
    auto quest = CreateFBQuest(b, b.CreateVectorOfStructs(quests), live.autoQuestNextIndex, now);

    // Owned items are stored in the reverse of the collection's order, as
    // saves have always held them.
    std::vector<FBMinionInfo> minions;
    minions.reserve(live.minions.size());
    // A collection of A, B, C is written as C, B, A; a reader that wants the collection's order
    // has to turn it round again.
    for (auto it = live.minions.rbegin(); it != live.minions.rend(); ++it)
        minions.emplace_back(it->GetId(), it->_index, it->_rank, it->_level, it->_reinforce, it->_isOnDeck);
    // Both vectors are complete before CreateFBMinion opens its table, since arguments are
    // evaluated before the call. Which of the two is written first doesn't matter, as the table
    // refers to them by offset.
    auto minion = CreateFBMinion(b, b.CreateVectorOfStructs(minions), b.CreateVectorOfStructs(ShopRows(live.minionShop)));

    std::vector<FBRelicInfo> relics;
    relics.reserve(live.relics.size());
    for (auto it = live.relics.rbegin(); it != live.relics.rend(); ++it)
        relics.emplace_back(it->GetId(), it->_index, it->_rank, it->_reinforce, it->_isOnDeck);
    std::vector<FBEquipGearInfo> gears;
    // The gear slots come from the local user, not the live state, and are stored without a slot
    // number, so their order must stay as it is.
    for (const ZUGearRelic& g : user._gearRelics)
        gears.emplace_back(static_cast<int32_t>(g._statusGear), g._idRelic);
    auto relic = CreateFBRelic(b, b.CreateVectorOfStructs(relics), b.CreateVectorOfStructs(ShopRows(live.relicShop)),
                               b.CreateVectorOfStructs(gears));

    auto userTable = BuildUser(b, user, live, now);

    std::vector<uint8_t> tutorials;
    // One byte per flag, placed by its TUTORIAL_INDEX number; renumbering that enum would attach
    // saved flags to other tutorials.
    for (int i = 0; i < ZULocalUser::NUM_TUTORIALS; ++i)
        tutorials.push_back(user.GetTutorialDone(static_cast<TUTORIAL_INDEX>(i)) ? 1 : 0);
    auto tutoial = b.CreateVector(tutorials);

    std::vector<FBDailyQuestInfo> daily;
    for (const DailyQuest& d : live.dailyQuests)
        daily.emplace_back(d.mindex0, d.mindex1, d.mindex2, d.mindex3, d.num0, d.num1, d.num2, d.num3, d.rewardDia,
                           d.rewardGold, d.rewardHonor, d.progress0, d.progress1, d.progress2, d.progress3,
                           d.isDone ? 1 : 0);
    // The time left becomes an absolute end: 3600 s left at 1700000000 is stored as 1700003600, so
    // its meaning doesn't depend on when the save is read.
    auto dailyQuest = CreateFBDailyQuest(b, b.CreateVectorOfStructs(daily), now + live.dailyQuestRemainTime);

    // An empty list is written, so the table is present even though it holds no friends.
    auto kakaos = CreateFBKakaoFriends(b, b.CreateVectorOfStructs(std::vector<FBKakao>{}));

    auto root = CreateSave(b, VERSION_SAVEFILE, token, quest, minion, relic, userTable, magic, dungeon, tutoial,
                           SIGNATURE, dailyQuest, kakaos);
    // Adds the root offset and the file identifier; the buffer pointer and size may be read only
    // after this.
    FinishSaveBuffer(b, root);
    // The bytes belong to the local builder, so the sealed result is returned as a vector of its
    // own.
    return engine::checksum::seal({b.GetBufferPointer(), b.GetSize()});
}

// Works in a fixed order: fill the live state, encode it, back up the old save, replace it, mark
// the folder, flush. The preferences are touched only once the new text is complete, and success
// is reported only after the flush.
std::string SAVELOAD_100::SaveUserData(bool& isSuccess, bool isReturnString)
{
    // Cleared first, so each early return below reports a failure.
    isSuccess = false;
    // Filled now, from the controllers as they are: never a stale copy.
    ZUSaveLiveState live;
    if (!ZUSaveProviders::Current().Fill(live)) {
        spdlog::warn("Save refused: the battle controller is not initialised");
        return {};
    }
    std::string text;
    // A failure in here leaves the stored preferences as they were, because none has been set yet.
    try {
        text = engine::base64::encode(BuildSave(ZULocalUser::Instance(), live));
    } catch (const std::exception& e) {
        spdlog::error("Save failed while encoding: {}", e.what());
        return {};
    }
    engine::Preferences& prefs = engine::app().prefs();
    // Must come before the new text is set: afterwards the current save would equal the
    // replacement, and no backup would be made.
    KeepPrevious(prefs, text);
    prefs.set_string(FILENAME_FORMAT_SAVE, text);
    // Comes after KeepPrevious, whose check of an unsealed save depends on this mark: set earlier,
    // it would keep the last unsealed save from becoming the backup.
    MarkSealed(prefs);
    // The store writes a temporary file and renames it: the save on disk is
    // always a whole one, the old until the rename, the new after it.
    if (!prefs.flush()) {
        spdlog::error("Save failed: the preference store could not be written; the previous save stays on disk");
        return {};
    }
    isSuccess = true;
    return isReturnString ? text : std::string();
}

bool SAVELOAD_100::IsExistFile()
{
    const engine::Preferences& prefs = engine::app().prefs();
    // An unreadable entry counts as existing, so a damaged save isn't taken for the absence of
    // one.
    return !prefs.get_string(FILENAME_FORMAT_SAVE).empty() || prefs.is_unreadable(FILENAME_FORMAT_SAVE);
}

void SAVELOAD_100::KeepPrevious(engine::Preferences& prefs, const std::string& replacement)
{
    // Only a good save may become the backup: after a failed load the player
    // may start over, and the unreadable text must not push out the last
    // good one (it is kept under its own key already).
    const std::string current = prefs.get_string(FILENAME_FORMAT_SAVE);
    // There is nothing to back up, or the text is unchanged; copying an identical save would push
    // out the older generation and leave two equal ones.
    if (current.empty() || current == replacement)
        return;
    // The stored-save policy decides whether a current save without a trailer may still count as
    // good.
    const Checked checked = Verify(current, StoredPolicy());
    if (!checked.ok)
        return;
    // Sealed on the way, so that it is trusted when it is needed.
    prefs.set_string(PREVIOUS_KEY, checked.sealed ? current : SealedText(checked));
}
