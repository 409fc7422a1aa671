/*
 * Loads the packed data file, checks it and serves its rows, curves, texts and random picks.
 * Instance creates the shared object and runs InitInfo: LoadAllZUDB takes the bytes into m_bytes,
 * verifies them, points the table members into them and derives recipe maps and rank lists;
 * BuildCandidates then sorts ranked minions by species and LoadTexts picks the language. Rows
 * handed out point into m_bytes and live no longer than the loaded object. Depending on the
 * getter, a bad index is clamped or answered with a zero row, null or -1. Stage and dungeon rows
 * go through m_enemies, which builds the enemy lists.
 */
#include "data/ZUDataManager.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include <spdlog/spdlog.h>

#include "data/ZUNationCodes.h"
#include "engine/App.h"
#include "engine/Application.h"
#include "engine/DataResources.h"
#include "engine/Preferences.h"
#include "engine/Random.h"

namespace {
constexpr std::string_view kDataResource = "db/zudb";
constexpr std::string_view kIdentifierMessage =
    "Identifier test failed, you sure the identifier is identical to the generated schema's one?";

// A random pick that lands on one of these is drawn once more, so they come
// up less often than the rest of their rank.
constexpr std::array<int32_t, 12> kRareMinions = {111, 112, 113, 114, 115, 116, 117, 118, 123, 127, 132, 136};

// Rows handed out when a table has no row to give; FlatBuffers structs
// default to all zeros.
const ZU_DB::MinionParam kNoMinion{};
const ZU_DB::RelicParam kNoRelic{};
const ZU_DB::QuestParam kNoQuest{};
const ZU_DB::MagicParam kNoMagic{};
const ZU_DB::TowerParam kNoTower{};
// Returned by reference for a rank out of range, so it needs static lifetime like the rows above.
const std::vector<int32_t> kNoRank{};

// Treats an absent vector as an empty one, which spares the getters a separate null test.
template <class T>
int32_t Length(const flatbuffers::Vector<T>* v)
{
    return v ? static_cast<int32_t>(v->size()) : 0;
}

// Row of a clamped query: past the end the last row, below 0 the first.
template <class T>
const T* ClampedRow(const flatbuffers::Vector<const T*>* v, int32_t index)
{
    const int32_t n = Length(v);
    if (n == 0)
        return nullptr;
    // At least one row exists here, so the clamp bounds are in order. With five rows, index 9
    // gives row 4 and index -2 gives row 0.
    return v->Get(static_cast<flatbuffers::uoffset_t>(std::clamp(index, 0, n - 1)));
}

// The strict counterpart of ClampedRow: an index outside the table gives null, and the caller
// decides what that means.
template <class T>
const T* ExactRow(const flatbuffers::Vector<const T*>* v, int32_t index)
{
    if (index < 0 || index >= Length(v))
        return nullptr;
    return v->Get(static_cast<flatbuffers::uoffset_t>(index));
}

// Rank strings: "3,17,42" lists the items of one rank; an empty string, or
// one whose first piece is empty, leaves the rank empty. Pieces that are not
// numbers or name no row are left out, so a pick never names a missing item.
void ParseRankSet(const flatbuffers::Vector<flatbuffers::Offset<flatbuffers::String>>* set,
                  int32_t itemCount, std::string_view what,
                  std::array<std::vector<int32_t>, ZUDataManager::NUM_RANKS>& out)
{
    // Cleared before the null test, so an absent set leaves empty ranks and not those of an
    // earlier load.
    for (auto& list : out)
        list.clear();
    if (!set)
        return;
    // Strings beyond NUM_RANKS are ignored; with fewer strings, the remaining ranks stay empty.
    const int32_t strings = std::min<int32_t>(Length(set), ZUDataManager::NUM_RANKS);
    for (int32_t k = 0; k < strings; ++k) {
        const flatbuffers::String* s = set->Get(static_cast<flatbuffers::uoffset_t>(k));
        if (!s)
            continue;
        std::string_view text = s->string_view();
        if (text.empty() || text.front() == ',')
            continue;
        std::size_t pos = 0;
        // The comparison includes the end of the text, so "3," yields the piece "3" and then an
        // empty one, which is reported and dropped. After the last piece pos is size + 1 and the
        // loop ends.
        while (pos <= text.size()) {
            std::size_t end = text.find(',', pos);
            if (end == std::string_view::npos)
                end = text.size();
            std::string_view piece = text.substr(pos, end - pos);
            int32_t value = 0;
            // from_chars stops at the first character that does not fit, so "17x" parses as 17;
            // comparing ptr with the end of the piece rejects it. Leading blanks are not skipped,
            // so " 17" is rejected too.
            auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
            if (ec != std::errc() || ptr != piece.data() + piece.size() || piece.empty()) {
                spdlog::warn("db/zudb: {} rank {}: \"{}\" is not a number; left out", what, k, piece);
            } else if (value < 0 || value >= itemCount) {
                spdlog::warn("db/zudb: {} rank {}: {} names no row; left out", what, k, value);
            } else {
                out[static_cast<std::size_t>(k)].push_back(value);
            }
            pos = end + 1;
        }
    }
}

// A position in [0, count) from the shared source; kept in range even when a
// test scripts a wild value.
std::size_t DrawPosition(std::size_t count)
{
    // Needs a count of at least 1: with 0 the upper clamp bound would be -1, below the lower one.
    // The callers test for an empty list first.
    const int p = engine::rng().range_int(0, static_cast<int>(count));
    return static_cast<std::size_t>(std::clamp(p, 0, static_cast<int>(count) - 1));
}

// One even draw from the list, or -1 when there is nothing to draw.
int32_t PickFrom(const std::vector<int32_t>& list)
{
    if (list.empty())
        return -1;
    return list[DrawPosition(list.size())];
}
} // namespace

