// Serialises the working tables into the FlatBuffers data file.
#include "data/ZUDBMaker.h"
#include "data/ZUDBMakerError.h"
#include "data/ZUDB_generated.h"

#include <flatbuffers/flatbuffers.h>

using namespace zudbmaker;

namespace {

// Filler for unused slots. The index is -1 because 0 would name the first minion.
const ZU_DB::StageMinionElement EMPTY_ELEMENT(-1, 0);

// Lets the callers fill a fixed number of slots from a list of any length. With two pairs in the
// list, k = 1 gives the second pair and k = 2 gives (-1, 0).
ZU_DB::StageMinionElement Element(const std::vector<MinionStage>& list, std::size_t k) {
    if (k >= list.size()) return EMPTY_ELEMENT;
    return ZU_DB::StageMinionElement(list[k].m_minionIndex, list[k].m_minionNum);
}

// Builds the six-slot recipe row of one item. A list {12, 3, 4} becomes 12, 3, 4, -1, -1, -1, and
// an item without a list gets six times -1.
ZU_DB::RevParam RevRow(const std::map<int32_t, std::vector<int32_t>>& revs, int32_t index) {
    std::array<int32_t, ZUDBMaker::MAX_REV_LIST> v;
    // Filled before the copy, because the loader reads -1 as "no recipe" or "no material", while 0
    // would be a real item.
    v.fill(-1);
    auto it = revs.find(index);
    if (it != revs.end()) {
        // Tested before the copy, which would otherwise write past the end of the array.
        if (it->second.size() > v.size()) throw ZUDBMakerError(" revList.Count MUST small 6");
        std::copy(it->second.begin(), it->second.end(), v.begin());
    }
    return ZU_DB::RevParam(v[0], v[1], v[2], v[3], v[4], v[5]);
}

// Joins the items of one rank for the loader's ParseRankSet: {3, 17, 42} gives "3,17,42". An empty
// list gives an empty string, which still holds the rank's place in the set.
std::string RankString(const std::vector<int32_t>& list) {
    std::string s;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The comma goes before all items but the first. A leading comma would make the loader
        // skip the whole rank.
        if (i) s += ',';
        s += std::to_string(list[i]);
    }
    return s;
}

} // namespace

