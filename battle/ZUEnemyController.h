#pragma once
// ZUEnemyController: the enemy roster of one battle. A set-up fills it for
// the stage, the dungeon row or the PVP opponent: one record per enemy
// minion, a pooled minion preloaded for each, and one "RecallMinion" timer
// per record that sends it onto the enemy side after a staggered, partly
// random delay. In dungeons it also spawns the boss (the enemy leader); for
// PVP it keeps the opponent's relic effect sums, which raise the opponent's
// minions.
//
// Enemy ids come from the controller's counter and never equal an id of the
// player's items. Records are pooled: the roster, and the boss's record,
// go back to the spare stack at the next reset.
#include <cstdint>
#include <optional>
#include <vector>

#include "collection/ZURelicEffectSums.h"
#include "data/Defs.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "state/ZUMinionData.h"

class ZUBaseActor;
class ZUGameController;

class ZUEnemyController : public engine::Component {
public:
    static constexpr int RECORD_BATCH = 10;
    static constexpr int BASE_DELAY_STAGE = 2;
    static constexpr int BASE_DELAY_DUNGEON = 1;
    static constexpr int BASE_DELAY_PVP = 2;
    static constexpr float MIN_RECALL_DELAY = 0.1f;
    static constexpr int RANK_PVP_REPLACEMENT = 5;

    void Init(ZUGameController* gc);

    void ResetForFloor();
    void ResetForDungeon(int num, int subNum, int difficulty);
    void ResetForPVP();
    // Nothing unless the battle is preparing and the id is in the roster.
    void ReserveRecallMinion(uint32_t minionId, int interval);
    void RecallMinion(uint32_t minionId);
    // The dungeon boss, spawned as the enemy leader; null when it cannot be.
    ZUBaseActor* RecallBoss(int num, int subNum, int difficulty);

    // The opponent's relic sums (percent) for a minion of that species and
    // attack range.
    int GetEffectHP(Defs::SPECIES species, bool isRanger) const;
    int GetEffectAtk(Defs::SPECIES species, bool isRanger) const;
    int GetEffectDef(Defs::SPECIES species, bool isRanger) const;
    void CalcAllEnemyEffects();

    // The record pool.
    void LoadMinionData(int count);
    ZUMinionData ReuseMinionData();
    void TrashMinionData(const ZUMinionData& md);
    void ClearMinionDataDict();

    // Reading.
    const std::vector<ZUMinionData>& GetRoster() const { return _itemDict; }
    const std::vector<uint32_t>& GetRecallOrder() const { return _shuffleIdList; }
    const ZUMinionData* FindRecord(uint32_t id) const;
    size_t GetSpareCount() const { return _poolMinionData.size(); }
    int GetEffectSum(Defs::RELIC_EFFECT effect) const;

    const engine::MethodTable* method_table() const override;

private:
    ZUGameController* GC() const;
    uint32_t NewEnemyId();
    void AddRecord(int kind, int reinforce, int level);
    void BuildFromList(const std::vector<std::pair<int, int>>& entries, int reinforce, int level);
    void Shuffle();
    void ReserveAll(int base);
    void CallRecall(int64_t id) { RecallMinion(static_cast<uint32_t>(id)); }

    engine::Ref<ZUGameController> m_gc;
    // The roster in insertion order (ids are unique).
    std::vector<ZUMinionData> _itemDict;
    std::vector<uint32_t> _shuffleIdList;
    std::vector<ZUMinionData> _poolMinionData;
    // PVP only: each roster id's place in the opponent's list, by roster order.
    std::vector<int> _idToNum;
    ZURelicEffectSums m_currEffectValueList;
    // The dungeon boss's record, returned with the roster at the next reset.
    std::optional<ZUMinionData> m_bossRecord;
};
