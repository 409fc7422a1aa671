// The reader half of SAVELOAD_100: "dat100" -> checks -> local user.
#include <algorithm>

#include <flatbuffers/flatbuffers.h>
#include <spdlog/spdlog.h>

#include "data/Formula.h"
#include "engine/App.h"
#include "engine/Base64.h"
#include "engine/Checksum.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "state/SAVELOAD_100.h"

using namespace FB_ZU_SAVE;

namespace {

// Also used for a buffer shorter than 8 bytes, which is too small to hold an identifier.
constexpr const char* IDENTIFIER_FAILED =
    "Identifier test failed, you sure the identifier is identical to the generated schema's one?";

// FlatBuffers returns null for a vector that was not written. Counting it as length 0 lets the
// loops in Apply test `i < Length(v)` without a null check of their own.
template <class V>
uint32_t Length(const V* v)
{
    return v ? v->size() : 0u;
}

// Parses into a throwaway value with the same TrySetData that Number uses, so a text accepted here
// also parses there. A null text counts as not a number.
bool ReadsAsNumber(const flatbuffers::String* s)
{
    ZUDouble d;
    return s && d.TrySetData(s->string_view());
}

// Dereferences `s` and drops the parse result, so it may only be given a field that ReadsAsNumber
// has accepted. Apply uses it for the ten balances that ContentFault tests.
ZUDouble Number(const flatbuffers::String* s)
{
    ZUDouble d;
    d.TrySetData(s->string_view()); // verified before
    return d;
}

// Turns an absent text into an empty one. The user's id, name and last coupon need this, because
// ContentFault does not demand them.
std::string Text(const flatbuffers::String* s) { return s ? s->str() : std::string(); }

// Every text of the save is UTF-8: the game sends them on (the user id in
// every request), and JSON cannot carry anything else.
std::string TextFault(const Save& s)
{
    // Neither pointer is tested here. Verify calls this only once ContentFault has found both
    // tables.
    const FBTokens* t = s.token();
    const FBUser* u = s.user();
    const std::pair<const char*, const flatbuffers::String*> texts[] = {
        {"token.gold", t->gold()},           {"token.medal", t->medal()},         {"token.dia", t->dia()},
        {"token.highMedal", t->highMedal()}, {"token.trophy", t->trophy()},       {"token.material0", t->material0()},
        {"token.material1", t->material1()}, {"token.material2", t->material2()}, {"token.material3", t->material3()},
        {"token.material4", t->material4()}, {"user.id", u->id()},                {"user.name", u->name()},
        {"user.lastCoupon", u->lastCoupon()}};
    // Absent texts are skipped, not refused. The first bad one in table order ends the search, and
    // its name goes into the reason.
    for (const auto& [field, text] : texts)
        if (text && !engine::text::is_valid_utf8(text->string_view()))
            return std::string("a text is not UTF-8 (") + field + ")";
    return {};
}

// The verifier checks each vector's length field at 4 bytes; the elements of
// a vector of 8-byte-aligned structs must start on 8 bytes as well, or every
// read of them is misaligned (an empty one is never read).
template <class T>
bool Aligned(const flatbuffers::Vector<const T*>* v)
{
    // The modulus is the alignment of the struct itself. With 8-byte structs, elements starting at
    // address 0x1014 leave 4 and are refused, while 0x1018 passes.
    return !v || v->size() == 0 || reinterpret_cast<uintptr_t>(v->Data()) % alignof(T) == 0;
}

// Runs before ContentFault, which already walks some of these lists, so a misaligned element is
// never read.
std::string AlignmentFault(const Save& s)
{
    // Tables may still be missing at this point. A missing one becomes a null list, which Aligned
    // lets pass, and ContentFault then decides whether the table may be absent.
    const std::pair<const char*, bool> lists[] = {
        {"quest.questList", Aligned(s.quest() ? s.quest()->questList() : nullptr)},
        {"minion.minionList", Aligned(s.minion() ? s.minion()->minionList() : nullptr)},
        {"minion.shopList", Aligned(s.minion() ? s.minion()->shopList() : nullptr)},
        {"relic.relicList", Aligned(s.relic() ? s.relic()->relicList() : nullptr)},
        {"relic.shopList", Aligned(s.relic() ? s.relic()->shopList() : nullptr)},
        {"relic.equipGear", Aligned(s.relic() ? s.relic()->equipGear() : nullptr)},
        {"magic.magicList", Aligned(s.magic() ? s.magic()->magicList() : nullptr)},
        {"dungeon.dungeonList", Aligned(s.dungeon() ? s.dungeon()->dungeonList() : nullptr)},
        {"dailyQuest.dailyQuestList", Aligned(s.dailyQuest() ? s.dailyQuest()->dailyQuestList() : nullptr)},
        {"kakaos.kakaoFriendsList", Aligned(s.kakaos() ? s.kakaos()->kakaoFriendsList() : nullptr)}};
    for (const auto& [name, aligned] : lists)
        if (!aligned)
            return std::string("a list is misaligned (") + name + ")";
    return {};
}

// What the structure check leaves to us: the records the writer always
// writes, and values it can never produce.
std::string ContentFault(const Save& s)
{
    // Apply dereferences these seven tables without a test, so a table that becomes required there
    // must be added here. The daily quests, the friends and the tutorial list are left out because
    // Apply copes without them.
    const FBTokens* t = s.token();
    if (!t || !s.quest() || !s.minion() || !s.relic() || !s.user() || !s.magic() || !s.dungeon())
        return "a table is missing";
    // Apply reads the count and end time of the four tickets straight through these pointers.
    if (!t->ticketDungeon() || !t->ticketMinion() || !t->ticketRelic() || !t->ticketPVP())
        return "a ticket is missing";
    // Must cover the same ten balances that Apply hands to Number, which does not check its input.
    for (const flatbuffers::String* b : {t->gold(), t->medal(), t->dia(), t->highMedal(), t->trophy(), t->material0(),
                                         t->material1(), t->material2(), t->material3(), t->material4()}) {
        if (!ReadsAsNumber(b))
            return "a balance is missing or not a number";
    }
    // Apply asks this record whether a search is running without testing the pointer first.
    if (!s.dungeon()->lastSearch())
        return "the dungeon search record is missing";

    // An absent list is fine and stands for no minions; one negative index refuses the whole save.
    if (const auto* list = s.minion()->minionList()) {
        for (const FBMinionInfo* m : *list)
            if (m->Index() < 0)
                return "a minion has a negative index";
    }
    if (const auto* list = s.relic()->relicList()) {
        for (const FBRelicInfo* r : *list)
            if (r->Index() < 0)
                return "a relic has a negative index";
    }
    // Both shops follow the same rule. Apply turns Type into TYPE_SHOP_ITEM with a static_cast,
    // which checks nothing, so a row with Type 2 has to be stopped here.
    for (const auto* shop : {s.minion()->shopList(), s.relic()->shopList()}) {
        if (!shop)
            continue;
        for (const FBShopInfo* row : *shop)
            if (row->Index() < 0 || row->Type() < 0 || row->Type() > 1)
                return "a shop row is out of range";
    }
    if (const auto* gears = s.relic()->equipGear()) {
        // The same limit as in Apply: records past the last gear slot are never read there, so
        // their state does not matter.
        const uint32_t n = std::min<uint32_t>(gears->size(), ZULocalUser::NUM_GEAR_SLOTS);
        for (uint32_t i = 0; i < n; ++i) {
            const int32_t status = gears->Get(i)->Status();
            // Both ends are allowed. The test depends on LOCKED being the lowest and EQUIPED the
            // highest value of STATUS_GEAR, so a state added outside that range would be refused.
            if (status < static_cast<int32_t>(STATUS_GEAR::LOCKED) || status > static_cast<int32_t>(STATUS_GEAR::EQUIPED))
                return "a gear slot has an unknown state";
        }
    }
    // An empty text means no fault, here as in AlignmentFault and TextFault; Verify copies it into
    // the reason and tests that.
    return {};
}

} // namespace

