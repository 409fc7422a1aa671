#pragma once
// ZUSpotSpawn: a spot (see ZUSpotBase) that summons an allied minion of its
// template's data index beside its attacker: raised (it cannot rise again),
// without relic effects, at the level the battle mode gives (the stage; the
// dungeon's proper reinforcement; in PVP one more than the average
// reinforcement of the summoner's deck). One instance of that minion waits
// in the battle's servant pool from the spot's creation. Nothing is summoned
// while a new battle is being built, nor in a battle without its controller.
#include "weapons/ZUSpotBase.h"

class ZUGameController;

class ZUSpotSpawn : public ZUSpotBase {
public:
    static const ZUSpotRule RULE;

    void SetMinionIndex(int index) { minionIndex = index; }
    int GetMinionIndex() const { return minionIndex; }

    void InitInfo(int index, IWeapon* trasher) override;
    void ApplyAttack() override;

    // The level a summoned minion of `side` gets in the controller's battle.
    static int SummonLevel(ZUGameController& gc, Defs::ZUALLY_TYPE side);

protected:
    const ZUSpotRule& Rule() const override { return RULE; }
    bool WillApplyAttack() const override;

private:
    ZUGameController* Controller() const;

    int minionIndex = 0;
};