// ---- Instance ----------------------------------------------------------------

std::unique_ptr<ZUDataManager>& ZUDataManager::Slot()
{
    // A function-local static is made on first use, so the slot does not depend on the start-up
    // order of other globals.
    static std::unique_ptr<ZUDataManager> instance;
    return instance;
}

namespace {
ZUDataManager::LanguageHooks DefaultLanguageHooks()
{
    // The running app's preference store and device language; without an app
    // (tools, tests) the choice is kept in memory for an English device.
    static int32_t storedLang = -1;
    // The hooks stand in the order read, store, system language. They ask for the current app on
    // each call instead of capturing it, so they may be installed before an app exists.
    return {
        [] {
            engine::App* app = engine::App::current();
            return app ? app->prefs().get_int("lang", -1) : storedLang;
        },
        [](int32_t lang) {
            if (engine::App* app = engine::App::current())
                app->prefs().set_int("lang", lang);
            else
                storedLang = lang;
        },
        [] {
            engine::App* app = engine::App::current();
            return app ? SystemLanguageFromName(app->application().system_language()) : SystemLanguage::English;
        },
    };
}
} // namespace

ZUDataManager::LanguageHooks& ZUDataManager::Hooks()
{
    // Set up with the defaults on first use; later calls return the same hooks, including replaced
    // ones.
    static LanguageHooks hooks = DefaultLanguageHooks();
    return hooks;
}

// Brings back the functions but not their state: a language kept in memory without an app
// survives, as it is a static variable.
void ZUDataManager::RestoreDefaultLanguageHooks() { Hooks() = DefaultLanguageHooks(); }

// Replaces the hooks that are given and keeps the current one for those left empty. Loading reads
// the hooks while the instance is being created, so a change made later takes effect after
// ResetInstance and a new Instance call.
void ZUDataManager::SetLanguageHooks(LanguageHooks hooks)
{
    LanguageHooks& current = Hooks();
    if (hooks.readLang)
        current.readLang = std::move(hooks.readLang);
    if (hooks.storeLang)
        current.storeLang = std::move(hooks.storeLang);
    if (hooks.systemLanguage)
        current.systemLanguage = std::move(hooks.systemLanguage);
}

ZUDataManager& ZUDataManager::Instance()
{
    auto& slot = Slot();
    if (!slot) {
        // The slot is filled before InitInfo runs, so code that calls Instance during loading gets
        // this object and does not start a second load.
        slot.reset(new ZUDataManager());
        slot->InitInfo();
    }
    // Returned even when loading failed; the lookups then find no tables and give their empty
    // answers.
    return *slot;
}

