#pragma once
// Developer tool: spawns its minions for _ally next to that side's leader,
// entry i i seconds of game time after the object starts (the first at
// once), each at rank 3 with a random local id that is not checked against
// the owned minions. Present only in developer runs and tests.
#include <vector>

#include "battle/debug/TestMinion2.h"
#include "data/Defs.h"
#include "engine/Component.h"

class TestSpawn : public engine::Component {
public:
    static constexpr int SPAWN_RANK = 3;

    Defs::ZUALLY_TYPE _ally = Defs::ZUALLY_TYPE::ALLIANCE;
    std::vector<TestMinion2> _testMinions;

    // The "Spawn" timer's target: spawns entry ii.
    void Spawn(int ii);

    const engine::MethodTable* method_table() const override;

protected:
    void start() override;
};