// Reads the mark that MarkSealed sets. A store without the mark reads as 0, so unsealed saves are
// accepted until the first sealed one has been seen.
SAVELOAD_100::UNSEALED SAVELOAD_100::StoredPolicy()
{
    return engine::app().prefs().get_int(SEALED_KEY, 0) != 0 ? UNSEALED::REFUSE : UNSEALED::ACCEPT;
}

// Runs the checks from the outside in: Base64, checksum, identifier, FlatBuffers structure,
// alignment, then content. Each stage relies on the ones before it, so the order must stay. The
// first fault ends up in `reason`, and `ok` is set only when there is none. The user is not
// touched; callers pass the result to Apply themselves.
SAVELOAD_100::Checked SAVELOAD_100::Verify(std::string_view base64Dat, UNSEALED unsealed)
{
    static_assert(alignof(std::max_align_t) >= SAVE_ALIGN, "decoded saves must be aligned for their doubles");
    Checked c;
    if (base64Dat.empty()) {
        c.reason = "empty";
        return c;
    }
    std::optional<std::vector<uint8_t>> bytes = engine::base64::decode(base64Dat);
    if (!bytes) {
        c.reason = "not Base64";
        return c;
    }
    const engine::checksum::Unsealed sealed = engine::checksum::unseal(*bytes);
    // A size below the buffer's means that unseal still told the save and its trailer apart, so
    // the checksum itself is at fault; otherwise the trailer is.
    if (sealed.seal == engine::checksum::Seal::DAMAGED) {
        c.reason = sealed.size < bytes->size() ? "checksum mismatch" : "the checksum trailer is damaged";
        return c;
    }
    // Without a checksum the length is the first hint of a cut. With units of 8, a save of 1000
    // bytes goes on, while one of 1003 leaves 3 over and is refused. A cut of exactly 8 bytes
    // passes here and is left to the later checks.
    if (sealed.seal == engine::checksum::Seal::NONE) {
        // Every save the game ever wrote is padded to whole 8-byte units.
        if (bytes->size() % SAVE_ALIGN != 0) {
            c.reason = "no checksum trailer and a length that was cut or lengthened";
            return c;
        }
        // Under REFUSE a missing trailer is enough to reject the save, however sound the rest may
        // be.
        if (unsealed == UNSEALED::REFUSE) {
            c.reason = "no checksum trailer, but this data folder has held saves with one";
            return c;
        }
    }
    // Callers use this flag to decide whether the text can be stored as it came or must go through
    // SealedText first.
    c.sealed = sealed.seal == engine::checksum::Seal::SOUND;
    // Cuts the trailer off, so the checks below see the save alone. SealedText later seals these
    // bytes again and would otherwise put a second trailer behind the first.
    bytes->resize(sealed.size);
    // The identifier sits in bytes 4 to 7, after the root offset, and the generated test does not
    // look at the length. The size has to be tested first or a short buffer would be read past its
    // end.
    if (bytes->size() < 8 || !SaveBufferHasIdentifier(bytes->data())) {
        c.reason = IDENTIFIER_FAILED;
        return c;
    }
    // The verifier checks the alignment of each field relative to the
    // buffer's start; the buffer itself comes from operator new (aligned).
    flatbuffers::Verifier verifier(bytes->data(), bytes->size());
    if (reinterpret_cast<uintptr_t>(bytes->data()) % SAVE_ALIGN != 0 || !VerifySaveBuffer(verifier)) {
        c.reason = "damaged (FlatBuffers verifier)";
        return c;
    }
    // Moving a vector hands over its storage without copying the elements, so the address whose
    // alignment was just tested stays the same.
    c.bytes = std::move(*bytes);
    const Save& save = *GetSave(c.bytes.data());
    c.reason = AlignmentFault(save);
    // Set before the content checks: the structure can be walked from here on, even if the save is
    // then refused. A gold balance of "abc" gives `readable` true and `ok` false.
    c.readable = c.reason.empty();
    if (c.reason.empty())
        c.reason = ContentFault(save);
    // Has to come after ContentFault, because TextFault dereferences the token and user tables.
    if (c.reason.empty())
        c.reason = TextFault(save); // the tables are there

    c.ok = c.reason.empty();
    return c;
}

