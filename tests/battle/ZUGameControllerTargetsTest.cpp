// The battle controller's targeting queries, attacks, spawning, death and
// reuse, and the kill reward, with stand-in minions on a built battle.
#include <gtest/gtest.h>

#include <limits>

#include "data/ZUDataManager.h"
#include "tests/battle/GameControllerFixture.h"

namespace battle_test {
namespace {

using Side = Defs::ZUALLY_TYPE;

class Targets : public GameControllerFixture {
protected:
    void SetUp() override
    {
        Start({.stage = 3});
        hero = GC().GetHero();
        enemyHero = GC().GetEnemyHero();
        // The leaders far from the action.
        static_cast<ZUPortal*>(hero)->SetGroundPos({-5000, 0});
        static_cast<ZUPortal*>(enemyHero)->SetGroundPos({5000, 0});
    }
    TestMinion* Own(Vector2 at) { return Minion(Side::ALLIANCE, at, 0, ++id); }
    TestMinion* Foe(Vector2 at) { return Minion(Side::ENEMY, at, 0, ++id); }

    ZUBaseActor* hero = nullptr;
    ZUBaseActor* enemyHero = nullptr;
    uint32_t id = 1000;
};

TEST_F(Targets, SidesAndLeaders)
{
    TestMinion* a = Own({0, 0});
    TestMinion* b = Own({10, 0});
    TestMinion* e = Foe({20, 0});
    EXPECT_FALSE(GC().IsEnemy(a, b));
    EXPECT_TRUE(GC().IsEnemy(a, e));
    EXPECT_FALSE(GC().IsEnemy(a, nullptr));
    a->SetAllyIndex(Side::NEUTRAL);
    EXPECT_TRUE(GC().IsEnemy(a, b));
    EXPECT_TRUE(GC().IsEnemy(a, e));
    EXPECT_TRUE(GC().IsHero(hero));
    EXPECT_TRUE(GC().IsHero(enemyHero));
    EXPECT_FALSE(GC().IsHero(e));
}

TEST_F(Targets, ClosestWeakestAndFirstInReach)
{
    TestMinion* me = Own({0, 0});
    me->SetReach(100);
    TestMinion* far = Foe({90, 0});
    TestMinion* nearA = Foe({50, 0});
    TestMinion* nearB = Foe({0, 50}); // as close as nearA, later in the list
    Foe({150, 0});                    // out of reach
    ZUBaseActor* t = nullptr;

    ASSERT_TRUE(GC().DetectClosestEnemy(me, t));
    EXPECT_EQ(t, nearA) << "ties go to the earlier";
    std::vector<ZUBaseActor*> excl{nearA};
    ASSERT_TRUE(GC().DetectClosestEnemy(me, t, &excl));
    EXPECT_EQ(t, nearB);
    ASSERT_TRUE(GC().DetectEnemyMinion(me, t));
    EXPECT_EQ(t, far) << "the first in list order within reach";
    ASSERT_TRUE(GC().Get_Best_Enemy(me, t));
    EXPECT_EQ(t, nearA);

    nearB->SetHp(40);
    far->SetHp(40);
    ASSERT_TRUE(GC().DetectWeekestEnemy(me, t));
    EXPECT_EQ(t, far) << "lowest hit points; the earlier on a tie";

    nearA->SetCloaking(true);
    ASSERT_TRUE(GC().DetectClosestEnemy(me, t));
    EXPECT_EQ(t, nearB) << "a cloaked enemy is not seen";
    nearA->SetTower(true);
    nearA->SetCloaking(false);
    ASSERT_TRUE(GC().DetectClosestEnemy(me, t));
    EXPECT_EQ(t, nearB) << "towers are not minion targets";
    ASSERT_TRUE(GC().DetectClosestFacility(me, t));
    EXPECT_EQ(t, nearA);
    ASSERT_TRUE(GC().DetectFacility(me, t));
    EXPECT_EQ(t, nearA);
}

TEST_F(Targets, TheLeaderIsTheFallbackOnlyWithinReach)
{
    TestMinion* me = Own({4900, 0});
    me->SetReach(50);
    ZUBaseActor* t = nullptr;
    EXPECT_FALSE(GC().DetectEnemyMinion(me, t));
    EXPECT_EQ(t, nullptr);
    me->SetReach(150);
    ASSERT_TRUE(GC().DetectEnemyMinion(me, t));
    EXPECT_EQ(t, enemyHero);
    ASSERT_TRUE(GC().DetectFacility(me, t));
    EXPECT_EQ(t, enemyHero);

    TestMinion* foe = Foe({-4900, 0});
    foe->SetReach(150);
    ASSERT_TRUE(GC().DetectEnemyMinion(foe, t));
    EXPECT_EQ(t, hero);
    static_cast<ZUPortal*>(hero)->SetCloaking(true);
    EXPECT_FALSE(GC().DetectEnemyMinion(foe, t)) << "an unseen own leader is not replaced by the other";
}

TEST_F(Targets, ProvokersWithin350)
{
    TestMinion* me = Own({0, 0});
    TestMinion* at350 = Foe({350, 0});
    at350->provoke = true;
    EXPECT_EQ(GC().DetectProvokeEnemyMinion(me), nullptr);
    TestMinion* at349 = Foe({349, 0});
    at349->provoke = true;
    EXPECT_EQ(GC().DetectProvokeEnemyMinion(me), at349);
}

TEST_F(Targets, StrongestIsTheLaterOnEqualRankAndNeverABoss)
{
    TestMinion* me = Own({0, 0});
    TestMinion* r2a = Foe({3000, 0});
    TestMinion* r2b = Foe({-3000, 0});
    TestMinion* boss = Foe({0, 3000});
    r2a->rank = 2;
    r2b->rank = 2;
    boss->rank = 5;
    boss->dungeonBoss = true;
    ZUBaseActor* t = nullptr;
    ASSERT_TRUE(GC().DetectStrongestEnemy_Global(me, t));
    EXPECT_EQ(t, r2b);
    EXPECT_FALSE(GC().DetectStrongestEnemy_Global(nullptr, t));
}

TEST_F(Targets, AlliesClosestDamagedAndRandom)
{
    TestMinion* me = Own({0, 0});
    me->SetReach(100);
    TestMinion* a = Own({30, 0});
    TestMinion* b = Own({60, 0});
    Foe({5, 0});
    ZUBaseActor* t = nullptr;
    ASSERT_TRUE(GC().DetectClosestAlliance(me, t));
    EXPECT_EQ(t, a);
    ASSERT_TRUE(GC().DetectClosestAlliance(me, t, a));
    EXPECT_EQ(t, b);
    EXPECT_FALSE(GC().DetectDamagedAlliance(me, t)) << "nobody is hurt";
    a->SetHp(90);
    b->SetHp(50);
    ASSERT_TRUE(GC().DetectDamagedAlliance(me, t));
    EXPECT_EQ(t, b);

    // The random start is the first minion here: the caller qualifies.
    engine::rng().queue_int(0);
    ASSERT_TRUE(GC().DetectRandomAlliance(me, true, t));
    EXPECT_EQ(t, me);
    engine::rng().queue_int(1);
    ASSERT_TRUE(GC().DetectRandomEnemy(me, true, t)) << "wraps around to the enemy";
    EXPECT_EQ(t->GetAllyIndex(), Side::ENEMY);
}

TEST_F(Targets, RandomQueriesOnAnEmptyListFindNothing)
{
    ZUBaseActor* t = nullptr;
    EXPECT_FALSE(GC().DetectRandomEnemy(hero, false, t));
    EXPECT_FALSE(GC().DetectRandomAlliance(hero, false, t));
}

TEST_F(Targets, AreaDamageSparesTheLeadersWhenAsked)
{
    TestMinion* me = Own({0, 0});
    TestMinion* inside = Foe({80, 0});
    TestMinion* touching = Foe({125, 0}); // 100 + its radius 25: touching only
    static_cast<ZUPortal*>(enemyHero)->SetGroundPos({60, 0});
    GC().Attack_Broad_object(me, 10, 0, false, {0, 0}, 100, true, true);
    EXPECT_EQ(inside->Get_CurrentHp().GetDouble(), 90.0);
    EXPECT_EQ(touching->Get_CurrentHp().GetDouble(), 100.0);
    EXPECT_EQ(enemyHero->Get_CurrentHp().GetDouble(), enemyHero->Get_Hp().GetDouble());
    EXPECT_EQ(inside->Get_UnderAttacker(), nullptr) << "area damage names no attacker";
    GC().Attack_Broad_object(me, 10, 0, false, {0, 0}, 100, true, false);
    EXPECT_LT(enemyHero->Get_CurrentHp().GetDouble(), enemyHero->Get_Hp().GetDouble());
    EXPECT_EQ(me->Get_CurrentHp().GetDouble(), 100.0) << "only enemies";

    me->attackCircle = 90;
    GC().Attack_Broad(me, 5, 0, false, true);
    EXPECT_EQ(inside->Get_CurrentHp().GetDouble(), 75.0);
    EXPECT_EQ(inside->Get_UnderAttacker(), me);
    GC().Attack_Direct(me, nullptr, 5, 0, false); // nothing to hit
    GC().Attack_Direct(me, touching, 5, 0, true);
    EXPECT_EQ(touching->Get_CurrentHp().GetDouble(), 95.0);
}

TEST_F(Targets, SpawnPlacesNextToTheLeaderTowardTheEnemy)
{
    // r, m, then the sign: above 0 sends the minion down.
    engine::rng().queue_float(60.0f);
    engine::rng().queue_float(70.0f);
    engine::rng().queue_float(0.5f);
    auto* foe = static_cast<TestMinion*>(
        GC().SpawnMinion(Side::ENEMY, ZUMinionData(7, 0, 2, 0, 0, false), true, 3, nullptr, true));
    ASSERT_NE(foe, nullptr);
    EXPECT_EQ(foe->GetPos(), enemyHero->GetPos() + Vector2(-60, -70));
    EXPECT_EQ(foe->offsetPath, Vector2(-60, -70));
    EXPECT_TRUE(foe->headLeft);
    EXPECT_TRUE(foe->noEffectRelic);
    EXPECT_EQ(foe->pvpSlot, 3);
    EXPECT_EQ(foe->GetID(), 7u);
    EXPECT_EQ(foe->spawnCount, 1);

    engine::rng().queue_float(50.0f);
    engine::rng().queue_float(80.0f);
    engine::rng().queue_float(-0.25f);
    auto* own = static_cast<TestMinion*>(
        GC().SpawnMinion(Side::ALLIANCE, ZUMinionData(8, 0, 2, 0, 0, false), false, 0, foe, false));
    EXPECT_EQ(own->GetPos(), foe->GetPos() + Vector2(50, 80)) << "next to the spawner";
    EXPECT_FALSE(own->headLeft);
    EXPECT_EQ(own->pvpSlot, -1);

    EXPECT_EQ(GC().UseServant(ZUDataManager::Instance().GetMinionMaxIndex() + 1, false), nullptr);
    EXPECT_EQ(GC().Get_AllAliveMinions().size(), 2u);
    EXPECT_EQ(GC().Get_AllAliveActors().size(), 4u);
}

TEST_F(Targets, AFallenMinionReturnsToItsPoolAfterASecondAndIsReused)
{
    TestMinion* a = Own({0, 0});
    Kill(a);
    Frames(2);
    EXPECT_FALSE(a->IsAlive());
    EXPECT_TRUE(GC().Get_AllAliveMinions().empty());
    EXPECT_EQ(GC().GetPooledServantCount(0), 0u);
    EXPECT_EQ(n.deck->log.Count("ReserveRecallMinion " + std::to_string(a->GetID()) + " 18"), 1u)
        << "an own minion is sent again";
    Seconds(1.1);
    EXPECT_EQ(GC().GetPooledServantCount(0), 1u);
    EXPECT_FALSE(a->game_object().active_self());
    TestMinion* again = Own({0, 0});
    EXPECT_EQ(again, a);
    EXPECT_EQ(a->initCount, 1) << "a reused minion keeps its one-time set-up";

    TestMinion* foe = Foe({0, 0});
    const size_t reserves = n.deck->log.Calls().size();
    Kill(foe);
    Frames(2);
    EXPECT_EQ(n.deck->log.Calls().size(), reserves) << "enemies are not recalled by the deck";
}

TEST_F(Targets, NoRecallInPvp)
{
    GC().PrepareForPVP();
    Frames(2);
    TestMinion* a = Minion(Side::ALLIANCE, {0, 0}, 0, 77);
    Kill(a);
    Frames(2);
    EXPECT_EQ(n.deck->log.Count("ReserveRecallMinion 77 18"), 0u);
}

struct RewardCase {
    int incomeFront;
    int incomeJisu;
    double gold;
};

class KillReward : public Targets, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(KillReward, FivePercentOfTheQuestIncomeAndAtLeastTen)
{
    n.quest->rewardsPer1Sec = ZUDouble(GetParam().incomeFront, GetParam().incomeJisu);
    const double before = User().GetToken(TOKEN::GOLD).GetDouble();
    TestMinion* foe = Foe({0, 0});
    foe->SetIndex(1);
    Kill(foe);
    Frames(2);
    EXPECT_DOUBLE_EQ(User().GetToken(TOKEN::GOLD).GetDouble() - before, GetParam().gold);
    EXPECT_EQ(n.dailyQuest->log.Count("NotifyKillMinion 1"), 1u);

