/*
 * Plain value holders that are filled row by row, kept in the tool's tables and then flattened by
 * ZUDBMaker::Serialise into fixed-size FlatBuffers structs. The writer hands the fields over by
 * position, so a new or moved field has to be matched there as well. Amounts split into an F and a
 * J part travel as two neighbouring integers. The defaults matter, because a field that no sheet
 * sets is written with the value given here. The list-holding records only append: limits on list
 * length are applied at writing time.
 */
#pragma once
// The records the data build tool reads its sheets into, one per sheet row,
// before they are written to the data file. Plain values in the order the
// sheets give them; they live only for one run of the tool. Scoped in a
// namespace so they never meet the game's own item types.
#include "data/Defs.h"
#include "data/MinionStage.h"
#include "data/TowerStage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zudbmaker {

// One quest, written as a row of nineteen integers. The loader finds quests by row position, not
// by m_index, so the two have to agree.
struct ZUParamQuest {
    int32_t m_index = 0;
    int32_t m_rpsF = 0, m_rpsJ = 0;
    int32_t m_time = 0;
    int32_t m_rewardF = 0, m_rewardJ = 0;
    int32_t m_costOpenF = 0, m_costOpenJ = 0;
    int32_t m_rewardPlusF = 0, m_rewardPlusJ = 0;
    int32_t m_costUpgradeF = 0, m_costUpgradeJ = 0;
    int32_t m_costAutoF = 0, m_costAutoJ = 0;
    int32_t m_autoDiaCost = 0;
    int32_t m_levBuffActive = 0;
    int32_t m_buffOpenCondition = 0;
    int32_t m_buffIndex = 0;
    int32_t m_buffValue = 0;
};

// A minion row.
struct ZUParamServant {
    int32_t m_index = 0;
    // Not part of the written minion row.
    std::string m_name;
    int32_t m_rank = 0;
    // Written as its number, which the game later uses to sort ranked minions into per-species
    // candidate lists.
    Defs::SPECIES m_species = Defs::SPECIES::HUMAN;
    int32_t m_isRanger = 0;
    float m_reachDetect = 0;
    int32_t m_indexSpeed = 0;
    int32_t m_hasAtk = 0;
    int32_t m_isLikeTower = 0;
    int32_t m_isProvoke = 0;
    int32_t m_hp_base = 0;
    int32_t m_atk_base = 0;
    int32_t m_isAtkMagic = 0;
    int32_t m_isMultiAtk = 0;
    int32_t m_def_physic_base = 0;
    int32_t m_def_magic_base = 0;
    int32_t m_atkIndex = 0;
    float m_delayAtk = 0;
    int32_t m_skilIndex = 0;
    Defs::TYPE_TARGET_SKILL m_skilTargetType = Defs::TYPE_TARGET_SKILL::NONE;
    float m_delaySkill = 0;
    int32_t m_skillMultipleValue = 0;
    float m_skillVal2 = 0;
    int32_t m_skilIndex2 = 0;
    int32_t m_skill2Interval = 0;
    int32_t m_skillMultipleValue2 = 0;
    // Held as an integer but converted to float when the row is written, unlike m_skillVal2, which
    // is a float from the start.
    int32_t m_skill2Value2 = 0;
    int32_t m_isNotMove = 0;
    int32_t m_isImmunFreeze = 0;
    int32_t m_isImmunStun = 0;
    int32_t m_isImmunForceMove = 0;
    int32_t m_isPassivePhysicShield = 0;
    int32_t m_isPassiveMagicSheield = 0;
    int32_t m_isMonster = 0;
    int32_t m_buffStageSkip = 0;
    int32_t m_buffStageJump = 0;
    // The written row takes this value before m_buffStageJump, the reverse of the order here.
    int32_t m_buffSpeed5 = 0;
    int32_t m_buffOfflineSpeedUp = 0;
};

// Flattened into the last three columns of the relic row.
struct ZUItemEffect {
    int32_t _index = 0;
    int32_t _value = 0;
    int32_t _unitUpgrade = 0;
};

struct ZUParamRelic {
    int32_t m_index = 0;
    int32_t m_rank = 0;
    int32_t m_gearIndex = 0;
    int32_t m_token = 0;
    int32_t m_costF = 0, m_costJ = 0;
    int32_t m_costUpF = 0, m_costUpJ = 0;
    ZUItemEffect m_effect;
};

struct ZUParamTower {
    int32_t m_index = 0;
    int32_t m_rank = 0;
    float m_reachDetect = 0;
    int32_t m_hpBase = 0;
    int32_t m_atkBase = 0;
    int32_t m_defPhysicBase = 0;
    int32_t m_defMagicBase = 0;
    // Starts at -1 instead of 0, as do the range and skill indices below, so an unset index
    // differs from a real 0.
    int32_t m_guardIndex = -1;
    int32_t m_guardNum = 0;
    int32_t m_rangeIndex = -1;
    float m_delayRange = 0;
    int32_t m_skillIndex = -1;
    float m_delaySkill = 0;
    // A factor, so its neutral value is 1 and not 0.
    float m_skillValueMultiple = 1.0f;
};

struct ZUParamMagic {
    int32_t _index = 0;
    int32_t _open = 0;
    int32_t _costStart = 0;
    int32_t _costUnit = 0;
};

// Holds no level number: the position in the magic's list is the level, and the writer adds it as
// a column.
struct ZUParamMagicLevel {
    int32_t _index = 0;
    int32_t _param0 = 0;
    int32_t _param1 = 0;
    int32_t _param2 = 0;
};

struct ZUParamStage {
    int32_t m_index = 0;
    std::vector<MinionStage> m_minionStageList{};

    // Appends without a limit; a list longer than MAX_STAGE_PAIRS makes Serialise throw.
    void AddMinionStage(int32_t mIndex, int32_t num) { m_minionStageList.emplace_back(mIndex, num); }
};

struct ZUParamDungeon {
    int32_t m_index = 0;
    int32_t m_reinforce = 0;
    int32_t m_rewardF = 0, m_rewardJ = 0;
    int32_t m_mapIndex = 0;
    int32_t m_bossIndex = 0;
    // The written row has three slots, filled from elements 0 to 2; a shorter list is padded.
    std::vector<MinionStage> m_minionStageList{};
    std::vector<TowerStage> m_towerStageList{}; // no sheet fills it; never written

    void AddMinionStage(int32_t mIndex, int32_t num) { m_minionStageList.emplace_back(mIndex, num); }
    void AddTowerStage(int32_t mIndex, int32_t posIndex) { m_towerStageList.emplace_back(mIndex, posIndex); }
};

// Declared for the schema's sake; no sheet fills them and none reaches the file.
struct ZUParamSkill {
    int32_t m_index = 0;
    std::string m_name;
    int32_t m_hasAbility = 0;
    Defs::TYPE_ABILIY m_typeAbility = Defs::TYPE_ABILIY::NONE;
    float m_duration = 0;
    float m_radius = 0;
    int32_t m_isFollow = 0;
    Defs::TYPE_EFFECT m_typeEffect = Defs::TYPE_EFFECT::NONE;
    float m_valueEffect = 0;
    float m_durationEffect = 0;
};

struct ZUParamEffect {
    Defs::TYPE_EFFECT m_typeEffect = Defs::TYPE_EFFECT::NONE;
    int32_t m_value = 0;
    float m_duration = 0;
    float m_interval = 0;
};

struct ZUParamRev {
    int32_t m_index = 0;
    std::vector<int32_t> m_revList;

    void AddRevIndex(int32_t index) { m_revList.push_back(index); }
};

} // namespace zudbmaker