// Copies a save into the user and has no way to report a fault, so the save must have passed
// Verify with `ok` set. Loaded lists are cleared before they are filled, so records of an earlier
// load do not pile up.
void SAVELOAD_100::Apply(const Save& save, ZULocalUser& user, bool isNewLogin)
{
    const double now = Formula::GetUnixTimeStampUTC();
    user.ClearLoadUserInfoLists();

    // Balances and tickets; no display is told.
    const FBTokens& t = *save.token();
    user.AssignToken(TOKEN::GOLD, Number(t.gold()), false);
    user.AssignToken(TOKEN::MEDAL, Number(t.medal()), false);
    user.AssignToken(TOKEN::DIAMOND, Number(t.dia()), false);
    user.AssignToken(TOKEN::HONOR, Number(t.highMedal()), false);
    user.AssignToken(TOKEN::TROPHY, Number(t.trophy()), false);
    // Ticket counts are stored as plain numbers, unlike the balances, which are texts and need
    // parsing.
    user.AssignToken(TOKEN::DUNGEON_TICKET, ZUDouble(t.ticketDungeon()->Num()), false);
    user.AssignToken(TOKEN::MINION_TICKET, ZUDouble(t.ticketMinion()->Num()), false);
    user.AssignToken(TOKEN::RELIC_TICKET, ZUDouble(t.ticketRelic()->Num()), false);
    user.AssignToken(TOKEN::PVP_TICKET, ZUDouble(t.ticketPVP()->Num()), false);
    user.AssignToken(TOKEN::MATERIAL_0, Number(t.material0()), false);
    user.AssignToken(TOKEN::MATERIAL_1, Number(t.material1()), false);
    user.AssignToken(TOKEN::MATERIAL_2, Number(t.material2()), false);
    user.AssignToken(TOKEN::MATERIAL_3, Number(t.material3()), false);
    user.AssignToken(TOKEN::MATERIAL_4, Number(t.material4()), false);
    user.SetLoadedTicketEndTime(TOKEN::DUNGEON_TICKET, t.ticketDungeon()->Time());
    user.SetLoadedTicketEndTime(TOKEN::MINION_TICKET, t.ticketMinion()->Time());
    user.SetLoadedTicketEndTime(TOKEN::RELIC_TICKET, t.ticketRelic()->Time());
    user.SetLoadedTicketEndTime(TOKEN::PVP_TICKET, t.ticketPVP()->Time());

    // Dungeons: the controller needs all five; missing ones start closed.
    const FBDungeon& dungeon = *save.dungeon();
    user.ClearLoadedDungeonInfo();
    const auto* dungeons = dungeon.dungeonList();
    // Counts slots, not records. With three stored dungeons, slots 0 to 2 come from the save and 3
    // and 4 are made up with `now` as their time; a sixth record would be ignored.
    for (uint32_t i = 0; i < static_cast<uint32_t>(ZULocalUser::NUM_DUNGEONS); ++i) {
        if (i < Length(dungeons)) {
            const FBDungeonInfo* d = dungeons->Get(i);
            user.AddLoadedDungeonInfo(ZUDungeonInfo(d->IsDoing(), d->Time(), d->Difficulty(), d->Progress()));
        } else {
            user.AddLoadedDungeonInfo(ZUDungeonInfo(false, now, 0, 0));
        }
    }
    const FBDungeonTimeInfo* search = dungeon.lastSearch();
    // The stored time counts only while a search is running; otherwise 0.0 is passed, whatever the
    // record holds.
    user.SetLoadedSearchDugeonInfo(search->IsDoing() ? search->Time() : 0.0);

    const FBQuest& quest = *save.quest();
    user.SetLoadedQuestNextAutoIndex(quest.autoIndex());
    user.SetLoadedQuestLastTime(quest.autoTime());
    user.ClearLoadedQuestInfo();
    if (const auto* list = quest.questList())
        for (const FBQuestInfo* q : *list)
            user.AddLoadedQuestInfo(*q);

    const FBMinion& minion = *save.minion();
    user.ClearLoadedMinionData();
    if (const auto* list = minion.minionList())
        for (const FBMinionInfo* m : *list)
            user.AddLoadedMinionData(ZUMinionData(m->Id(), m->Index(), m->Rank(), m->Lev(), m->Reinforce(), m->IsOnDeck()));
    user.ClearLoadedShopMinionData();
    if (const auto* list = minion.shopList())
        for (const FBShopInfo* s : *list)
            user.AddLoadedShopMinionData(ZUShopItem(s->Index(), static_cast<TYPE_SHOP_ITEM>(s->Type())));

    const FBRelic& relic = *save.relic();
    user.ClearLoadedRelicData();
    if (const auto* list = relic.relicList())
        for (const FBRelicInfo* r : *list)
            user.AddLoadedRelicData(*r);
    user.ClearLoadedShopRelicData();
    if (const auto* list = relic.shopList())
        for (const FBShopInfo* s : *list)
            user.AddLoadedShopRelicData(ZUShopItem(s->Index(), static_cast<TYPE_SHOP_ITEM>(s->Type())));
    // All slots are locked first, so those the save has no record for end up locked instead of
    // keeping their earlier state.
    for (int i = 0; i < ZULocalUser::NUM_GEAR_SLOTS; ++i)
        user.AssignGearRelic(i, STATUS_GEAR::LOCKED, 0);
    const auto* gears = relic.equipGear();
    const uint32_t numGears = std::min<uint32_t>(Length(gears), ZULocalUser::NUM_GEAR_SLOTS);
    for (uint32_t i = 0; i < numGears; ++i)
        user.AssignGearRelic(static_cast<int>(i), *gears->Get(i));

    const FBUser& u = *save.user();
    user.SetUserId(Text(u.id()));
    user.SetName(Text(u.name()));
    user.SetLastCoupon(Text(u.lastCoupon()));
    user.SetCurrentFloor(u.currentFloor());
    user.SetMaxThisTimeStage(u.currentMaxFloor());
    user.AssignSubToken(SUB_TOKEN::DECK_MINION, u.levDeckMinion());
    user.AssignSubToken(SUB_TOKEN::INVEN_MINION, u.levInvenMinion());
    user.AssignSubToken(SUB_TOKEN::INVEN_RELIC, u.levInvenRelic());
    user.SetArchievement_totalMedal(u.archievementTotalMedal());
    user.SetArchievement_totalReinforce(u.archievementTotalReinforce());
    user.SetArchievement_totalRev(u.archievementTotalRev());
    user.SetScore_maxStage(u.scoreMaxStage());
    user.SetLoadedShopSpeed2Time(u.speed2Time());
    user.SetLoadedShopPowerup10Time(u.powerup10Time());
    user.SetLoadedTimeAttendReward(u.timeAttedReward());
    // The reserve fields carry real values from here on. Which number holds what is fixed by the
    // saves already written, so the pairs must not be swapped or reused.
    user.SetArchievement_totalRebirth(u.reserve0());
    user.SetLastOpenDungeonNum(u.reserve1());
    user.SetLevel_RebirthStage50(u.reserve2());
    user.SetLevel_QuestBuff(u.reserve3());
    user.SetLastMaxStage(u.reserve4());
    // The one value that depends on the kind of login: a new login starts at 0 and the stored
    // amount is dropped.
    user.SetDumDia(isNewLogin ? 0 : u.reserve5());
    user.SetNumberInvitedFriends(u.reserve6());
    user.SetLocalLeagueNum(u.reserve7());
    user.SetLoadedShopGetGoldTime(u.timeReserve1());
    user.SetLoadedShopSpeed5(u.timeReserve2());
    user.SetLoadedLastUpdateTime(u.timeReserve3());
    const auto* buys = u.numBuyShopItem();
    // Limited by both sides, so neither a short list nor one longer than the user's slots is
    // overrun.
    const uint32_t numBuys = std::min<uint32_t>(Length(buys), ZULocalUser::NUM_SHOP_ITEMS);
    for (uint32_t i = 0; i < numBuys; ++i)
        user.SetNumBuyShopItem(static_cast<int>(i), buys->Get(i));

    // Magic: ten records, missing ones closed; records past the tenth ignored.
    const FBMagic& magic = *save.magic();
    user.ClearLoadedMagicData();
    const auto* magics = magic.magicList();
    // A missing record gets its position as index, is closed at level 0 and has deck number -1.
    // With eight stored, positions 8 and 9 are made this way. A stored record keeps its own index,
    // even if that differs from its position.
    for (uint32_t i = 0; i < static_cast<uint32_t>(ZULocalUser::NUM_MAGICS); ++i) {
        if (i < Length(magics)) {
            const FBMagicInfo* m = magics->Get(i);
            user.AddLoadedMagicData(std::make_shared<ZUMagicData>(m->Index(), m->IsOpened(), m->Lev(), m->DeckNum(), m->Time()));
        } else {
            user.AddLoadedMagicData(std::make_shared<ZUMagicData>(static_cast<int32_t>(i), false, 0, -1, 0));
        }
    }
    user.SetLoadedUnlockMagicIndex(magic.unlockMagicIndex());

    const auto* tutorials = save.tutoial();
    const uint32_t numTutorials = std::min<uint32_t>(Length(tutorials), ZULocalUser::NUM_TUTORIALS);
    for (uint32_t i = 0; i < numTutorials; ++i)
        user.SetTutorialDone(static_cast<TUTORIAL_INDEX>(i), tutorials->Get(i) != 0);

    user.ClearLoadedDailyQuestInfo();
    // This table may be absent; the time is then set to 0.0 and the list stays empty.
    if (const FBDailyQuest* daily = save.dailyQuest()) {
        user.SetLoadedDailyQuestTime(daily->time());
        if (const auto* list = daily->dailyQuestList())
            for (const FBDailyQuestInfo* d : *list)
                user.AddLoadedDailyQuestInfo(*d);
    } else {
        user.SetLoadedDailyQuestTime(0.0);
    }

    user.ClearLoadedKakaoFriends();
    if (const FBKakaoFriends* kakaos = save.kakaos())
        if (const auto* list = kakaos->kakaoFriendsList())
            for (const FBKakao* k : *list)
                user.AddLoadedKakaoFriend(*k);
}

