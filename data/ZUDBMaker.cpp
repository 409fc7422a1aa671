/*
 * Reads the designers' sheets into tables, checks them and hands them to Serialise for the
 * finished bytes. Build drives the loaders in an order that fills the minion and relic name maps
 * before they are needed; FindName then turns the names in dungeon, revolution and stage rows into
 * indices, and RequireNoGaps tests the numbered tables before Serialise. Problems take two routes:
 * LogError only writes a line, while sheet.Fail or a thrown ZUDBMakerError ends the build.
 */
#include "data/ZUDBMaker.h"

#include "data/ZUDBMakerError.h"

#include <algorithm>
#include <fstream>
#include <set>

using namespace zudbmaker;

namespace {

std::string Missing(const std::string& what) {
    return "Load failed : " + what + " not exis, something went wrong";
}

// A std::map iterates in ascending key order, so the first key that differs from the running count
// reveals the smallest missing index: keys 0, 1, 3 report 2, and a key of -1 reports 0. An empty
// map passes.
template <class Map>
void RequireNoGaps(const Map& map, const char* mapName) {
    int32_t expected = 0;
    for (const auto& entry : map) {
        if (entry.first != expected)
            throw ZUDBMakerError(std::string(mapName) + " has no index : " + std::to_string(expected) +
                                 " (indices must run from 0 without gaps)");
        ++expected;
    }
}

} // namespace

ZUDBMaker::ZUDBMaker(std::filesystem::path dataDir, std::ostream& log)
    : m_dataDir(std::move(dataDir)), m_log(log) {}

void ZUDBMaker::LogError(const std::string& message) {
    m_log << "ERROR: " << message << '\n';
}

std::vector<uint8_t> ZUDBMaker::Build() {
    // The loaders only add to the name maps and refuse repeated names, so without this a second
    // Build on the same object would fail on the first minion.
    m_minionNameMap.clear();
    m_relicNameMap.clear();
    CalcSpecMinion();
    CalcUpgradeCostMinion();
    CalcReinforceCostMinion();
    LoadQuestCSV();
    LoadMinionCSV();
    LoadRelicCSV();
    LoadTowerCSV();
    LoadMagicCSV();
    // LoadDungeonCSV adds to a dungeon's rows without clearing them, so leftovers of an earlier
    // Build have to go here.
    m_dungeonCSV.clear();
    for (int d = 0; d < static_cast<int>(DUNGEON_CSV.size()); ++d) LoadDungeonCSV(d, DUNGEON_CSV[d]);
    LoadRevMinionCSV();
    LoadRevRelicCSV();
    LoadStageCSV();

    // The writer takes every numbered table by number 0 .. n-1.
    RequireNoGaps(m_questCSV, "m_questCSV");
    RequireNoGaps(m_servantCSV, "m_servantCSV");
    RequireNoGaps(m_relicCSV, "m_relicCSV");
    RequireNoGaps(m_towerCSV, "m_towerCSV");
    RequireNoGaps(m_magicCSV, "m_magicCSV");
    RequireNoGaps(m_magicLevelCSV, "m_magicLevelCSV");
    for (const auto& [d, rows] : m_dungeonCSV)
        RequireNoGaps(rows, ("m_dungeonCSV[" + std::to_string(d) + "]").c_str());
    // The gap tests can't see a magic missing at the end: level rows for 0, 1 and 2 with open
    // prices for 0 and 1 pass both, and fail here for 2. The reverse can't occur, as LoadMagicCSV
    // adds a level row for each magic it stores.
    for (const auto& [index, levels] : m_magicLevelCSV)
        if (!m_magicCSV.count(index))
            throw ZUDBMakerError("m_magicCSV has no index : " + std::to_string(index) +
                                 " (no level row of the magic carries its open price)");
    return Serialise();
}

// Build is an argument, so it has finished before WriteFile opens outFile; a sheet error leaves an
// existing file as it was.
void ZUDBMaker::Save(const std::filesystem::path& outFile) { WriteFile(outFile, Build(), m_log); }