// Turns each working table into a vector of rows, wraps it in its own FlatBuffers table and ties
// these together in the root. FlatBuffers builds from the inside out: strings, vectors and child
// tables must be finished before the table that refers to them is started. The caller receives its
// own copy of the bytes.
std::vector<uint8_t> ZUDBMaker::Serialise() const {
    // The argument is just the initial buffer size; the builder grows as data is added.
    flatbuffers::FlatBufferBuilder fbb(1);

    // Magic and magic levels.
    std::vector<ZU_DB::MagicParam> magics;
    // The map key is dropped and the game looks rows up by position, so the iteration has to yield
    // magic 0, 1, 2 and so on without gaps.
    for (const auto& [index, m] : m_magicCSV) magics.emplace_back(m._index, m._open, m._costStart, m._costUnit);
    auto magicDB = ZU_DB::CreateMagicDB(fbb, fbb.CreateVectorOfStructs(magics));

    std::vector<ZU_DB::MagicLevelParam> levels;
    // The rows of all magics go into one flat list, which the game addresses as magic number times
    // LEVELS_PER_MAGIC plus level. A list of another length would shift the levels of the magics
    // after it.
    for (const auto& [index, list] : m_magicLevelCSV)
        for (std::size_t lev = 0; lev < list.size(); ++lev)
            levels.emplace_back(list[lev]._index, static_cast<int32_t>(lev), list[lev]._param0, list[lev]._param1,
                                list[lev]._param2);
    auto magicLevDB = ZU_DB::CreateMagicLevelDB(fbb, fbb.CreateVectorOfStructs(levels));

    // Stages.
    std::vector<ZU_DB::StageMinionParam> stages;
    for (const ZUParamStage& s : m_stageCSV) {
        const auto& l = s.m_minionStageList;
        // The struct has ten fixed slots, so a longer list could not be stored whole and the build
        // stops instead.
        if (static_cast<int>(l.size()) > MAX_STAGE_PAIRS) throw ZUDBMakerError(" minionStage.Count MUST small 10");
        // The count comes first, then the ten slots. A stage with three pairs gets count 3 and
        // fillers in slots 3 to 9.
        stages.emplace_back(static_cast<int32_t>(l.size()), Element(l, 0), Element(l, 1), Element(l, 2),
                            Element(l, 3), Element(l, 4), Element(l, 5), Element(l, 6), Element(l, 7),
                            Element(l, 8), Element(l, 9));
    }
    auto stageDB = ZU_DB::CreateStageDB(fbb, fbb.CreateVectorOfStructs(stages));

    // Revolutions: one row per item number, a missing recipe all -1.
    std::vector<ZU_DB::RevParam> revMinions, revRelics;
    // The loop runs over the minions and not over the recipes, so recipe row i belongs to minion
    // i, as the loader expects.
    for (int32_t i = 0; i < static_cast<int32_t>(m_servantCSV.size()); ++i) revMinions.push_back(RevRow(m_revMinionCSV, i));
    for (int32_t i = 0; i < static_cast<int32_t>(m_relicCSV.size()); ++i) revRelics.push_back(RevRow(m_revRelicCSV, i));
    auto revMinionDB = ZU_DB::CreateRevMinionDB(fbb, fbb.CreateVectorOfStructs(revMinions));
    auto revRelicDB = ZU_DB::CreateRevRelicDB(fbb, fbb.CreateVectorOfStructs(revRelics));

    // Curves: exactly the sizes the game addresses, whatever the arrays hold.
    std::vector<int32_t> reinforce(m_costReinforceList);
    // Works on a copy because the method is const. A short list is padded with zeros, a long one
    // is cut.
    reinforce.resize(NUM_COST_REINFORCE, 0);
    std::vector<ZU_DB::NumJisu> levup, base;
    for (int i = 0; i < NUM_COST_LEVUP; ++i) {
        // Positions past the end of the source list take a default pair, so the vector reaches its
        // full length.
        const NumJisuST p = i < static_cast<int>(m_costLevUpList.size()) ? m_costLevUpList[i] : NumJisuST{};
        levup.emplace_back(p.F, p.J);
    }
    for (int i = 0; i < NUM_LEVUP_BASE; ++i) {
        const NumJisuST p = i < static_cast<int>(m_levUpBaseList.size()) ? m_levUpBaseList[i] : NumJisuST{};
        base.emplace_back(p.F, p.J);
    }
    // The three vectors are finished first, since CreateUpgradeDB starts a table and takes their
    // offsets.
    auto reinforceVec = fbb.CreateVector(reinforce);
    auto levupVec = fbb.CreateVectorOfStructs(levup);
    auto baseVec = fbb.CreateVectorOfStructs(base);
    auto upgradeDB = ZU_DB::CreateUpgradeDB(fbb, reinforceVec, levupVec, baseVec);

    // Quests.
    std::vector<ZU_DB::QuestParam> quests;
    for (const auto& [index, q] : m_questCSV)
        quests.emplace_back(q.m_index, q.m_rpsF, q.m_rpsJ, q.m_time, q.m_rewardF, q.m_rewardJ, q.m_costOpenF,
                            q.m_costOpenJ, q.m_rewardPlusF, q.m_rewardPlusJ, q.m_costUpgradeF, q.m_costUpgradeJ,
                            q.m_costAutoF, q.m_costAutoJ, q.m_autoDiaCost, q.m_levBuffActive,
                            q.m_buffOpenCondition, q.m_buffIndex, q.m_buffValue);
    auto questDB = ZU_DB::CreateQuestDB(fbb, fbb.CreateVectorOfStructs(quests));

    // Minions: rank strings first, then the rows.
    std::vector<flatbuffers::Offset<flatbuffers::String>> minionRanks;
    // Each string is stored in the buffer first; the vector then holds their offsets, one per rank
    // in rank order.
    for (const auto& list : m_minionRankList) minionRanks.push_back(fbb.CreateString(RankString(list)));
    auto minionRankSet = fbb.CreateVector(minionRanks);
    std::vector<ZU_DB::MinionParam> minions;
    // The arguments follow the struct's field order. Many neighbours share a type, so two swapped
    // ones would still compile and corrupt the data silently.
    for (const auto& [index, m] : m_servantCSV)
        minions.emplace_back(
            m.m_index, m.m_rank, Defs::Index(m.m_species), m.m_isRanger, m.m_reachDetect, m.m_indexSpeed, m.m_hasAtk,
            m.m_isLikeTower, m.m_isProvoke, m.m_hp_base, m.m_atk_base, m.m_isAtkMagic, m.m_isMultiAtk,
            m.m_def_physic_base, m.m_def_magic_base, m.m_atkIndex, m.m_delayAtk, m.m_skilIndex,
            Defs::Index(m.m_skilTargetType), m.m_delaySkill, m.m_skillMultipleValue, m.m_skillVal2, m.m_skilIndex2,
            m.m_skill2Interval, m.m_skillMultipleValue2, static_cast<float>(m.m_skill2Value2), m.m_isNotMove,
            m.m_isImmunFreeze, m.m_isImmunStun, m.m_isImmunForceMove, m.m_isPassivePhysicShield,
            m.m_isPassiveMagicSheield, m.m_isMonster, m.m_buffStageSkip, m.m_buffSpeed5, m.m_buffStageJump,
            m.m_buffOfflineSpeedUp);
    auto minionList = fbb.CreateVectorOfStructs(minions);
    // Opens the table, so the strings and vectors above had to be complete by now.
    ZU_DB::MinionDBBuilder minionB(fbb);
    minionB.add_MinionRankSet(minionRankSet);
    minionB.add_MinionList(minionList);
    auto minionDB = minionB.Finish();

    // Relics.
    std::vector<flatbuffers::Offset<flatbuffers::String>> relicRanks;
    for (const auto& list : m_relicRankList) relicRanks.push_back(fbb.CreateString(RankString(list)));
    auto relicRankSet = fbb.CreateVector(relicRanks);
    std::vector<ZU_DB::RelicParam> relics;
    // Rows are found by position later, so the relics have to come in index order here too.
    for (const auto& [index, r] : m_relicCSV)
        relics.emplace_back(r.m_index, r.m_rank, r.m_gearIndex, r.m_token, r.m_costF, r.m_costJ, r.m_costUpF,
                            r.m_costUpJ, r.m_effect._index, r.m_effect._value, r.m_effect._unitUpgrade);
    auto relicList = fbb.CreateVectorOfStructs(relics);
    ZU_DB::RelicDBBuilder relicB(fbb);
    relicB.add_RelicRankSet(relicRankSet);
    relicB.add_RelicList(relicList);
    auto relicDB = relicB.Finish();

    // Towers.
    std::vector<ZU_DB::TowerParam> towers;
    for (const auto& [index, t] : m_towerCSV)
        towers.emplace_back(t.m_index, t.m_rank, t.m_reachDetect, t.m_hpBase, t.m_atkBase, t.m_defPhysicBase,
                            t.m_defMagicBase, t.m_guardIndex, t.m_guardNum, t.m_rangeIndex, t.m_delayRange,
                            t.m_skillIndex, t.m_delaySkill, t.m_skillValueMultiple);
    auto towerDB = ZU_DB::CreateTowerDB(fbb, fbb.CreateVectorOfStructs(towers));

    // Dungeons 0 .. 4.
    std::array<flatbuffers::Offset<ZU_DB::DungeonDB>, DUNGEON_CSV.size()> dungeonDBs;
    // A dungeon without rows still gets a table with an empty vector, because the loader refuses a
    // file that lacks any of the five.
    for (std::size_t d = 0; d < DUNGEON_CSV.size(); ++d) {
        std::vector<ZU_DB::DungeonParam> rows;
        auto it = m_dungeonCSV.find(static_cast<int>(d));
        if (it != m_dungeonCSV.end())
            for (const auto& [index, r] : it->second) {
                const auto& l = r.m_minionStageList;
                // The row number itself is not stored: the game addresses a dungeon row by its
                // position.
                rows.emplace_back(r.m_reinforce, r.m_rewardF, r.m_rewardJ, r.m_mapIndex, r.m_bossIndex,
                                  Element(l, 0), Element(l, 1), Element(l, 2));
            }
        dungeonDBs[d] = ZU_DB::CreateDungeonDB(fbb, fbb.CreateVectorOfStructs(rows));
    }

    // Created before the root builder opens, as a string cannot be added while a table is under
    // construction.
    auto signature = fbb.CreateString(FILE_SIGNATURE);

    ZU_DB::ZUDBBuilder root(fbb);
    root.add_Stage(stageDB);
    root.add_Upgrade(upgradeDB);
    root.add_Relic(relicDB);
    root.add_Minion(minionDB);
    root.add_RevMinion(revMinionDB);
    root.add_RevRelic(revRelicDB);
    root.add_Tower(towerDB);
    root.add_Quest(questDB);
    root.add_Magic(magicDB);
    root.add_MagicLev(magicLevDB);
    root.add_Dungeon0(dungeonDBs[0]);
    root.add_Dungeon1(dungeonDBs[1]);
    root.add_Dungeon2(dungeonDBs[2]);
    root.add_Dungeon3(dungeonDBs[3]);
    root.add_Dungeon4(dungeonDBs[4]);
    root.add_Signature(signature);
    // Also stamps the file identifier that the loader tests before anything else.
    ZU_DB::FinishZUDBBuffer(fbb, root.Finish());

    // Copied out because the builder frees its buffer when this method returns.
    return std::vector<uint8_t>(fbb.GetBufferPointer(), fbb.GetBufferPointer() + fbb.GetSize());
}