// Works for sealed and unsealed input alike, since Verify has already cut an old trailer off
// `bytes`.
std::string SAVELOAD_100::SealedText(const Checked& checked)
{
    return engine::base64::encode(engine::checksum::seal(checked.bytes));
}

// Switches StoredPolicy from ACCEPT to REFUSE, once. The current save must be sealed by the time
// this is called, or the next load would refuse it. It does not flush; that is left to the caller.
void SAVELOAD_100::MarkSealed(engine::Preferences& prefs)
{
    if (prefs.get_int(SEALED_KEY, 0) != 0)
        return;
    prefs.set_int(SEALED_KEY, 1);
    // From now on unsealed saves are refused here: a backup from before the
    // checksum is sealed now, while it is known good.
    const std::string previous = prefs.get_string(PREVIOUS_KEY);
    if (previous.empty())
        return;
    // Only a backup that passes the checks is sealed. A damaged one stays as it is, since a fresh
    // checksum would make its damage look sound.
    const Checked checked = Verify(previous);
    if (checked.ok && !checked.sealed)
        prefs.set_string(PREVIOUS_KEY, SealedText(checked));
}

// Tries the current save, then the previous one, or the preference file that was set aside. The
// user is changed only through Apply after a successful Verify, so NO_SAVE and FAILED leave it as
// it was.
ZULocalUser::LOAD_RESULT SAVELOAD_100::LoadUserData(ZULocalUser& user, bool isNewLogin)
{
    engine::Preferences& prefs = engine::app().prefs();
    std::string text = prefs.get_string(FILENAME_FORMAT_SAVE);
    std::string reason;
    // Empty and not marked unreadable means there is no current save. A file set aside is tried
    // before the backup key, as the saves may be in that file.
    if (text.empty() && !prefs.is_unreadable(FILENAME_FORMAT_SAVE)) {
        if (!prefs.set_aside_file().empty())
            return RecoverFromSetAsideFile(user, isNewLogin);
        if (prefs.get_string(PREVIOUS_KEY).empty())
            return ZULocalUser::LOAD_RESULT::NO_SAVE;
        spdlog::error("The current save is missing or empty; the previous one is tried");
        return RestorePrevious(user, isNewLogin);
    }
    if (text.empty()) {
        // An entry the store could not read is a damaged save, not no save.
        text = prefs.unreadable_entry(FILENAME_FORMAT_SAVE);
        reason = "the preference entry is unreadable";
    } else {
        // The policy is read before MarkSealed can change it. An unsealed save accepted here sets
        // no mark, so it can be loaded again next time.
        Checked checked = Verify(text, StoredPolicy());
        if (checked.ok) {
            if (checked.sealed)
                MarkSealed(prefs);
            else
                spdlog::warn("A save without a checksum (written before it existed) was accepted");
            Apply(*checked.save(), user, isNewLogin);
            return ZULocalUser::LOAD_RESULT::LOADED;
        }
        reason = checked.reason;
    }
    // The bad text must be kept first, because RestorePrevious overwrites the entry it came from.
    const std::string key = KeepBadSave(text);
    spdlog::error("The stored save cannot be read ({}); its text is kept under \"{}\"", reason, key);
    return RestorePrevious(user, isNewLogin);
}