void ZUDBMaker::WriteFile(const std::filesystem::path& outFile, const std::vector<uint8_t>& bytes, std::ostream& log) {
    {
        std::ofstream out(outFile, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffered bytes, so a full disk may show up only now and the test
        // must come after it. That one test also catches a failed open or write, since the stream
        // keeps its error state.
        out.close();
        if (!out) {
            // Given an error code, remove reports a file system error there instead of throwing,
            // so the caller still gets the ZUDBMakerError below.
            std::error_code ec;
            std::filesystem::remove(outFile, ec); // never leave half a file behind
            throw ZUDBMakerError("write failed : " + outFile.string());
        }
    }
    log << "%%%%%%%%%%%%%%%%%%%%%   SAVED : " << outFile.string() << '\n';
}

// The cell's text must equal a key of the map exactly. The final dereference relies on Fail not
// returning, so an unknown name is logged and then stops the build.
int32_t ZUDBMaker::FindName(const SheetTable& sheet, const SheetTable::Row& row, std::size_t cell,
                            const std::map<std::string, int32_t>& nameMap, const std::string& message) {
    auto it = nameMap.find(sheet.Text(row, cell));
    if (it == nameMap.end()) {
        LogError(message + " [" + sheet.Where(row, cell) + "]");
        sheet.Fail(row, cell, message);
    }
    return it->second;
}

// The index in cell 1 becomes the map key; emplace leaves an existing entry alone and returns
// false, which is how a repeated index is caught. The 25 cells required cover the highest one
// read, cell 24.
void ZUDBMaker::LoadQuestCSV() {
    m_questCSV.clear();
    const SheetTable sheet = SheetTable::Load(m_dataDir, QUEST_CSV, Missing("questDB"));
    for (const SheetTable::Row& row : sheet.Rows()) {
        sheet.Require(row, 25);
        auto I = [&](std::size_t c) { return sheet.Int(row, c); };
        ZUParamQuest q{
            .m_index = I(1), .m_rpsF = I(3), .m_rpsJ = I(4), .m_time = I(5),
            .m_rewardF = I(6), .m_rewardJ = I(7), .m_costOpenF = I(8), .m_costOpenJ = I(9),
            .m_rewardPlusF = I(10), .m_rewardPlusJ = I(11), .m_costUpgradeF = I(12), .m_costUpgradeJ = I(13),
            .m_costAutoF = I(14), .m_costAutoJ = I(15), .m_autoDiaCost = I(16),
            .m_levBuffActive = I(20), .m_buffOpenCondition = I(21), .m_buffIndex = I(22), .m_buffValue = I(24)};
        if (!m_questCSV.emplace(q.m_index, q).second)
            sheet.Fail(row, 1, "m_questCSV already have index : " + std::to_string(q.m_index));
    }
}

// Each row feeds the record table, the name map that later sheets are resolved through and, unless
// it is a monster, a rank list. An unknown species, attack or range word is logged and the default
// stays, whereas a bad rank, a repeated index or an empty or repeated name ends the build.
void ZUDBMaker::LoadMinionCSV() {
    m_servantCSV.clear();
    for (auto& list : m_minionRankList) list.clear();
    m_log << "MINION_CSV : " << (m_dataDir / MINION_CSV).string() << '\n';
    const SheetTable sheet = SheetTable::Load(m_dataDir, MINION_CSV, Missing("MINION_CSV"));
    for (const SheetTable::Row& row : sheet.Rows()) {
        sheet.Require(row, 46);
        auto I = [&](std::size_t c) { return sheet.Int(row, c); };
        auto F = [&](std::size_t c) { return sheet.Float(row, c); };
        auto T = [&](std::size_t c) -> const std::string& { return sheet.Text(row, c); };
        auto Is = [&](std::size_t c, const char* keyword) { return T(c) == keyword ? 1 : 0; };

        Defs::SPECIES species = Defs::SPECIES::HUMAN;
        int32_t isMonster = 0;
        const std::string& s = T(3);
        if (s == "인간") species = Defs::SPECIES::HUMAN;
        else if (s == "엘프") species = Defs::SPECIES::ELF;
        else if (s == "오크") species = Defs::SPECIES::ORC;
        else if (s == "언데드") species = Defs::SPECIES::UNDEAD;
        else if (s == "던젼") isMonster = 1;
        else LogError("이상한 종족 이름이 들어 있음 : " + s + " [" + sheet.Where(row, 3) + "]");

        const int32_t rank = I(4) - 1; // the sheet writes ranks 1 to 8
        // The rank indexes m_minionRankList below, so it must lie in 0 to 7: a sheet value of 8
        // becomes 7, while 0 becomes -1 and fails.
        if (rank < 0 || rank >= NUM_RANK) sheet.Fail(row, 4, "rank must be 1..8, not " + T(4));

        int32_t isAtkMagic = 0;
        if (T(13) == "마법") isAtkMagic = 1;
        else if (T(13) != "물리") LogError("strIsMagicAtk : " + T(13) + " [" + sheet.Where(row, 13) + "]");
        int32_t isRanger = 0;
        if (T(15) == "원격") isRanger = 1;
        else if (T(15) != "근접") LogError("strIsRanger : " + T(15) + " [" + sheet.Where(row, 15) + "]");

        Defs::TYPE_TARGET_SKILL target = Defs::TYPE_TARGET_SKILL::NONE;
        if (T(26) == "적단일") target = Defs::TYPE_TARGET_SKILL::ENEMY_ALONE;
        else if (T(26) == "적지역") target = Defs::TYPE_TARGET_SKILL::ENEMY_REGION;
        else if (T(26) == "아군단일") target = Defs::TYPE_TARGET_SKILL::ALLIANCE_ALONE;
        else if (T(26) == "아군지역") target = Defs::TYPE_TARGET_SKILL::ALLIANCE_REGION;

        // Flags are normalised to 0 or 1 here: m_hasAtk is 1 unless the cell holds the word for
        // none, m_isProvoke is 1 for a non-zero number, and the Is fields are 1 only on their
        // exact keyword. The initialisers must follow the struct's declaration order, not the cell
        // order.
        ZUParamServant m{
            .m_index = I(1), .m_name = T(2), .m_rank = rank, .m_species = species,
            .m_isRanger = isRanger, .m_reachDetect = F(16), .m_indexSpeed = I(17),
            .m_hasAtk = T(18) == "없음" ? 0 : 1, .m_isLikeTower = Is(19, "공성"),
            .m_isProvoke = I(20) != 0 ? 1 : 0, .m_hp_base = I(9), .m_atk_base = I(10),
            .m_isAtkMagic = isAtkMagic, .m_isMultiAtk = Is(14, "멀티"),
            .m_def_physic_base = I(11), .m_def_magic_base = I(12), .m_atkIndex = I(21),
            .m_delayAtk = F(41), .m_skilIndex = I(24), .m_skilTargetType = target,
            .m_delaySkill = F(27), .m_skillMultipleValue = I(28), .m_skillVal2 = F(29),
            .m_skilIndex2 = I(30), .m_skill2Interval = I(32), .m_skillMultipleValue2 = I(33),
            .m_skill2Value2 = I(34), .m_isNotMove = Is(35, "돈무브"), .m_isImmunFreeze = Is(36, "프면역"),
            .m_isImmunStun = Is(37, "스턴면역"), .m_isImmunForceMove = Is(38, "밀면역"),
            .m_isPassivePhysicShield = Is(39, "물방"), .m_isPassiveMagicSheield = Is(40, "마방"),
            .m_isMonster = isMonster, .m_buffStageSkip = I(42), .m_buffStageJump = I(44),
            .m_buffSpeed5 = I(43), .m_buffOfflineSpeedUp = I(45)};

        if (m_servantCSV.count(m.m_index))
            sheet.Fail(row, 1, "m_servantCSV already have index : " + std::to_string(m.m_index));
        if (m.m_name.empty()) sheet.Fail(row, 2, "minion name is empty");
        if (m_minionNameMap.count(m.m_name)) {
            const std::string message = "m_minionNameMap already have name :" + m.m_name;
            LogError(message + " [" + sheet.Where(row, 2) + "]");
            sheet.Fail(row, 2, message);
        }
        // The name and rank go in before m is moved from, as the move may leave m_name empty.
        // Monsters get a name, so other sheets can refer to them, but no place in the rank lists.
        m_minionNameMap.emplace(m.m_name, m.m_index);
        if (!m.m_isMonster) m_minionRankList[m.m_rank].push_back(m.m_index);
        m_servantCSV.emplace(m.m_index, std::move(m));
    }
}

void ZUDBMaker::LoadRelicCSV() {
    m_relicCSV.clear();
    for (auto& list : m_relicRankList) list.clear();
    const SheetTable sheet = SheetTable::Load(m_dataDir, RELIC_CSV, Missing("RELIC_CSV"));
    for (const SheetTable::Row& row : sheet.Rows()) {
        sheet.Require(row, 15);
        auto I = [&](std::size_t c) { return sheet.Int(row, c); };
        ZUParamRelic r{.m_index = I(1), .m_rank = I(3), .m_gearIndex = I(4), .m_token = I(6),
                       .m_costF = I(7), .m_costJ = I(8), .m_costUpF = I(9), .m_costUpJ = I(10),
                       .m_effect = {._index = I(11), ._value = I(13), ._unitUpgrade = I(14)}};
        if (m_relicCSV.count(r.m_index)) {
            const std::string message = "m_relicCSV already have index :" + std::to_string(r.m_index);
            LogError(message + " [" + sheet.Where(row, 1) + "]");
            sheet.Fail(row, 1, message);
        }
        // Relic ranks are written from 0, unlike the minion sheet's 1 to 8, so nothing is
        // subtracted. The test keeps the value inside m_relicRankList.
        if (r.m_rank < 0 || r.m_rank >= NUM_RANK)
            sheet.Fail(row, 3, "rank must be 0..7, not " + std::to_string(r.m_rank));
        const std::string& name = sheet.Text(row, 2);
        if (name.empty()) sheet.Fail(row, 2, "relic name is empty");
        if (m_relicNameMap.count(name)) {
            const std::string message = "m_relicNameMap already have name :" + name;
            LogError(message + " [" + sheet.Where(row, 2) + "]");
            sheet.Fail(row, 2, message);
        }
        m_relicRankList[r.m_rank].push_back(r.m_index);
        m_relicNameMap.emplace(name, r.m_index);
        m_relicCSV.emplace(r.m_index, r);
    }
}

void ZUDBMaker::LoadTowerCSV() {
    m_towerCSV.clear();
    const SheetTable sheet = SheetTable::Load(m_dataDir, TOWER_CSV, Missing("TOWER_CSV"));
    for (const SheetTable::Row& row : sheet.Rows()) {
        sheet.Require(row, 10);
        auto I = [&](std::size_t c) { return sheet.Int(row, c); };
        auto F = [&](std::size_t c) { return sheet.Float(row, c); };
        ZUParamTower t{.m_index = I(1), .m_rank = I(3), .m_reachDetect = F(5), .m_hpBase = I(6),
                       .m_atkBase = I(7), .m_defPhysicBase = I(8), .m_defMagicBase = I(9)};
        // Guard, range and skill cells form three optional groups. The first cell of each decides
        // whether it is read; otherwise its fields keep the record defaults. The groups are
        // independent, so a tower can have a skill without guards.
        if (sheet.Has(row, 10)) {
            t.m_guardIndex = I(10);
            t.m_guardNum = I(11);
        }
        if (sheet.Has(row, 12)) {
            t.m_rangeIndex = I(12);
            t.m_delayRange = F(13);
        }
        if (sheet.Has(row, 14)) {
            t.m_skillIndex = I(14);
            t.m_delaySkill = F(15);
            t.m_skillValueMultiple = F(16);
        }
        if (!m_towerCSV.emplace(t.m_index, t).second)
            sheet.Fail(row, 1, "m_towerCSV already have index : " + std::to_string(t.m_index));
    }
}

// One row is one level of a magic. Rows with the same index append to its level list in sheet
// order, so they must stand in level order. The row with a non-zero cell 3 also supplies the
// magic's open price and costs.
void ZUDBMaker::LoadMagicCSV() {
    m_magicCSV.clear();
    m_magicLevelCSV.clear();
    const SheetTable sheet = SheetTable::Load(m_dataDir, MAGIC_CSV, Missing("MAGIC_CSV"));
    for (const SheetTable::Row& row : sheet.Rows()) {
        sheet.Require(row, 11);
        auto I = [&](std::size_t c) { return sheet.Int(row, c); };
        const int32_t index = I(1);
        if (index < 0) sheet.Fail(row, 1, "magic index must not be negative");
        if (I(3) != 0) {
            ZUParamMagic m{._index = index, ._open = I(3), ._costStart = I(4), ._costUnit = I(5)};
            if (!m_magicCSV.emplace(index, m).second)
                sheet.Fail(row, 3, "m_magicCSV already have index : " + std::to_string(index) +
                                       " (only one level row of a magic carries its open price)");
        }
        (void)I(7); // the level number: checked as a number, the position counts
        m_magicLevelCSV[index].push_back(ZUParamMagicLevel{._index = index, ._param0 = I(8), ._param1 = I(9),
                                                           ._param2 = I(10)});
    }
}

void ZUDBMaker::LoadDungeonCSV(int indexDungeon, const std::string& dungeonFileName) {
    auto& rows = m_dungeonCSV[indexDungeon];
    const SheetTable sheet = SheetTable::Load(m_dataDir, dungeonFileName, Missing(dungeonFileName));
    for (const SheetTable::Row& row : sheet.Rows()) {
        sheet.Require(row, 8);
        auto I = [&](std::size_t c) { return sheet.Int(row, c); };
        ZUParamDungeon d{.m_index = I(1), .m_reinforce = I(2), .m_rewardF = I(4), .m_rewardJ = I(5),
                         .m_mapIndex = I(6)};
        d.m_bossIndex = FindName(sheet, row, 7, m_minionNameMap,
                                 "m_minionNameMap DONT have name  BOSS : " + sheet.Text(row, 7));
        // Up to three (name, count) pairs; the cells after them are never read.
        for (std::size_t c = 8; c + 1 <= 13 && sheet.Has(row, c); c += 2) {
            // Here c is 8, 10 or 12, with the count in the next cell. The first empty name ends
            // the loop, so a pair after a gap isn't read.
            const int32_t minion =
                FindName(sheet, row, c, m_minionNameMap,
                         "m_minionNameMap DONT have name : " + sheet.Text(row, c) + " col :" + std::to_string(c));
            d.AddMinionStage(minion, I(c + 1));
        }
        if (rows.count(d.m_index))
            sheet.Fail(row, 1, "m_dungeonCSV already have index : " + std::to_string(d.m_index));
        rows.emplace(d.m_index, std::move(d));
    }
}

// Shared by both revolution sheets: cell 2 names the target, and the cells from 3 up to the first
// empty one name its items, all resolved through the same map. A target without items gets an
// empty list.
void ZUDBMaker::LoadRevCSV(const char* fileName, const char* missingMessage, const char* mapName,
                           const std::map<std::string, int32_t>& nameMap, bool skipEmptyTarget,
                           std::map<int32_t, std::vector<int32_t>>& out) {
    out.clear();
    const SheetTable sheet = SheetTable::Load(m_dataDir, fileName, missingMessage);
    const std::string dontHave = std::string(mapName) + " DONT have name : ";
    for (const SheetTable::Row& row : sheet.Rows()) {
        // These rows are passed over before Require, so they may be short as well.
        if (skipEmptyTarget && !sheet.Has(row, 2)) continue;
        sheet.Require(row, 3);
        const int32_t target = FindName(sheet, row, 2, nameMap, dontHave + sheet.Text(row, 2));
        std::vector<int32_t> list;
        for (std::size_t c = 3; sheet.Has(row, c); ++c) {
            const int32_t item = FindName(sheet, row, c, nameMap, dontHave + sheet.Text(row, c));
            // The repeat test comes first, then the limit: six different items pass, and a seventh
            // fails before it is added.
            if (std::find(list.begin(), list.end(), item) != list.end())
                sheet.Fail(row, c, "revList already have name : " + sheet.Text(row, c));
            if (static_cast<int>(list.size()) == MAX_REV_LIST) {
                LogError(std::string(" revList.Count MUST small 6") + " [" + sheet.Where(row, c) + "]");
                sheet.Fail(row, c, " revList.Count MUST small 6");
            }
            list.push_back(item);
        }
        if (out.count(target))
            sheet.Fail(row, 2, "revolution already have row for name : " + sheet.Text(row, 2));
        out.emplace(target, std::move(list));
    }
}

void ZUDBMaker::LoadRevMinionCSV() {
    m_log << "REV_MINION_CSV : " << (m_dataDir / REV_MINION_CSV).string() << '\n';
    // With false, a row lacking its target name is an error: LoadMinionCSV refuses empty names, so
    // FindName can't match one.
    LoadRevCSV(REV_MINION_CSV, "Load failed : REV_MINION_CSV not exis, something went wrong", "m_minionNameMap",
               m_minionNameMap, false, m_revMinionCSV);
}

void ZUDBMaker::LoadRevRelicCSV() {
    LoadRevCSV(REV_RELIC_CSV, "Load failed : REV_RELIC_CSV not exis, something went wrong", "m_relicNameMap",
               m_relicNameMap, true, m_revRelicCSV);
}

// Stages are kept as a list in sheet order, without a key. Name and count pairs start at cell 3
// and end at the first empty name. The names need LoadMinionCSV to have run.
void ZUDBMaker::LoadStageCSV() {
    m_stageCSV.clear();
    const SheetTable sheet = SheetTable::Load(m_dataDir, STAGE_CSV, Missing("STAGE_CSV"));
    for (const SheetTable::Row& row : sheet.Rows()) {
        sheet.Require(row, 3);
        ZUParamStage stage{.m_index = sheet.Int(row, 1)};
        for (std::size_t c = 3; sheet.Has(row, c); c += 2) {
            const int32_t minion = FindName(sheet, row, c, m_minionNameMap,
                                            "m_minionNameMap DONT have name : " + sheet.Text(row, c));
            // The test precedes the add, so a full list refuses a further name. Filled pair by
            // pair, the tenth sits in cells 21 and 22.
            if (static_cast<int>(stage.m_minionStageList.size()) == MAX_STAGE_PAIRS) {
                LogError(std::string(" minionStage.Count MUST small 10") + " [" + sheet.Where(row, c) + "]");
                sheet.Fail(row, c, " minionStage.Count MUST small 10");
            }
            stage.AddMinionStage(minion, sheet.Int(row, c + 1));
        }
        m_stageCSV.push_back(std::move(stage));
    }
}
