#pragma once
// What the deck controller needs of the running battle to send its minions
// in: whether queued arrivals may spawn now, the mode, the battle's named
// timers, and spawning. The battle controller serves it; the deck looks it up
// once at its set-up (engine::find_first) and, while there is none, makes no
// schedule at all (IsPreparing reads false).
#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Value.h"
#include "state/ZUMinionData.h"

class IDeckBattle {
public:
    virtual ~IDeckBattle() = default;

    // A battle runs and queued minion arrivals may spawn.
    virtual bool IsPreparing() = 0;
    // The running battle is a dungeon; then GetDungeonIndex names it.
    virtual bool IsDungeon() = 0;
    virtual int32_t GetDungeonIndex() = 0;

    // The battle's named-message timers: after dur seconds of game time calls
    // func on target with arg. Stop cancels target's pending func timers whose
    // argument equals arg. Rebuilding the battle drops them all.
    virtual void Start_Timer(const engine::Ref<engine::GameObject>& target, const std::string& func, float dur,
                             bool isRepeat, const engine::Value& arg) = 0;
    virtual void Stop_Timer(const engine::Ref<engine::GameObject>& target, const std::string& func,
                            const engine::Value& arg) = 0;

    // Preloads one inactive battle object of a minion kind.
    virtual void AddServantToPool(int32_t minionIndex) = 0;
    // Spawns an owned deck minion on the player's side (not a PVP enemy, no
    // spawner, relic effects applied).
    virtual void SpawnMinion(const ZUMinionData& record) = 0;
};