// Destroys the object with its bytes, so references and pointers to rows, rank lists or recipes
// obtained earlier become invalid. The next Instance call loads again.
void ZUDataManager::ResetInstance() { Slot().reset(); }

ZUDataManager::ZUDataManager() = default;
ZUDataManager::~ZUDataManager() = default;

// ---- Loading -----------------------------------------------------------------

void ZUDataManager::InitInfo()
{
    // The spare enemy entries are made by m_enemies' constructor.
    if (!LoadAllZUDB())
        return; // no tables, no texts: the game cannot go on (see IsLoaded)
    // Comes after the load because it needs both the minion rows and the parsed rank lists.
    BuildCandidates();
    LoadTexts();
}

// Records why loading stopped and returns the object to its state without tables, in which the
// getters still work and give empty answers.
void ZUDataManager::Fail(std::string reason)
{
    m_loadError = std::move(reason);
    // Logs the member, because the parameter has just been moved from.
    spdlog::error("{}: {}", kDataResource, m_loadError);
    // Nothing of a refused file may stay reachable.
    m_db = nullptr;
    m_stageDB = nullptr;
    m_upgradeDB = nullptr;
    m_questDB = nullptr;
    m_minionDB = nullptr;
    m_relicDB = nullptr;
    m_towerDB = nullptr;
    m_magicDB = nullptr;
    m_magicLevDB = nullptr;
    m_dungeonDB = {};
    m_revMinionDB = nullptr;
    m_revRelicDB = nullptr;
    // Emptied last: the pointers reset above led into these bytes.
    m_bytes.clear();
}

// Works in stages, each relying on the one before: read the bytes, test the identifier, verify the
// structure, take the table pointers, check that the tables exist, then build the maps and lists.
// A failed stage goes through Fail and returns false.
bool ZUDataManager::LoadAllZUDB()
{
    auto bytes = engine::load_data_bytes(kDataResource);
    if (!bytes) {
        Fail("the static data file is missing");
        return false;
    }
    // From here the member owns the bytes. The table pointers lead into this buffer, so it must
    // not be resized or replaced while they are in use.
    m_bytes = std::move(*bytes);

    // The identifier sits in bytes 4 to 7, behind the root offset, so the size is tested before it
    // is read.
    if (m_bytes.size() < 8 || !ZU_DB::ZUDBBufferHasIdentifier(m_bytes.data())) {
        Fail(std::string(kIdentifierMessage));
        return false;
    }
    flatbuffers::Verifier verifier(m_bytes.data(), m_bytes.size());
    // Checks that offsets and lengths stay inside the buffer, which has to hold before an accessor
    // follows them. It says nothing about the values in the rows, so indices and species are still
    // tested later.
    if (!ZU_DB::VerifyZUDBBuffer(verifier)) {
        Fail("the file is damaged (FlatBuffers verification failed)");
        return false;
    }

    // Nothing is unpacked: the accessors return pointers into m_bytes, or null for a table the
    // file lacks.
    m_db = ZU_DB::GetZUDB(m_bytes.data());
    m_stageDB = m_db->Stage();
    m_upgradeDB = m_db->Upgrade();
    m_questDB = m_db->Quest();
    m_minionDB = m_db->Minion();
    m_relicDB = m_db->Relic();
    m_towerDB = m_db->Tower();
    m_magicDB = m_db->Magic();
    m_magicLevDB = m_db->MagicLev();
    m_dungeonDB = {m_db->Dungeon0(), m_db->Dungeon1(), m_db->Dungeon2(), m_db->Dungeon3(), m_db->Dungeon4()};
    m_revMinionDB = m_db->RevMinion();
    m_revRelicDB = m_db->RevRelic();

    // Every table the game reads must be there; a file without one is not
    // the game's data. (Tower is held but never read; Skill never exists.)
    const std::pair<const void*, const char*> required[] = {
        {m_stageDB, "Stage"},       {m_upgradeDB, "Upgrade"},   {m_questDB, "Quest"},
        {m_relicDB, "Relic"},       {m_minionDB, "Minion"},     {m_revMinionDB, "RevMinion"},
        {m_revRelicDB, "RevRelic"}, {m_magicDB, "Magic"},       {m_magicLevDB, "MagicLev"},
        {m_dungeonDB[0], "Dungeon0"}, {m_dungeonDB[1], "Dungeon1"}, {m_dungeonDB[2], "Dungeon2"},
        {m_dungeonDB[3], "Dungeon3"}, {m_dungeonDB[4], "Dungeon4"},
    };
    // Tests the tables and not the vectors inside them. An absent vector counts as having no rows.
    for (const auto& [table, name] : required) {
        if (!table) {
            Fail(std::string("the table ") + name + " is missing");
            return false;
        }
    }

    // Placed after the check above, since the recipe tables are dereferenced here, and the item
    // counts come from the minion and relic tables.
    BuildRevolutionMaps(m_revMinionDB->RevMinionList(), GetTotalMinionCount(), _mapForMinionMaterials,
                        _mapMinionRevAfterBefore);
    BuildRevolutionMaps(m_revRelicDB->RevRelicList(), GetRelicNum(), _mapForRelicMaterials,
                        _mapRelicRevAfterBefore);

    // The item counts are passed in so that numbers without a row are dropped while parsing.
    ParseRankSet(m_minionDB->MinionRankSet(), GetTotalMinionCount(), "MinionRankSet", m_minionRankList);
    ParseRankSet(m_relicDB->RelicRankSet(), GetRelicNum(), "RelicRankSet", m_relicRankList);

    // Set last, when everything derived from the file is in place.
    m_loaded = true;
    return true;
}

