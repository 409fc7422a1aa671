/*
 * Walks a built ZUDB buffer table by table and collects the broken rules it finds as lines of
 * text, so one run can show many at once. Check tests the identifier and runs the verifier first,
 * since the later reads follow offsets in the buffer. It then fills a Context with the minion and
 * relic lists, against which other tables' indices are resolved, and passes it with one shared
 * Problems list to the table checks. These change nothing but that list and guard against absent
 * tables themselves, so their order decides only the order of the lines.
 */
#include "data/ZUDBMakerChecker.h"

#include "data/Defs.h"
#include "data/ZUDBMakerWeapons.h"
#include "data/ZUDB_generated.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <set>
#include <sstream>

namespace {

// Minion indices the game's code names, with what each needs.
constexpr int32_t MIN_MINION_ROWS = 137;
constexpr std::array<int32_t, 4> STARTERS = {6, 16, 39, 81};
constexpr std::array<int32_t, 12> RARE = {111, 112, 113, 114, 115, 116, 117, 118, 123, 127, 132, 136};
constexpr std::array<int32_t, 14> COUPON = {119, 120, 121, 122, 124, 125, 126, 128, 129, 130, 131, 133, 134, 135};
constexpr std::array<int32_t, 8> TUTORIAL_REWARD = {10, 8, 27, 25, 26, 43, 59, 69};
constexpr std::array<int32_t, 4> SKILL_CAPPED = {26, 31, 113, 114};
constexpr int32_t SHEEP = 107;
constexpr int32_t TUTORIAL_REWARD_RANK = 5;
// A new player starts with this much gold; quest 0 must be affordable.
constexpr int32_t START_GOLD = 100;
constexpr int NUM_STAGE_ROWS = 30;
constexpr int NUM_MAGICS = Defs::TOTAL_MAGICS;
constexpr int NUM_MAGIC_LEVELS = Defs::MAX_MAGIC_LEVEL;
constexpr int NUM_DUNGEON_ROWS = Defs::MAX_SUB_DUNGEON * Defs::MAX_DIFFICULTY_DUNGEON;
constexpr int NUM_RELIC_RANKS_NEEDED = 6; // shops and boxes draw ranks 0..5
constexpr int32_t TOKEN_MATERIAL_0 = 9, TOKEN_MATERIAL_4 = 13;

// Collects the problem lines in the order they are added. Take moves the list out, so it is the
// last call on the object.
class Problems {
public:
    template <class... Args>
    void Add(const Args&... parts) {
        std::ostringstream s;
        (s << ... << parts);
        m_list.push_back(s.str());
    }
    std::vector<std::string> Take() { return std::move(m_list); }

private:
    std::vector<std::string> m_list;
};

// Reads a comma-separated list such as "3,17" into 3 and 17. An empty string is a valid empty
// list. Blanks, an empty piece as in "3,,17", a trailing comma and a number too large for int32_t
// give false; out then still holds the numbers read before the bad piece.
bool ParseRank(const std::string& s, std::vector<int32_t>& out) {
    out.clear();
    if (s.empty()) return true;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = s.find(',', start);
        std::size_t end = comma == std::string::npos ? s.size() : comma;
        int32_t v = 0;
        auto [p, ec] = std::from_chars(s.data() + start, s.data() + end, v);
        // from_chars stops at the first character that is no digit without calling it an error, so
        // for "12x" only the comparison of p with the end of the piece rejects it.
        if (ec != std::errc() || p != s.data() + end) return false;
        out.push_back(v);
        if (comma == std::string::npos) return true;
        start = comma + 1;
    }
}

// Read-only view that the checks share. The pointers lead into the caller's bytes and own nothing.
// An absent list stays null and counts as 0 rows, so every index into it is invalid and Minion
// returns null.
struct Context {
    const ZU_DB::ZUDB* db;
    const flatbuffers::Vector<const ZU_DB::MinionParam*>* minions = nullptr;
    const flatbuffers::Vector<const ZU_DB::RelicParam*>* relics = nullptr;
    int32_t MinionCount() const { return minions ? static_cast<int32_t>(minions->size()) : 0; }
    int32_t RelicCount() const { return relics ? static_cast<int32_t>(relics->size()) : 0; }
    bool ValidMinion(int32_t i) const { return i >= 0 && i < MinionCount(); }
    bool ValidRelic(int32_t i) const { return i >= 0 && i < RelicCount(); }
    const ZU_DB::MinionParam* Minion(int32_t i) const { return ValidMinion(i) ? minions->Get(i) : nullptr; }
};