ZULocalUser::LOAD_RESULT SAVELOAD_100::RestorePrevious(ZULocalUser& user, bool isNewLogin)
{
    engine::Preferences& prefs = engine::app().prefs();
    const std::string previous = prefs.get_string(PREVIOUS_KEY);
    // With no backup the text is empty, Verify refuses it as "empty", and the result is FAILED
    // without a log line about the backup.
    Checked backup = Verify(previous, StoredPolicy());
    if (!backup.ok) {
        if (!previous.empty())
            spdlog::error("The previous save cannot be read either ({}); its text is kept under \"{}\"",
                          backup.reason, KeepBadSave(previous));
        return ZULocalUser::LOAD_RESULT::FAILED;
    }
    if (!backup.sealed)
        spdlog::warn("A previous save without a checksum (written before it existed) was accepted");
    // A sealed text is stored unchanged and an unsealed one is sealed first, because the
    // MarkSealed below makes unsealed saves unacceptable.
    prefs.set_string(FILENAME_FORMAT_SAVE, backup.sealed ? previous : SealedText(backup));
    MarkSealed(prefs);
    // A failed write does not stop the load: the save is good in memory, so the player goes on
    // with it and the result is still RESTORED.
    if (!prefs.flush())
        spdlog::error("The previous save was loaded but could not be stored as the current one");
    spdlog::warn("The previous save was loaded in place of the current one");
    Apply(*backup.save(), user, isNewLogin);
    return ZULocalUser::LOAD_RESULT::RESTORED;
}

