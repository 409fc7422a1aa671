// Real minions from "minions/minion_{index}" in the battle controller: they
// get the controller as their host, walk its path, fight each other and the
// leaders, and go back to the controller's pool when they fall.
#include <gtest/gtest.h>

#include "battle/ZUEnemyController.h"
#include "battle/ZUMinion.h"
#include "battle/ZUMinionTemplates.h"
#include "tests/battle/GameControllerFixture.h"

namespace battle_test {
namespace {

class MinionBattleTest : public GameControllerFixture {
protected:
    // A plain melee kind (the fixture's stand-ins take kinds 0 and 1).
    static constexpr int KIND = 6;

    void SetUp() override
    {
        Start();
        ZUMinionTemplates::RegisterTemplates(h->app().resources());
        // Only the minions a test sends fight: the stage's own enemies stay home.
        GC().GetEnemyController()->ClearMinionDataDict();
    }
    ZUMinion* Spawn(Defs::ZUALLY_TYPE side, int index, uint32_t id, bool noRelic = false, int level = 2)
    {
        IMinion* m =
            GC().SpawnMinion(side, ZUMinionData(id, index, 0, level, 0, false), false, 0, nullptr, noRelic);
        return dynamic_cast<ZUMinion*>(m ? &m->Actor() : nullptr);
    }
    size_t Count(ZUBattleLog::Kind kind, Defs::ZUALLY_TYPE side) const
    {
        size_t n = 0;
        for (const auto& r : const_cast<MinionBattleTest*>(this)->GC().BattleLog().Records())
            if (r.kind == kind && r.side == static_cast<int32_t>(side))
                ++n;
        return n;
    }
};

TEST_F(MinionBattleTest, ASpawnedMinionIsARealMinionHostedByTheController)
{
    ZUMinion* own = Spawn(Defs::ZUALLY_TYPE::ALLIANCE, KIND, 501);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->GetMinionHost(), static_cast<IMinionHost*>(&GC()));
    EXPECT_EQ(ZUGameController::AsMinion(own), static_cast<IMinion*>(own));
    EXPECT_FALSE(own->IsLeft());
    ZUMinion* enemy = Spawn(Defs::ZUALLY_TYPE::ENEMY, KIND, 502);
    ASSERT_NE(enemy, nullptr);
    EXPECT_TRUE(enemy->IsLeft());
    EXPECT_TRUE(GC().IsEnemy(own, enemy));
    EXPECT_EQ(GC().Get_AllAliveMinions().size(), 2u);

    // The attack circle the weapons ask for is the minion's own, mirrored
    // with its facing; a portal has none.
    Vector2 pos;
    float radius = 0.0f;
    ASSERT_TRUE(GC().GetAttackCircle(enemy, pos, radius));
    EXPECT_FLOAT_EQ(radius, enemy->GetRadiusAttack());
    EXPECT_FLOAT_EQ(pos.x, enemy->GetPos().x - 32.0f);
    EXPECT_FALSE(GC().GetAttackCircle(GC().GetEnemyHero(), pos, radius));
}

TEST_F(MinionBattleTest, TwoSidesMeetFightAndTheFallenGoesBackToThePool)
{
    // The own one is five levels stronger, so it is the enemy that falls.
    ZUMinion* own = Spawn(Defs::ZUALLY_TYPE::ALLIANCE, KIND, 501, false, 7);
    ZUMinion* enemy = Spawn(Defs::ZUALLY_TYPE::ENEMY, KIND, 502);
    ASSERT_TRUE(own && enemy);
    const float startX = own->GetPos().x;
    const size_t pooled = GC().GetPooledServantCount(KIND);
    ASSERT_TRUE(h->run_until([&] { return !own->IsAlive() || !enemy->IsAlive(); }, 120 * FPS))
        << GC().BattleLog().ToText();
    EXPECT_GT(own->GetPos().x, startX) << "the own minion walked toward the enemy side";
    EXPECT_GE(Count(ZUBattleLog::Kind::DAMAGE, Defs::ZUALLY_TYPE::ALLIANCE), 1u) << "both sides were hit";
    EXPECT_GE(Count(ZUBattleLog::Kind::DAMAGE, Defs::ZUALLY_TYPE::ENEMY), 1u);
    EXPECT_EQ(GC().BattleLog().Count(ZUBattleLog::Kind::DEATH), 1u);
    EXPECT_TRUE(own->IsAlive());
    EXPECT_EQ(GC().Get_AllAliveMinions(), std::vector<ZUBaseActor*>{own});
    Seconds(ZUGameController::TRASH_SERVANT_DELAY + 0.1);
    EXPECT_EQ(GC().GetPooledServantCount(KIND), pooled + 1);
}

TEST_F(MinionBattleTest, AnOwnMinionAloneReachesAndHitsTheEnemyLeader)
{
    ZUMinion* own = Spawn(Defs::ZUALLY_TYPE::ALLIANCE, KIND, 501);
    ASSERT_NE(own, nullptr);
    ZUBaseActor* leader = GC().GetEnemyHero();
    const double full = leader->Get_CurrentHp().GetDouble();
    ASSERT_TRUE(h->run_until([&] { return leader->Get_CurrentHp().GetDouble() < full; }, 120 * FPS))
        << "at " << own->GetPos().x << "," << own->GetPos().y;
    EXPECT_EQ(leader->Get_UnderAttacker(), own);
}

TEST_F(MinionBattleTest, ASummonsNoRelicFlagDoesNotStayWithThePooledObject)
{
    ZUMinion* summon = Spawn(Defs::ZUALLY_TYPE::ALLIANCE, KIND, 501, true);
    ASSERT_NE(summon, nullptr);
    EXPECT_TRUE(summon->IsNoEffectRelic());
    summon->MakeDie(true);
    Seconds(ZUGameController::TRASH_SERVANT_DELAY + 0.1);
    ZUMinion* again = Spawn(Defs::ZUALLY_TYPE::ALLIANCE, KIND, 502, false);
    ASSERT_EQ(again, summon) << "the pooled object is reused";
    EXPECT_FALSE(again->IsNoEffectRelic());
}

} // namespace
} // namespace battle_test