// Tests a weapon index against the template table; who and what only shape the message. With
// asRangeShot the template must also work as a range shot, a test that skills skip by passing
// false. The last two tests are independent, so one weapon can give two lines.
void CheckWeapon(Problems& p, const std::string& who, const char* what, int32_t index, bool asRangeShot) {
    const ZUDBMakerWeapon* w = ZUDBMakerWeapons::Find(index);
    if (!w) {
        p.Add(who, ": ", what, " ", index, " has no weapon template");
        return;
    }
    if (w->codeOnly) p.Add(who, ": ", what, " ", index, " (", w->className, ") is reserved for the code");
    if (asRangeShot && !w->rangeShot)
        p.Add(who, ": ", what, " ", index, " (", w->className, ") needs a duration; a plain shot has none");
}

void CheckUpgrade(const Context& c, Problems& p) {
    const ZU_DB::UpgradeDB* u = c.db->Upgrade();
    if (!u || !u->CostReinforceList() || !u->CostLevupList() || !u->SpecBaseList()) {
        p.Add("Upgrade: a curve is absent");
        return;
    }
    if (u->CostReinforceList()->size() != 3000) p.Add("Upgrade: CostReinforceList has ", u->CostReinforceList()->size(), " rows, not 3000");
    if (u->CostLevupList()->size() != 2000) p.Add("Upgrade: CostLevupList has ", u->CostLevupList()->size(), " rows, not 2000");
    if (u->SpecBaseList()->size() != 10000) p.Add("Upgrade: SpecBaseList has ", u->SpecBaseList()->size(), " rows, not 10000");
    // Level-ups past the last gold key point would be free.
    const int32_t top = Defs::GetMaxLevelRank(Defs::MAX_RANK_MINION - 1);
    const auto* levup = u->CostLevupList();
    // The gold curve fills the levels from the first key point up to, but not including, the last.
    // With key points at 0, 10 and 20 only levels 0 to 19 get a cost, so the last one must lie
    // above top. The second bound keeps a short list, already reported above, from being read past
    // its end.
    for (int32_t l = 0; l <= top && l < static_cast<int32_t>(levup->size()); ++l)
        if (levup->Get(l)->F() <= 0) {
            p.Add("Upgrade: gold level-up cost of level ", l, " is 0; the gold key points must reach past level ", top);
            break;
        }
}