// Inverts the recipe table in two ways. If row 3 turns into item 10 using materials 5, 5 and 7,
// then materials[5] and materials[7] both list 3, and afterBefore[10] is 3. Row i is the recipe of
// item i, so the row number serves as the item number.
void ZUDataManager::BuildRevolutionMaps(const flatbuffers::Vector<const ZU_DB::RevParam*>* rows,
                                        int32_t itemCount,
                                        std::unordered_map<int32_t, std::vector<int32_t>>& materials,
                                        std::unordered_map<int32_t, int32_t>& afterBefore)
{
    materials.clear();
    afterBefore.clear();
    // One recipe row per item; a shorter recipe table simply has fewer recipes.
    const int32_t n = std::min(itemCount, Length(rows));
    for (int32_t i = 0; i < n; ++i) {
        const ZU_DB::RevParam* row = rows->Get(static_cast<flatbuffers::uoffset_t>(i));
        // Marks an item without a recipe; its material slots are not looked at.
        if (row->RevIndex() == -1)
            continue;
        for (int32_t m : {row->Material0(), row->Material1(), row->Material2(), row->Material3(),
                          row->Material4()}) {
            if (m == -1)
                continue;
            std::vector<int32_t>& users = materials[m];
            // A recipe may name a material twice, as in 5, 5, 7, but its item is listed once per
            // material.
            if (std::find(users.begin(), users.end(), i) == users.end())
                users.push_back(i);
        }
        afterBefore.try_emplace(row->RevIndex(), i); // the first row in table order wins
    }
}

void ZUDataManager::BuildCandidates()
{
    // The loop below appends, so old entries are removed first to avoid duplicates.
    for (auto& species : m_hubo_species_rank_index)
        for (auto& rank : species)
            rank.clear();
    // The rank comes from the rank string that lists the minion, not from
    // the row's Rank field.
    for (int r = 0; r < NUM_RANKS; ++r) {
        for (int32_t c : m_minionRankList[static_cast<std::size_t>(r)]) {
            // Parsing has dropped numbers without a row, so the clamped lookup returns this
            // minion's own row.
            const int32_t species = GetMinionInfo(c).Species();
            // The species is about to become an array index, so a value out of range is skipped.
            // The minion stays in its rank list and can still be drawn from there.
            if (species < 0 || species >= NUM_SPECIES) {
                spdlog::warn("db/zudb: minion {} has species {}; not a stage enemy", c, species);
                continue;
            }
            m_hubo_species_rank_index[static_cast<std::size_t>(species)][static_cast<std::size_t>(r)].push_back(c);
        }
    }
}