ZULocalUser::LOAD_RESULT SAVELOAD_100::RecoverFromSetAsideFile(ZULocalUser& user, bool isNewLogin)
{
    engine::Preferences& prefs = engine::app().prefs();
    // The damaged file's own mark decides about unsealed saves in it.
    const UNSEALED policy = prefs.salvage_has(SEALED_KEY) ? UNSEALED::REFUSE : UNSEALED::ACCEPT;
    // The file can yield several texts for one key. They are tried in the order given and the
    // first that passes wins; the refused ones are logged.
    auto firstSound = [&](const char* key) -> std::optional<Checked> {
        for (const std::string& text : prefs.salvage_strings(key)) {
            Checked checked = Verify(text, policy);
            if (checked.ok) {
                if (!checked.sealed)
                    spdlog::warn("A \"{}\" save without a checksum (written before it existed) was accepted", key);
                return checked;
            }
            spdlog::error("A \"{}\" entry of the preference file set aside cannot be read ({})", key, checked.reason);
        }
        return std::nullopt;
    };
    const std::optional<Checked> current = firstSound(FILENAME_FORMAT_SAVE);
    const std::optional<Checked> previous = firstSound(PREVIOUS_KEY);
    if (!current && !previous) {
        spdlog::error("The preference file set aside holds no save that can be read");
        return ZULocalUser::LOAD_RESULT::NO_SAVE;
    }
    // Refers into one of the two optionals above, which must stay unchanged until Apply has read
    // the save.
    const Checked& use = current ? *current : *previous;
    prefs.set_string(FILENAME_FORMAT_SAVE, SealedText(use));
    // If only the previous save was found, it becomes the current one and is not stored a second
    // time as its own backup.
    if (current && previous)
        prefs.set_string(PREVIOUS_KEY, SealedText(*previous));
    MarkSealed(prefs);
    if (!prefs.flush())
        spdlog::error("The recovered save could not be stored");
    spdlog::warn("The {} save was recovered from the preference file set aside", current ? "current" : "previous");
    Apply(*use.save(), user, isNewLogin);
    return ZULocalUser::LOAD_RESULT::RECOVERED;
}