void CheckMinions(const Context& c, Problems& p) {
    if (!c.minions) {
        p.Add("Minion: MinionList is absent");
        return;
    }
    if (c.MinionCount() < MIN_MINION_ROWS) p.Add("Minion: ", c.MinionCount(), " rows; the game names indices up to ", MIN_MINION_ROWS - 1);
    for (int32_t i = 0; i < c.MinionCount(); ++i) {
        const ZU_DB::MinionParam* m = c.minions->Get(i);
        const std::string who = "minion " + std::to_string(i);
        // Lookups by index read the row of that number, so a row with another Index would describe
        // a different minion from the one referred to.
        if (m->Index() != i) p.Add(who, ": Index ", m->Index(), " differs from its row");
        if (m->Species() < 0 || m->Species() > 3) p.Add(who, ": species ", m->Species());
        if (m->IndexSpeed() < 0 || m->IndexSpeed() >= static_cast<int32_t>(Defs::SPEED.size())) p.Add(who, ": speed index ", m->IndexSpeed());
        if (m->HpBase() <= 0) p.Add(who, ": HpBase must be positive");
        if (m->IsRanger()) {
            CheckWeapon(p, who, "range weapon", m->RangeIndex(), true);
            if (m->ReachDetect() <= 0) p.Add(who, ": a ranger needs a reach");
        }
        const bool bomber = std::find(Defs::INDEX_UNIT_BOMBMAN.begin(), Defs::INDEX_UNIT_BOMBMAN.end(), i) != Defs::INDEX_UNIT_BOMBMAN.end();
        if (bomber && m->IsRanger()) p.Add(who, ": a bomb carrier must be melee");
        // Both skills go through the same tests. Index 0 means no skill. The target type and the
        // delay are single fields shared by the two, so a bad one is reported once per skill
        // present.
        const std::pair<int32_t, const char*> skills[] = {{m->SkillIndex(), "skill"}, {m->Skill2Index(), "second skill"}};
        for (auto [skill, what] : skills) {
            if (skill == 0) continue;
            CheckWeapon(p, who, what, skill, false);
            if (m->SkillTargetType() < 1 || m->SkillTargetType() > 4) p.Add(who, ": a ", what, " needs a target type 1..4");
            if (m->SkillDelay() <= 0) p.Add(who, ": a ", what, " needs a delay");
        }
        if (m->Skill2Index() != 0 && m->SkillIndex() == 0) p.Add(who, ": a second skill without a first");
        if (m->IsPassivePhysicShield() && m->IsPassiveMagicShield()) p.Add(who, ": both passive shields make it unbeatable");
    }
    // Shared test for minions with a fixed role: the row must exist and not be a dungeon monster.
    // It reports by itself and returns the row, null when missing, so the tutorial loop can go on
    // to test the rank without a second line for a missing row.
    auto needCollectible = [&](int32_t i, const char* role) {
        const ZU_DB::MinionParam* m = c.Minion(i);
        if (!m) p.Add("minion ", i, " (", role, ") is missing");
        else if (m->IsMonster()) p.Add("minion ", i, " (", role, ") must not be a dungeon monster");
        return m;
    };
    for (int32_t i : STARTERS) needCollectible(i, "starter");
    for (int32_t i : RARE) needCollectible(i, "rare");
    for (int32_t i : COUPON) needCollectible(i, "coupon reward");
    for (int32_t i : Defs::INDEX_UNIT_NINJA) needCollectible(i, "hidden unit");
    for (int32_t i : TUTORIAL_REWARD)
        if (const auto* m = needCollectible(i, "tutorial reward"); m && m->Rank() != TUTORIAL_REWARD_RANK)
            p.Add("minion ", i, " (tutorial reward) must be rank ", TUTORIAL_REWARD_RANK, " (sheet ", TUTORIAL_REWARD_RANK + 1, ")");
    // A missing row is passed over here, since the row count test above has already reported a
    // list too short to hold these indices.
    for (int32_t i : SKILL_CAPPED)
        if (const auto* m = c.Minion(i); m && m->SkillIndex() == 0) p.Add("minion ", i, " needs a first skill");
    if (const auto* m = c.Minion(SHEEP); !m) p.Add("minion ", SHEEP, " (morph sheep) is missing");
    else if (m->SkillIndex() != 0 || m->Skill2Index() != 0) p.Add("minion ", SHEEP, " (morph sheep) must have no skill");

    // Rank sets and species x rank candidates.
    const auto* set = c.db->Minion()->MinionRankSet();
    if (!set || set->size() != 8) {
        p.Add("Minion: MinionRankSet must hold 8 strings");
        return;
    }
    // Counts usable entries by species and rank. Only a minion that exists, is no monster and has
    // the rank of its set is counted, so an unreadable string for rank 3 gives its own line and
    // then four more, one for each species left without a candidate.
    std::array<std::array<int, 8>, 4> candidates{};
    std::vector<int32_t> list;
    for (flatbuffers::uoffset_t k = 0; k < 8; ++k) {
        if (!ParseRank(set->Get(k)->str(), list)) {
            p.Add("Minion: rank set ", k, " is not a list of numbers");
            continue;
        }
        for (int32_t i : list) {
            const ZU_DB::MinionParam* m = c.Minion(i);
            if (!m) p.Add("Minion: rank set ", k, " names missing minion ", i);
            else if (m->IsMonster()) p.Add("Minion: rank set ", k, " names dungeon monster ", i);
            else if (m->Rank() != static_cast<int32_t>(k)) p.Add("Minion: rank set ", k, " names minion ", i, " of rank ", m->Rank());
            else if (m->Species() >= 0 && m->Species() < 4) ++candidates[m->Species()][k];
        }
    }
    for (int s = 0; s < 4; ++s)
        for (int r = 0; r < 8; ++r)
            if (candidates[s][r] == 0) p.Add("Minion: no collectible minion of species ", s, " and rank ", r, " (generated stages draw one)");
}

