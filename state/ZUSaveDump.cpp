/*
 * Turns a FlatBuffers save into indented JSON text. ToText walks the root's sections in a fixed
 * order and builds one ordered document, so the printed keys keep the order of the assignments
 * instead of being sorted. Small helpers render the parts that recur or can be absent, and List
 * applies a row function to each record of a vector. Nothing here verifies the buffer: the
 * accessors follow its offsets as they stand, so verification must come first. The save is only
 * read.
 */
#include "state/ZUSaveDump.h"

#include <nlohmann/json.hpp>

using json = nlohmann::ordered_json;
using namespace FB_ZU_SAVE;

namespace {

// An absent string prints as null and a present but empty one as "", so the two stay
// distinguishable.
json Str(const flatbuffers::String* s) { return s ? json(s->str()) : json(nullptr); }

// The braces hold pairs that each start with a string, which the JSON library reads as an object;
// both branches are spelled as json so that the conditional has one type.
json Ticket(const FBTicket* t) { return t ? json{{"Num", t->Num()}, {"Time", t->Time()}} : json(nullptr); }

// Renders a vector of FlatBuffers structs, whose iterator yields pointers straight into the
// buffer. The row function gets each record by reference and returns its JSON, so callers only
// describe one row.
template <class T, class F>
json List(const flatbuffers::Vector<const T*>* v, F row)
{
    // Starting from an explicit array makes an absent vector print as [], the same as an empty
    // one; a default json value would print as null.
    json out = json::array();
    if (v)
        for (const T* e : *v)
            out.push_back(row(*e));
    return out;
}

// Shared by the minion and relic sections, which store their shop lists as the same record type.
json Shop(const flatbuffers::Vector<const FBShopInfo*>* v)
{
    return List(v, [](const FBShopInfo& s) { return json{{"Index", s.Index()}, {"Type", s.Type()}}; });
}

// A missing token table gives null for the whole section, while a missing text or ticket inside a
// present table gives null for that key alone.
json Tokens(const FBTokens* t)
{
    if (!t)
        return nullptr;
    return {{"gold", Str(t->gold())},           {"medal", Str(t->medal())},           {"dia", Str(t->dia())},
            {"highMedal", Str(t->highMedal())}, {"trophy", Str(t->trophy())},         {"ticketDungeon", Ticket(t->ticketDungeon())},
            {"ticketMinion", Ticket(t->ticketMinion())}, {"ticketRelic", Ticket(t->ticketRelic())},
            {"ticketPVP", Ticket(t->ticketPVP())}, {"material0", Str(t->material0())}, {"material1", Str(t->material1())},
            {"material2", Str(t->material2())}, {"material3", Str(t->material3())}, {"material4", Str(t->material4())}};
}

json User(const FBUser* u)
{
    if (!u)
        return nullptr;
    // The elements here are plain integers, not structs, so List does not fit and the loop is
    // written out. An absent vector still leaves an empty array.
    json buys = json::array();
    if (u->numBuyShopItem())
        for (int32_t n : *u->numBuyShopItem())
            buys.push_back(n);
    // Numbers are copied as stored, with no conversion of times. Each key repeats its accessor's
    // spelling, odd ones included, so a name in the output can be searched for in the schema.
    return {{"id", Str(u->id())},
            {"name", Str(u->name())},
            {"lastCoupon", Str(u->lastCoupon())},
            {"currentFloor", u->currentFloor()},
            {"currentMaxFloor", u->currentMaxFloor()},
            {"levDeckMinion", u->levDeckMinion()},
            {"levInvenMinion", u->levInvenMinion()},
            {"levInvenRelic", u->levInvenRelic()},
            {"archievementTotalReinforce", u->archievementTotalReinforce()},
            {"archievementTotalRev", u->archievementTotalRev()},
            {"archievementTotalMedal", u->archievementTotalMedal()},
            {"scoreMaxStage", u->scoreMaxStage()},
            {"speed2Time", u->speed2Time()},
            {"powerup10Time", u->powerup10Time()},
            {"numBuyShopItem", buys},
            {"timeAttedReward", u->timeAttedReward()},
            {"timeReserve1", u->timeReserve1()},
            {"timeReserve2", u->timeReserve2()},
            {"timeReserve3", u->timeReserve3()},
            {"reserve0", u->reserve0()},
            {"reserve1", u->reserve1()},
            {"reserve2", u->reserve2()},
            {"reserve3", u->reserve3()},
            {"reserve4", u->reserve4()},
            {"reserve5", u->reserve5()},
            {"reserve6", u->reserve6()},
            {"reserve7", u->reserve7()}};
}

} // namespace