// Changes only the store, not the user. The result tells whether a previous save has taken the
// place of the current one.
bool SAVELOAD_100::SetAsideCurrent(const std::string& reason)
{
    engine::Preferences& prefs = engine::app().prefs();
    const std::string text = prefs.get_string(FILENAME_FORMAT_SAVE);
    if (!text.empty())
        spdlog::error("The game cannot start with the stored save ({}); its text is kept under \"{}\"", reason,
                      KeepBadSave(text));
    const std::string previous = prefs.get_string(PREVIOUS_KEY);
    const Checked backup = Verify(previous, StoredPolicy());
    // A backup identical to the failing save would fail the same way, so it does not count as a
    // replacement.
    const bool restored = backup.ok && previous != text;
    if (restored) {
        prefs.set_string(FILENAME_FORMAT_SAVE, backup.sealed ? previous : SealedText(backup));
    } else {
        // A backup that differs but cannot be read stays under its key. One equal to the current
        // save is deleted, and its text survives in the copy made by KeepBadSave.
        prefs.delete_key(FILENAME_FORMAT_SAVE);
        // The same save as backup would only be loaded again.
        if (!previous.empty() && previous == text)
            prefs.delete_key(PREVIOUS_KEY);
    }
    if (!prefs.flush())
        spdlog::error("The preference store could not be written after setting the save aside");
    return restored;
}