void CheckRelics(const Context& c, Problems& p) {
    if (!c.relics) {
        p.Add("Relic: RelicList is absent");
        return;
    }
    // Tallies filled in the loop and read after it. The else branches keep a rank or gear outside
    // its range from being used as a subscript.
    std::array<int, 8> perRank{};
    std::array<bool, 10> gearAtRank0{};
    for (int32_t i = 0; i < c.RelicCount(); ++i) {
        const ZU_DB::RelicParam* r = c.relics->Get(i);
        const std::string who = "relic " + std::to_string(i);
        if (r->Index() != i) p.Add(who, ": Index ", r->Index(), " differs from its row");
        if (r->Rank() < 0 || r->Rank() > 7) p.Add(who, ": rank ", r->Rank());
        else ++perRank[r->Rank()];
        if (r->GearIndex() < 0 || r->GearIndex() > 9) p.Add(who, ": gear ", r->GearIndex());
        else if (r->Rank() == 0) gearAtRank0[r->GearIndex()] = true;
        if (r->Token() < TOKEN_MATERIAL_0 || r->Token() > TOKEN_MATERIAL_4) p.Add(who, ": price currency ", r->Token(), " is not a material (9..13)");
        if (r->Effect() < 0 || r->Effect() >= Defs::Index(Defs::RELIC_EFFECT::MAX)) p.Add(who, ": effect ", r->Effect());
    }
    for (int k = 0; k < NUM_RELIC_RANKS_NEEDED; ++k)
        if (perRank[k] == 0) p.Add("Relic: no relic of rank ", k, " (shops and boxes draw one)");
    for (int g = 0; g < 10; ++g)
        if (!gearAtRank0[g]) p.Add("Relic: no rank-0 relic for gear ", g);
    const auto* set = c.db->Relic()->RelicRankSet();
    if (!set || set->size() != 8) {
        p.Add("Relic: RelicRankSet must hold 8 strings");
        return;
    }
    std::vector<int32_t> list;
    for (flatbuffers::uoffset_t k = 0; k < 8; ++k) {
        if (!ParseRank(set->Get(k)->str(), list)) p.Add("Relic: rank set ", k, " is not a list of numbers");
        // After a failed parse the list holds the numbers before the bad piece, and those are
        // still compared. ValidRelic comes first, so Get is not reached with an index outside the
        // list.
        for (int32_t i : list)
            if (!c.ValidRelic(i) || c.relics->Get(i)->Rank() != static_cast<int32_t>(k)) p.Add("Relic: rank set ", k, " names relic ", i, " of another rank or none");
    }
}