void ZUDataManager::LoadTexts()
{
    LanguageHooks& hooks = Hooks();
    // The stored choice comes first. The device language is asked for when no choice is stored,
    // and the result is saved so that later starts use it again.
    int32_t lang = hooks.readLang();
    if (lang == static_cast<int32_t>(LANGUAGE::NONE)) {
        lang = static_cast<int32_t>(ZULocalizedTexts::ChooseFromSystem(hooks.systemLanguage()));
        hooks.storeLang(lang); // stored whether or not the resource is found
    }
    const std::string_view path = ZULocalizedTexts::ResourceFor(lang);
    // A stored number outside the known languages is reported as English, but it is not corrected
    // in the store.
    m_language = (lang >= 0 && lang < static_cast<int32_t>(LANGUAGE::MAX)) ? static_cast<LANGUAGE>(lang)
                                                                            : LANGUAGE::ENGLISH;

    // Done before reading, so a missing resource leaves no texts at all instead of those of an
    // earlier load.
    m_localizedString.Clear();
    auto text = engine::load_data_text(path);
    if (!text) {
        spdlog::warn("must have <db/LocalizedString -> ({})", path);
        return;
    }
    m_localizedString.Load(*text);
}

// ---- Rows --------------------------------------------------------------------

const flatbuffers::Vector<const ZU_DB::MinionParam*>* ZUDataManager::Minions() const
{
    // Null after a failed load, which Length and the row helpers accept.
    return m_minionDB ? m_minionDB->MinionList() : nullptr;
}

const flatbuffers::Vector<const ZU_DB::RelicParam*>* ZUDataManager::Relics() const
{
    return m_relicDB ? m_relicDB->RelicList() : nullptr;
}

// Clamps, so with 140 rows index 200 gives row 139 and -1 gives row 0. Callers that must know
// whether a minion exists have to compare with GetTotalMinionCount themselves.
const ZU_DB::MinionParam& ZUDataManager::GetMinionInfo(int32_t index) const
{
    const ZU_DB::MinionParam* row = ClampedRow(Minions(), index);
    return row ? *row : kNoMinion;
}

int32_t ZUDataManager::GetTotalMinionCount() const { return Length(Minions()); }

// Gives -1 when there are no minions.
int32_t ZUDataManager::GetMinionMaxIndex() const { return GetTotalMinionCount() - 1; }

const ZU_DB::RelicParam& ZUDataManager::GetRelicInfo(int32_t index) const
{
    const ZU_DB::RelicParam* row = ClampedRow(Relics(), index);
    return row ? *row : kNoRelic;
}

int32_t ZUDataManager::GetRelicNum() const { return Length(Relics()); }

// Does not clamp: a wrong index is logged and answered with the all-zero row.
const ZU_DB::QuestParam& ZUDataManager::GetQuestInfo(int32_t index) const
{
    const ZU_DB::QuestParam* row = ExactRow(m_questDB ? m_questDB->QuestList() : nullptr, index);
    if (!row) {
        spdlog::warn("GetQuestInfo: no quest {}", index);
        return kNoQuest;
    }
    return *row;
}

int32_t ZUDataManager::GetQuestsNum() const { return Length(m_questDB ? m_questDB->QuestList() : nullptr); }

const ZU_DB::MagicParam& ZUDataManager::GetMagicInfo(int32_t index) const
{
    const ZU_DB::MagicParam* row = ClampedRow(m_magicDB ? m_magicDB->MagicList() : nullptr, index);
    return row ? *row : kNoMagic;
}

int32_t ZUDataManager::GetMagicCount() const { return Length(m_magicDB ? m_magicDB->MagicList() : nullptr); }