// Token and user are written even when absent, as null. The quest, minion, relic, magic, dungeon,
// dailyQuest and kakaos keys are left out altogether when their table is missing, so a reader of
// the output must expect both forms.
std::string ZUSaveDump::ToText(const Save& s)
{
    json out;
    out["version"] = s.version();
    out["signature"] = s.signature();
    out["token"] = Tokens(s.token());
    // The pointer is tested in the if itself: assigning to out["quest"] is what creates the key,
    // so skipping the assignment leaves no trace of the section.
    if (const FBQuest* q = s.quest())
        out["quest"] = {{"autoIndex", q->autoIndex()},
                        {"autoTime", q->autoTime()},
                        {"questList", List(q->questList(), [](const FBQuestInfo& e) {
                             return json{{"IsOpened", e.IsOpened()}, {"IsDoing", e.IsDoing()}, {"Lev", e.Lev()}, {"Time", e.Time()}};
                         })}};
    if (const FBMinion* m = s.minion())
        out["minion"] = {{"minionList", List(m->minionList(), [](const FBMinionInfo& e) {
                              return json{{"Id", e.Id()}, {"Index", e.Index()}, {"Rank", e.Rank()}, {"Lev", e.Lev()},
                                          {"Reinforce", e.Reinforce()}, {"IsOnDeck", e.IsOnDeck()}};
                          })},
                         {"shopList", Shop(m->shopList())}};
    // The three lists are independent: any of them can be absent and print as [] while the others
    // are filled.
    if (const FBRelic* r = s.relic())
        out["relic"] = {{"relicList", List(r->relicList(), [](const FBRelicInfo& e) {
                             return json{{"Id", e.Id()}, {"Index", e.Index()}, {"Rank", e.Rank()},
                                         {"Reinforce", e.Reinforce()}, {"IsOnDeck", e.IsOnDeck()}};
                         })},
                        {"shopList", Shop(r->shopList())},
                        {"equipGear", List(r->equipGear(), [](const FBEquipGearInfo& e) {
                             return json{{"Status", e.Status()}, {"RelicId", e.RelicId()}};
                         })}};
    out["user"] = User(s.user());
    if (const FBMagic* m = s.magic())
        out["magic"] = {{"unlockMagicIndex", m->unlockMagicIndex()},
                        {"magicList", List(m->magicList(), [](const FBMagicInfo& e) {
                             return json{{"Index", e.Index()}, {"IsOpened", e.IsOpened()}, {"DeckNum", e.DeckNum()},
                                         {"Lev", e.Lev()}, {"Time", e.Time()}};
                         })}};
    if (const FBDungeon* d = s.dungeon()) {
        // Set to null first so that a dungeon section without a last search still shows the
        // lastSearch key.
        json search = nullptr;
        if (const FBDungeonTimeInfo* l = d->lastSearch())
            search = {{"IsDoing", l->IsDoing()}, {"Time", l->Time()}};
        out["dungeon"] = {{"lastSearch", search},
                          {"dungeonList", List(d->dungeonList(), [](const FBDungeonInfo& e) {
                               return json{{"IsDoing", e.IsDoing()}, {"Time", e.Time()}, {"Difficulty", e.Difficulty()},
                                           {"Progress", e.Progress()}};
                           })}};
    }
    // Built by hand because the elements are bytes. Each is compared with 0 to print as a boolean,
    // so 0, 1, 2 becomes false, true, true; without the comparison they would print as numbers. An
    // absent vector gives [].
    json tutorials = json::array();
    if (s.tutoial())
        for (uint8_t t : *s.tutoial())
            tutorials.push_back(t != 0);
    out["tutoial"] = tutorials;
    if (const FBDailyQuest* d = s.dailyQuest())
        out["dailyQuest"] = {{"time", d->time()},
                             {"dailyQuestList", List(d->dailyQuestList(), [](const FBDailyQuestInfo& e) {
                                  // The record keeps these values in separate numbered fields;
                                  // they are gathered into arrays of four in suffix order. A brace
                                  // list of plain numbers becomes a JSON array, not an object,
                                  // because its elements are not pairs led by a string.
                                  return json{{"Mindex", {e.Mindex0(), e.Mindex1(), e.Mindex2(), e.Mindex3()}},
                                              {"Num", {e.Num0(), e.Num1(), e.Num2(), e.Num3()}},
                                              {"RewardDia", e.RewardDia()}, {"RewardGold", e.RewardGold()},
                                              {"RewardHonor", e.RewardHonor()},
                                              {"Progress", {e.Progress0(), e.Progress1(), e.Progress2(), e.Progress3()}},
                                              {"IsDone", e.IsDone()}};
                              })}};
    // The list is placed directly under the key, without an inner object naming kakaoFriendsList
    // as the other sections do for their lists. A present table with no list therefore prints as
    // [], and a missing table omits the key.
    if (const FBKakaoFriends* k = s.kakaos())
        out["kakaos"] = List(k->kakaoFriendsList(), [](const FBKakao& e) {
            return json{{"KakaoId", e.KakaoId()}, {"IsSent", e.IsSent()}, {"SentTime", e.SentTime()}};
        });
    // Texts that are not UTF-8 show U+FFFD where their bytes do not read.
    return out.dump(2, ' ', false, json::error_handler_t::replace);
}