// Checks one revolution table, for minions or for relics. rows must be the length of the list that
// relic selects, because row i describes item i and the loop reads that item by the same number.
void CheckRevs(const Context& c, Problems& p, const flatbuffers::Vector<const ZU_DB::RevParam*>* revs,
               int32_t rows, bool relic) {
    const char* kind = relic ? "relic" : "minion";
    if (!revs || static_cast<int32_t>(revs->size()) != rows) {
        p.Add("Rev ", kind, ": one revolution row per ", kind, " needed (", rows, ")");
        return;
    }
    auto valid = [&](int32_t i) { return relic ? c.ValidRelic(i) : c.ValidMinion(i); };
    for (int32_t i = 0; i < rows; ++i) {
        const ZU_DB::RevParam* r = revs->Get(i);
        const std::string who = std::string("revolution of ") + kind + " " + std::to_string(i);
        const std::array<int32_t, 5> mats = {r->Material0(), r->Material1(), r->Material2(), r->Material3(), r->Material4()};
        // -1 marks an item that does not evolve, and all five material slots must then be -1 as
        // well.
        if (r->RevIndex() == -1) {
            if (std::any_of(mats.begin(), mats.end(), [](int32_t m) { return m != -1; })) p.Add(who, ": materials without a result");
            continue;
        }
        if (!valid(r->RevIndex()) || r->RevIndex() == i) p.Add(who, ": bad result ", r->RevIndex());
        // Materials must differ from each other, from the item and from the result. For item 4
        // with result 7 and materials 2, 7, 2, -1, -1 the 7 is reported as the result and the
        // second 2 as listed twice; the -1 slots are skipped.
        std::set<int32_t> seen;
        for (int32_t m : mats) {
            if (m == -1) continue;
            if (!valid(m)) p.Add(who, ": bad material ", m);
            if (m == i || m == r->RevIndex()) p.Add(who, ": material ", m, " is the item itself or its result");
            if (!seen.insert(m).second) p.Add(who, ": material ", m, " listed twice");
        }
        // valid is asked again because the test above only reports a bad result and goes on;
        // without it Get could read past the list.
        if (relic && valid(r->RevIndex()) && c.relics->Get(r->RevIndex())->GearIndex() != c.relics->Get(i)->GearIndex())
            p.Add(who, ": the result must keep the gear kind");
        if (!relic && valid(r->RevIndex()) && c.Minion(r->RevIndex())->IsMonster()) p.Add(who, ": evolves into a dungeon monster");
    }
}

void CheckMagic(const Context& c, Problems& p) {
    const auto* magics = c.db->Magic() ? c.db->Magic()->MagicList() : nullptr;
    const auto* levels = c.db->MagicLev() ? c.db->MagicLev()->LevelList() : nullptr;
    if (!magics || magics->size() != NUM_MAGICS) p.Add("Magic: exactly ", NUM_MAGICS, " magics needed");
    if (!levels || levels->size() != NUM_MAGICS * NUM_MAGIC_LEVELS) p.Add("Magic: exactly ", NUM_MAGICS * NUM_MAGIC_LEVELS, " level rows needed (10 per magic)");
    if (magics)
        for (flatbuffers::uoffset_t i = 0; i < magics->size(); ++i)
            if (magics->Get(i)->OpenCost() <= 0) p.Add("magic ", i, ": open price must not be 0");
    // The row arithmetic below needs the exact length. Returning only here lets the open prices be
    // checked even when the level table has the wrong size.
    if (!levels || levels->size() != NUM_MAGICS * NUM_MAGIC_LEVELS) return;
    for (int m = 0; m < NUM_MAGICS; ++m)
        for (int l = 0; l < NUM_MAGIC_LEVELS; ++l) {
            // Rows run magic by magic with ten levels each, counted from 0: magic 2 level 3 is row
            // 2 * 10 + 3 = 23 and must say so in MagicIndex and Lev.
            const ZU_DB::MagicLevelParam* row = levels->Get(m * 10 + l);
            if (row->MagicIndex() != m || row->Lev() != l) p.Add("magic level row ", m * 10 + l, " is magic ", row->MagicIndex(), " level ", row->Lev());
            // The Param fields change meaning with the magic: for the summoning one Param0 is a
            // minion index and Param1 a count, while for the arrows Param2 is the count.
            if (m == Defs::Index(Defs::MAGIC_INDEX::SPAWN_MINION)) {
                if (!c.ValidMinion(row->Param0())) p.Add("magic 0 level ", l, ": summons missing minion ", row->Param0());
                if (row->Param1() <= 0) p.Add("magic 0 level ", l, ": summons no minion");
            }
            if (m == Defs::Index(Defs::MAGIC_INDEX::RAIN_ARROW) && (row->Param2() <= 0 || row->Param2() > 100))
                p.Add("magic 1 level ", l, ": arrows must be 1..100 (the pool holds 100)");
        }
}