bool ZUDataManager::GetParamFromLev(int32_t magicIndex, int32_t lev, int32_t& p0, int32_t& p1, int32_t& p2) const
{
    // Zeroed before any test, so the caller finds zeros and no stale values when the result is
    // false.
    p0 = p1 = p2 = 0;
    // Without the upper limit on lev, a level too high would read the first rows of the next
    // magic.
    if (lev < 0 || lev >= LEVELS_PER_MAGIC || magicIndex < 0)
        return false;
    // The levels of all magics lie in one list. With, say, 10 levels per magic, level 3 of magic 2
    // would be row 23. The product is formed in 64 bits so that a large magic number cannot
    // overflow.
    const int64_t rowIndex = static_cast<int64_t>(magicIndex) * LEVELS_PER_MAGIC + lev;
    if (rowIndex > std::numeric_limits<int32_t>::max())
        return false;
    const ZU_DB::MagicLevelParam* row =
        ExactRow(m_magicLevDB ? m_magicLevDB->LevelList() : nullptr, static_cast<int32_t>(rowIndex));
    if (!row) {
        spdlog::warn("GetParamFromLev: no level {} of magic {}", lev, magicIndex);
        return false;
    }
    p0 = row->Param0();
    p1 = row->Param1();
    p2 = row->Param2();
    return true;
}

const ZU_DB::TowerParam& ZUDataManager::Get_Tower_Info(int32_t index) const
{
    const ZU_DB::TowerParam* row = ExactRow(m_towerDB ? m_towerDB->TowerList() : nullptr, index);
    if (!row) {
        spdlog::warn("Get_Tower_Info: no tower {}", index);
        return kNoTower;
    }
    return *row;
}

// An unknown dungeon and an unknown row both give null, without a warning.
const ZU_DB::DungeonParam* ZUDataManager::GetDungeonParam(int32_t dungeonNum, int32_t index) const
{
    if (dungeonNum < 0 || dungeonNum >= NUM_DUNGEONS)
        return nullptr;
    const ZU_DB::DungeonDB* db = m_dungeonDB[static_cast<std::size_t>(dungeonNum)];
    return ExactRow(db ? db->DungeonList() : nullptr, index);
}

// ---- Costs and curves --------------------------------------------------------

int32_t ZUDataManager::GetCostReinforceMinion(int32_t reinforce) const
{
    const auto* list = m_upgradeDB ? m_upgradeDB->CostReinforceList() : nullptr;
    const int32_t n = Length(list);
    if (n == 0)
        return 0;
    // Past the end of the table the last cost goes on applying; a negative reinforcement costs as
    // much as 0.
    return list->Get(static_cast<flatbuffers::uoffset_t>(std::clamp(reinforce, 0, n - 1)));
}

// Sums the steps from `from` up to but not including `to`. With costs {10, 20, 30}, going from 1
// to 5 takes 20 + 30 from the table and 2 * 30 for the steps past it, 110 in all.
ZUDouble ZUDataManager::GetCostReinforce_from_to(int32_t from, int32_t to) const
{
    ZUDouble sum(0);
    const auto* list = m_upgradeDB ? m_upgradeDB->CostReinforceList() : nullptr;
    const int32_t n = Length(list);
    // Also covers an empty or reversed range, which costs nothing.
    if (n == 0 || from >= to)
        return sum;
    from = std::max(from, 0);
    // If `from` already lies past the table, the loop does not run and the tail below makes up the
    // whole sum.
    const int32_t inTable = std::min(to, n);
    for (int32_t i = from; i < inTable; ++i)
        sum.Add(static_cast<int>(list->Get(static_cast<flatbuffers::uoffset_t>(i))));
    if (to > n) {
        // Steps past the table cost the last entry each; added in one go so a
        // wild `to` cannot make a long loop.
        const int64_t pastEnd = static_cast<int64_t>(to) - std::max(from, n);
        // The tail counts from the later of `from` and the table's end, so steps already summed
        // are not charged twice.
        ZUDouble tail(static_cast<int>(list->Get(static_cast<flatbuffers::uoffset_t>(n - 1))));
        tail.Multiple(ZUDouble(static_cast<int>(std::min<int64_t>(pastEnd, std::numeric_limits<int>::max()))));
        sum.Add(tail);
    }
    return sum;
}

