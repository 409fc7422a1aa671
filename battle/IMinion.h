#pragma once
// What the battle controller needs of a minion (ZUMinion implements it, on
// the same object as its ZUBaseActor): the one-time set-up from its data
// index, the spawn, and the few fields the targeting queries read. The
// controller keeps minions only as ZUBaseActor handles and asks for this
// interface with AsMinion, so anything that is not a minion simply answers
// null.
#include <cstdint>

#include "data/Defs.h"
#include "data/Vector2.h"
#include "state/ZUMinionData.h"

class ZUBaseActor;

class IMinion {
public:
    virtual ~IMinion() = default;

    virtual ZUBaseActor& Actor() = 0;

    // Once per pooled object, after it is made from "minions/minion_{index}".
    virtual void InitMinionInfo(int minionIndex) = 0;
    // The spawn: offset from the path, facing, a new life for the side at
    // posSpawn (isBoss: the dungeon boss), then the spawn state.
    virtual void SetInitOffsetPath(Vector2 offset) = 0;
    virtual void SetNoEffectRelic(bool isNoEffectRelic) = 0;
    virtual void SetHead(bool isLeft) = 0;
    virtual void ResetServantInfo(Defs::ZUALLY_TYPE ally, const ZUMinionData& mbi, Vector2 posSpawn,
                                  bool isBoss) = 0;
    virtual void TransiteSpawn() = 0;
    // Shows the minion in the PVP enemy slot numberPvp.
    virtual void SetIngmaeMenuElement(bool isOn, int numberPvp) = 0;

    // What the queries read. Ranks start at 0.
    virtual int GetRank() const = 0;
    virtual bool IsProvoke() const = 0;
    virtual bool IsDungeonBoss() const = 0;
    virtual bool IsGuard() const = 0;
    // Hit points minus current hit points, never below 0.
    virtual double GetSubHP() const = 0;
    // The farthest path point reached.
    virtual int GetLastPointIndex() const = 0;
};