// A dungeon with the wrong number of rows gets one line and is skipped, while the others are still
// checked. The boss is required, so -1 is an error there, whereas -1 in an enemy slot means the
// slot is unused.
void CheckDungeons(const Context& c, Problems& p) {
    const ZU_DB::DungeonDB* dbs[] = {c.db->Dungeon0(), c.db->Dungeon1(), c.db->Dungeon2(), c.db->Dungeon3(), c.db->Dungeon4()};
    for (int d = 0; d < 5; ++d) {
        const auto* list = dbs[d] ? dbs[d]->DungeonList() : nullptr;
        if (!list || list->size() != NUM_DUNGEON_ROWS) {
            p.Add("dungeon ", d, ": exactly ", NUM_DUNGEON_ROWS, " rows needed");
            continue;
        }
        for (flatbuffers::uoffset_t i = 0; i < list->size(); ++i) {
            const ZU_DB::DungeonParam* r = list->Get(i);
            const std::string who = "dungeon " + std::to_string(d) + " row " + std::to_string(i);
            if (r->MapIndex() < 0 || r->MapIndex() > 2) p.Add(who, ": map index ", r->MapIndex());
            if (!c.ValidMinion(r->BossIndex())) p.Add(who, ": boss ", r->BossIndex(), " is missing");
            if (r->Reinforce() < 0) p.Add(who, ": negative reinforce");
            if (r->RewardF() <= 0) p.Add(who, ": no reward");
            // Each row starts a new set, so a minion may appear in many rows but once per row:
            // slots 5, -1, 5 report the second 5.
            std::set<int32_t> kinds;
            for (const auto* e : {&r->ElMinion0(), &r->ElMinion1(), &r->ElMinion2()}) {
                if (e->MinionIndex() == -1) continue;
                if (!c.ValidMinion(e->MinionIndex())) p.Add(who, ": enemy ", e->MinionIndex(), " is missing");
                if (e->MinionNum() <= 0) p.Add(who, ": enemy ", e->MinionIndex(), " has count ", e->MinionNum());
                if (!kinds.insert(e->MinionIndex()).second) p.Add(who, ": enemy ", e->MinionIndex(), " listed twice");
            }
        }
    }
}

void CheckStages(const Context& c, Problems& p) {
    const auto* list = c.db->Stage() ? c.db->Stage()->StageMinionList() : nullptr;
    if (!list || list->size() < NUM_STAGE_ROWS) {
        p.Add("Stage: ", NUM_STAGE_ROWS, " rows needed (stages 1 to 30)");
        return;
    }
    for (flatbuffers::uoffset_t i = 0; i < list->size(); ++i) {
        const ZU_DB::StageMinionParam* s = list->Get(i);
        const std::string who = "stage " + std::to_string(i + 1);
        // NumElement is the loop bound over ten slots, so a row outside 1..10 is left before the
        // array is read. With 3 only slots 0 to 2 are checked, whatever the rest hold; -1 is no
        // empty marker in the slots that count.
        if (s->NumElement() < 1 || s->NumElement() > 10) {
            p.Add(who, ": ", s->NumElement(), " enemy kinds, 1..10 allowed");
            continue;
        }
        const ZU_DB::StageMinionElement* e[] = {&s->ElMinion0(), &s->ElMinion1(), &s->ElMinion2(), &s->ElMinion3(),
                                                &s->ElMinion4(), &s->ElMinion5(), &s->ElMinion6(), &s->ElMinion7(),
                                                &s->ElMinion8(), &s->ElMinion9()};
        for (int k = 0; k < s->NumElement(); ++k) {
            if (!c.ValidMinion(e[k]->MinionIndex())) p.Add(who, ": enemy ", e[k]->MinionIndex(), " is missing");
            if (e[k]->MinionNum() <= 0) p.Add(who, ": enemy ", e[k]->MinionIndex(), " has count ", e[k]->MinionNum());
        }
    }
}