// Pays the steps one after another from reinforcement 0 until the amount runs short. With costs
// {10, 20, 30} and 35 medals, 25 and then 5 remain, 5 is less than 30, and the result is 2.
int32_t ZUDataManager::GetPossibleReinfoce_byMedalCost(const ZUDouble& medal) const
{
    const auto* list = m_upgradeDB ? m_upgradeDB->CostReinforceList() : nullptr;
    const int32_t n = Length(list);
    ZUDouble rest = medal;
    for (int32_t i = 0; i < n; ++i) {
        const ZUDouble cost(static_cast<int>(list->Get(static_cast<flatbuffers::uoffset_t>(i))));
        // A strict comparison: an amount equal to the cost still pays for the step.
        if (rest.IsLess(cost))
            return i;
        rest.Sub(cost);
    }
    return n; // the amount covers the whole table; callers cap it
}

// Takes the base cost of the level, with lev clamped to the table, multiplies it by 200 * rank +
// 200 and shifts the result down one unit. The factor is 200 for rank 0 and 800 for rank 3.
ZUDouble ZUDataManager::GetCostLevup1(int32_t rank, int32_t lev) const
{
    const ZU_DB::NumJisu* pair = ClampedRow(m_upgradeDB ? m_upgradeDB->CostLevupList() : nullptr, lev);
    if (!pair)
        return ZUDouble(0);
    ZUDouble cost(pair->F(), pair->J());
    // In 64 bits first: a rank from a damaged save must not overflow.
    const int64_t factor = 200 * static_cast<int64_t>(rank) + 200;
    // Brings the factor back into the int range before the narrowing cast.
    cost.Multiple(static_cast<int>(std::clamp<int64_t>(factor, std::numeric_limits<int>::min(),
                                                       std::numeric_limits<int>::max())));
    cost.ShiftUnitDown(1);
    return cost;
}

// Reinforcement acts as extra levels on the same curve: level 5 with reinforcement 3 adds 3.9 cut
// to 3 and reads entry 8.
ZU_DB::NumJisu ZUDataManager::GetLevelBaseValue(int32_t reinforce, int32_t lev) const
{
    const auto* list = m_upgradeDB ? m_upgradeDB->SpecBaseList() : nullptr;
    const int32_t n = Length(list);
    if (n == 0)
        return ZU_DB::NumJisu(0, 0);
    // Single precision, truncated: reinforcement 90 adds 116, not 117.
    const float scaled = static_cast<float>(reinforce) * 1.3f;
    // The product can reach about 2.8 billion for extreme input, beyond 32 bits, so it is cut and
    // added in 64 bits.
    const int64_t added = static_cast<int64_t>(std::clamp(scaled, -4.0e9f, 4.0e9f));
    // Sums below 0 read the first entry, sums past the end the last one.
    const int64_t index = std::clamp<int64_t>(static_cast<int64_t>(lev) + added, 0, n - 1);
    return *list->Get(static_cast<flatbuffers::uoffset_t>(index));
}

// ---- Random picks ------------------------------------------------------------

int32_t ZUDataManager::GetRandomMinionIndex_fromRank(int32_t rank) const
{
    const std::vector<int32_t>& list = GetMinionRankList(rank);
    // DrawPosition needs at least one item. An unknown rank ends here too, as its list is empty.
    if (list.empty())
        return -1;
    std::size_t p = DrawPosition(list.size());
    // In a rank of ten with two rare minions, a given rare one comes up with 0.2 * 0.1 = 2
    // percent, and a given other one with 10 + 2 = 12 percent. The redraw takes a second number
    // from the shared source, so the count of numbers used varies.
    if (std::find(kRareMinions.begin(), kRareMinions.end(), list[p]) != kRareMinions.end())
        p = DrawPosition(list.size()); // the second draw stands, rare or not
    return list[p];
}

int32_t ZUDataManager::GetRandomMinionIndex_fromRank_for_dailyQuest(int32_t rank) const
{
    // A single draw without the redraw, so rare minions are as likely as the rest of their rank.
    return PickFrom(GetMinionRankList(rank));
}

int32_t ZUDataManager::GetRandomRelicIndex_fromRank(int32_t rank) const
{
    // -1 stands for an empty or unknown rank and is passed on to the caller after the warning.
    const int32_t index = PickFrom(GetRelicRankList(rank));
    if (index < 0)
        spdlog::warn("GetRandomRelicIndex_fromRank: no relic of rank {}", rank);
    return index;
}

