// What the magic asks of the real battle: casts only while fighting, the
// leaders as casters, spawns for a side, the path's points and the alive
// lists.
#include "tests/battle/GameControllerFixture.h"

#include <algorithm>

#include "data/ZUDataManager.h"
#include "state/ZUDegreeController.h"
#include "weapons/ZUMagicController.h"
#include "weapons/ZUMagicTemplates.h"

namespace battle_test {
namespace {

class GameControllerMagic : public GameControllerFixture {
protected:
    ZUMagicController* magic = nullptr;
    int spawnIndex = 0;
    int spawnCount = 0;

    void StartWithMagic()
    {
        Start({.stage = 3});
        int p2 = 0;
        ASSERT_TRUE(ZUDataManager::Instance().GetParamFromLev(0, 0, spawnIndex, spawnCount, p2));
        TestMinion::RegisterTemplate(h->app().resources(), spawnIndex);
        ZUMagicTemplates::Register(h->app().resources());
        engine::GameObject& go = engine::create_object("MagicController", &GC().game_object());
        go.add_component<ZUDegreeController>();
        magic = &go.add_component<ZUMagicController>();
        magic->Init();
        Frames(1);
        ASSERT_TRUE(GC().IsFighting());
    }
    int Count(Defs::ZUALLY_TYPE side)
    {
        const auto alive = GC().Get_AllAliveMinions();
        return static_cast<int>(
            std::count_if(alive.begin(), alive.end(), [side](ZUBaseActor* a) { return a->GetAllyIndex() == side; }));
    }
};

TEST_F(GameControllerMagic, ASpawnCastAddsMinionsForThePlayerOnlyWhileFighting)
{
    StartWithMagic();
    ASSERT_GT(spawnCount, 0);
    EXPECT_EQ(GC().GetLeader(false), GC().GetHero());
    EXPECT_EQ(GC().GetLeader(true), GC().GetEnemyHero());
    const int before = Count(Defs::ZUALLY_TYPE::ALLIANCE);
    ASSERT_TRUE(magic->ClickMagicButton(0));
    EXPECT_EQ(Count(Defs::ZUALLY_TYPE::ALLIANCE), before + spawnCount);
    EXPECT_EQ(Count(Defs::ZUALLY_TYPE::ENEMY), 0);

    // The battle is lost and rebuilt: in the rebuild frame nothing is cast.
    Kill(GC().GetHero());
    ASSERT_TRUE(h->run_until([this] { return GC().IsResetingForNewIngame(); }, 10 * FPS));
    EXPECT_FALSE(GC().IsMagicCastAllowed());
    EXPECT_FALSE(magic->ClickMagicButton(0));
    EXPECT_EQ(Count(Defs::ZUALLY_TYPE::ALLIANCE), 0);
    ASSERT_TRUE(h->run_until([this] { return GC().IsFighting(); }, 10 * FPS));
    EXPECT_TRUE(GC().IsMagicCastAllowed());
    // The old spell went with the old battle tree; a new one is made.
    EXPECT_TRUE(magic->ClickMagicButton(0));
    EXPECT_EQ(Count(Defs::ZUALLY_TYPE::ALLIANCE), spawnCount);
}

TEST_F(GameControllerMagic, PathPointsAndAliveLists)
{
    StartWithMagic();
    const PathController* path = GC().GetPathController();
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(GC().GetPathPosZero(0), path->GetPosFirstPos(0));
    EXPECT_EQ(GC().GetPathPosLast(2), path->GetPos_AtLastPoint(2));

    TestMinion* m = Minion(Defs::ZUALLY_TYPE::ENEMY, {100.0f, 0.0f});
    ASSERT_NE(m, nullptr);
    GC().TakeOutOfAliveLists(m);
    auto minions = GC().Get_AllAliveMinions();
    auto actors = GC().Get_AllAliveActors();
    EXPECT_EQ(std::find(minions.begin(), minions.end(), m), minions.end());
    EXPECT_EQ(std::find(actors.begin(), actors.end(), m), actors.end());
    GC().PutBackInAliveLists(m);
    minions = GC().Get_AllAliveMinions();
    actors = GC().Get_AllAliveActors();
    EXPECT_NE(std::find(minions.begin(), minions.end(), m), minions.end());
    EXPECT_NE(std::find(actors.begin(), actors.end(), m), actors.end());
    EXPECT_EQ(GC().DetectStrongestEnemyGlobal(GC().GetHero()), m);
    EXPECT_EQ(GC().DetectStrongestEnemyGlobal(GC().GetEnemyHero()), nullptr);
}

} // namespace
} // namespace battle_test