void CheckQuests(const Context& c, Problems& p) {
    const auto* list = c.db->Quest() ? c.db->Quest()->QuestList() : nullptr;
    if (!list || list->size() == 0) {
        p.Add("Quest: no quests");
        return;
    }
    // Starting at -1 lets the first quest have condition 0. Equal conditions pass, only a drop is
    // reported, and each quest is compared with the one just before it: 10, 50, 20, 30 reports the
    // 20 but not the 30.
    int32_t lastCondition = -1;
    for (flatbuffers::uoffset_t i = 0; i < list->size(); ++i) {
        const ZU_DB::QuestParam* q = list->Get(i);
        const std::string who = "quest " + std::to_string(i);
        if (q->Index() != static_cast<int32_t>(i)) p.Add(who, ": Index ", q->Index(), " differs from its row");
        if (q->Time() < 1) p.Add(who, ": cycle time must be at least 1 s");
        if (q->BuffIndex() < 0 || q->BuffIndex() >= Defs::Index(Defs::RELIC_EFFECT::MAX)) p.Add(who, ": buff kind ", q->BuffIndex());
        if (q->BuffOenCondition() < lastCondition) p.Add(who, ": buff stage condition falls below the quest before");
        lastCondition = q->BuffOenCondition();
    }
    const ZU_DB::QuestParam* q0 = list->Get(0);
    // Any OpenJ above 0 fails whatever OpenF holds; with OpenJ 0 a price of 100 passes and 101
    // does not.
    if (q0->OpenJ() > 0 || q0->OpenF() > START_GOLD) p.Add("quest 0: a new player's ", START_GOLD, " gold must open it");
}

// Unlike the minion or stage list, the tower list may be absent without a problem line. In a row
// -1 stands for no weapon or no guard, and other values must resolve.
void CheckTowers(const Context& c, Problems& p) {
    const auto* list = c.db->Tower() ? c.db->Tower()->TowerList() : nullptr;
    if (!list) return; // the game reads no tower row
    for (flatbuffers::uoffset_t i = 0; i < list->size(); ++i) {
        const ZU_DB::TowerParam* t = list->Get(i);
        const std::string who = "tower " + std::to_string(i);
        if (t->RangeIndex() != -1) CheckWeapon(p, who, "range weapon", t->RangeIndex(), true);
        if (t->GuardIndex() != -1 && !c.ValidMinion(t->GuardIndex())) p.Add(who, ": guard ", t->GuardIndex(), " is missing");
    }
}

} // namespace

std::vector<std::string> ZUDBMakerChecker::Check(const uint8_t* data, std::size_t size) {
    Problems p;
    // The size test comes before the identifier test because the identifier occupies bytes 4 to 7,
    // after the 4-byte root offset, and is read without a length.
    if (!data || size < 8 || !ZU_DB::ZUDBBufferHasIdentifier(data)) {
        p.Add("the file identifier is not \"ZUDB\"");
        return p.Take();
    }
    flatbuffers::Verifier verifier(data, size);
    if (!ZU_DB::VerifyZUDBBuffer(verifier)) {
        p.Add("the file fails the FlatBuffers verifier");
        return p.Take();
    }
    // The verifier shows that what is stored lies inside the buffer, not that optional tables are
    // present, so table pointers are still tested for null before use.
    Context c{ZU_DB::GetZUDB(data)};
    c.minions = c.db->Minion() ? c.db->Minion()->MinionList() : nullptr;
    c.relics = c.db->Relic() ? c.db->Relic()->RelicList() : nullptr;
    if (!c.db->Signature() || c.db->Signature()->str() != "vornek") p.Add("the signature is not \"vornek\"");
    if (c.db->Skill()) p.Add("the Skill table must be absent");
    CheckUpgrade(c, p);
    CheckMinions(c, p);
    CheckRelics(c, p);
    CheckRevs(c, p, c.db->RevMinion() ? c.db->RevMinion()->RevMinionList() : nullptr, c.MinionCount(), false);
    CheckRevs(c, p, c.db->RevRelic() ? c.db->RevRelic()->RevRelicList() : nullptr, c.RelicCount(), true);
    CheckMagic(c, p);
    CheckDungeons(c, p);
    CheckStages(c, p);
    CheckQuests(c, p);
    CheckTowers(c, p);
    return p.Take();
}
