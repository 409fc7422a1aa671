/*
 * Starts one timer per list entry on the battle controller; each timer calls Spawn by name with
 * its entry's index.
 */
#include "battle/debug/TestSpawn.h"

#include "battle/ZUGameController.h"
#include "engine/MethodTable.h"
#include "engine/Random.h"

void TestSpawn::start()
{
    ZUGameController* gc = ZUGameController::Instance();
    if (!gc)
        return;
    for (size_t i = 0; i < _testMinions.size(); ++i)
        gc->Start_Timer(engine::Ref<engine::GameObject>(&game_object()), "Spawn", static_cast<float>(i), false,
                        engine::Value(static_cast<int32_t>(i)));
}

void TestSpawn::Spawn(int ii)
{
    ZUGameController* gc = ZUGameController::Instance();
    // The list is public and may have changed since the timer was started, so the index is checked
    // again.
    if (!gc || ii < 0 || ii >= static_cast<int>(_testMinions.size()))
        return;
    const TestMinion2& m = _testMinions[static_cast<size_t>(ii)];
    const auto id = static_cast<uint32_t>(engine::rng().range_int(10, 1000000000));
    gc->SpawnMinion(_ally, ZUMinionData(id, m._index, SPAWN_RANK, m._level, m._reinforce, false), false, 0, nullptr,
                    false);
}

const engine::MethodTable* TestSpawn::method_table() const
{
    // The name must match the string given to Start_Timer. One static table serves all instances.
    static const engine::MethodTable table(Component::method_table(), {{"Spawn", &TestSpawn::Spawn}});
    return &table;
}