// Replaces the stored save but does not apply it to a user. False means that the download was
// refused or could not be written.
bool SAVELOAD_100::OverWriteUserData(std::string_view base64Dat)
{
    const Checked checked = Verify(base64Dat);
    if (!checked.ok) {
        spdlog::error("The downloaded save was refused ({}); the local save is unchanged", checked.reason);
        return false;
    }
    if (!checked.sealed)
        spdlog::warn("A downloaded save without a checksum (uploaded before it existed) was accepted");
    const std::string stored = checked.sealed ? std::string(base64Dat) : SealedText(checked);
    engine::Preferences& prefs = engine::app().prefs();
    // Both old texts are taken before anything is changed, since the way back after a failed flush
    // needs them. `hadBackup` is kept separately because an empty text does not tell a missing
    // entry from an empty one.
    const std::string previous = prefs.get_string(FILENAME_FORMAT_SAVE);
    const std::string previousBackup = prefs.get_string(PREVIOUS_KEY);
    const bool hadBackup = prefs.has(PREVIOUS_KEY);
    KeepPrevious(prefs, stored);
    prefs.set_string(FILENAME_FORMAT_SAVE, stored);
    MarkSealed(prefs);
    if (prefs.flush())
        return true;
    // Not on disk: keep memory as the disk is, with the local save.
    prefs.set_string(FILENAME_FORMAT_SAVE, previous);
    if (hadBackup)
        prefs.set_string(PREVIOUS_KEY, previousBackup);
    else
        prefs.delete_key(PREVIOUS_KEY);
    return false;
}

// Stores the text under the first free numbered key and returns that key, or the key that already
// holds the same text.
std::string SAVELOAD_100::KeepBadSave(const std::string& text)
{
    engine::Preferences& prefs = engine::app().prefs();
    // If number 0 holds A and number 1 holds B, then keeping B again returns key 1, and keeping C
    // creates key 2. A bad save met at several starts therefore takes up one entry only.
    for (int n = 0;; ++n) {
        const std::string key = BACKUP_KEY_PREFIX + std::to_string(n);
        if (!prefs.has(key)) {
            prefs.set_string(key, text);
            // Written out at once, because callers go on to replace or delete the entry the text
            // came from.
            prefs.flush();
            return key;
        }
        if (prefs.get_string(key) == text)
            return key;
    }
}