// An unknown rank gives an empty list, so callers can loop over the result without a check of
// their own.
const std::vector<int32_t>& ZUDataManager::GetMinionRankList(int32_t rank) const
{
    if (rank < 0 || rank >= NUM_RANKS)
        return kNoRank;
    return m_minionRankList[static_cast<std::size_t>(rank)];
}

const std::vector<int32_t>& ZUDataManager::GetRelicRankList(int32_t rank) const
{
    if (rank < 0 || rank >= NUM_RANKS)
        return kNoRank;
    return m_relicRankList[static_cast<std::size_t>(rank)];
}

// ---- Revolution --------------------------------------------------------------

const ZU_DB::RevParam* ZUDataManager::GetRevolutionMinionInfo(int32_t index) const
{
    const ZU_DB::RevParam* row = ExactRow(m_revMinionDB ? m_revMinionDB->RevMinionList() : nullptr, index);
    // An item out of range and an item without a recipe look the same to the caller: null in both
    // cases.
    return (row && row->RevIndex() != -1) ? row : nullptr;
}

const ZU_DB::RevParam* ZUDataManager::GetRevolutionRelicInfo(int32_t index) const
{
    const ZU_DB::RevParam* row = ExactRow(m_revRelicDB ? m_revRelicDB->RevRelicList() : nullptr, index);
    return (row && row->RevIndex() != -1) ? row : nullptr;
}

// Gives the minions whose recipe uses this material, in table order, or null when no recipe does.
// The list belongs to the map and must not be kept past ResetInstance.
const std::vector<int32_t>* ZUDataManager::GetListRevMinionIndex_ForMaterial(int32_t material) const
{
    auto it = _mapForMinionMaterials.find(material);
    return it == _mapForMinionMaterials.end() ? nullptr : &it->second;
}

const std::vector<int32_t>* ZUDataManager::GetListRevRelicIndex_ForMaterial(int32_t material) const
{
    auto it = _mapForRelicMaterials.find(material);
    return it == _mapForRelicMaterials.end() ? nullptr : &it->second;
}

// Looks a recipe up backwards: from the result to the minion it is made from, or -1 when no recipe
// leads to it.
int32_t ZUDataManager::GetRevMinionBeforeIndex(int32_t index) const
{
    auto it = _mapMinionRevAfterBefore.find(index);
    return it == _mapMinionRevAfterBefore.end() ? -1 : it->second;
}

// The same backward lookup for relics.
int32_t ZUDataManager::GetRevBeforeIndex(int32_t index) const
{
    auto it = _mapRelicRevAfterBefore.find(index);
    return it == _mapRelicRevAfterBefore.end() ? -1 : it->second;
}

// ---- Stage enemies -----------------------------------------------------------

const std::vector<StageMinion>& ZUDataManager::GetStageMinions(int32_t stage)
{
    // Stages up to the fixed limit come from the file; later ones are generated from the
    // candidates sorted by species and rank.
    if (stage <= ZUStageEnemies::LAST_FIXED_STAGE) {
        const ZU_DB::StageMinionParam* row =
            ExactRow(m_stageDB ? m_stageDB->StageMinionList() : nullptr, stage - 1);
        // A stage below 1 has no row by nature, so it is not reported. BuildFixed receives null in
        // both cases.
        if (!row && stage >= 1)
            spdlog::warn("GetStageMinions: the data has no row for stage {}", stage);
        return m_enemies.BuildFixed(row);
    }
    return m_enemies.BuildGenerated(stage, m_hubo_species_rank_index);
}

const std::vector<StageMinion>& ZUDataManager::GetDungeonEnemy(int32_t dungeonNum, int32_t index)
{
    // A wrong dungeon or row number arrives here as null and is handed on as it is.
    return m_enemies.BuildDungeon(GetDungeonParam(dungeonNum, index));
}

std::string_view ZUDataManager::GetNationCode(SystemLanguage language) const
{
    return ZUNationCodes::GetNationCode(language);
}