    // An own minion's death pays nothing.
    TestMinion* own = Own({0, 0});
    const double after = User().GetToken(TOKEN::GOLD).GetDouble();
    Kill(own);
    Frames(2);
    EXPECT_EQ(User().GetToken(TOKEN::GOLD).GetDouble(), after);
}

INSTANTIATE_TEST_SUITE_P(Table, KillReward,
                         ::testing::Values(RewardCase{100, 0, 10.0}, RewardCase{200, 0, 10.0},
                                           RewardCase{1, 2, 50000.0}, RewardCase{400, 0, 20.0}));

TEST_F(Targets, TheEnemyLeaderPaysButIsNoDailyQuestKill)
{
    const double before = User().GetToken(TOKEN::GOLD).GetDouble();
    Kill(enemyHero);
    Frames(2);
    EXPECT_EQ(User().GetToken(TOKEN::GOLD).GetDouble() - before, 10.0);
    EXPECT_EQ(n.dailyQuest->log.Calls().size(), 1u) << "only its Init";
}

TEST_F(Targets, CameraAndTeleportPositionsFollowThePathPoints)
{
    TestMinion* a = Own({0, 0});
    TestMinion* b = Own({0, 0});
    TestMinion* e1 = Foe({0, 0});
    TestMinion* e2 = Foe({0, 0});
    a->lastPoint = 2;
    b->lastPoint = 99; // clamped to the last point
    const int count = GC().GetPathController()->GetCountPoints();
    EXPECT_EQ(GC().GetCameraPos(), GC().GetPathController()->GetPos_AtPoint(count - 1));
    e1->lastPoint = 7 % count;
    e2->lastPoint = 1;
    Vector2 pos;
    int point = 0;
    ASSERT_TRUE(GC().GetLastPos_EnemyMinion(a, pos, point));
    EXPECT_EQ(point, 1);
    EXPECT_EQ(pos, e2->GetPos());
    Kill(e1);
    Kill(e2);
    Frames(2);
    EXPECT_FALSE(GC().GetLastPos_EnemyMinion(a, pos, point));
    EXPECT_EQ(pos, Vector2());
    EXPECT_EQ(point, std::numeric_limits<int>::max());
}

} // namespace
} // namespace battle_test
