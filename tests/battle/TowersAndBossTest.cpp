// Towers, the barrack and its guards, boss portals and barricades in a
// running battle.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "battle/ZUBarricade.h"
#include "battle/ZUBarricadeSet.h"
#include "battle/ZUMinion.h"
#include "battle/ZUPortalBoss.h"
#include "battle/ZUTower.h"
#include "battle/ZUTowerGuard.h"
#include "engine/anim/Animator.h"
#include "tests/battle/GameControllerFixture.h"

namespace battle_test {
namespace {

class TowersAndBossTest : public GameControllerFixture {
protected:
    template <class T>
    T* PlaceTower(ZUTower::TYPE_TOWER kind, int place = 0)
    {
        return dynamic_cast<T*>(GC().ResetTower(static_cast<int>(kind), place));
    }
    // An own stand-in minion that neither moves nor strikes, with lots of
    // hit points.
    TestMinion* Target(Vector2 at)
    {
        TestMinion* m = Minion(Defs::ZUALLY_TYPE::ALLIANCE, at, 0, nextId++);
        if (m) {
            m->SetMaxHp(1000000);
            m->SetHp(1000000);
        }
        return m;
    }
    uint32_t nextId = 900;
};

TEST_F(TowersAndBossTest, ATowerShootsTheLastEnemyInReachUntilItLeaves)
{
    Start({.stage = 1});
    auto* tower = PlaceTower<ZUTower>(ZUTower::TYPE_TOWER::MAGIC);
    ASSERT_NE(tower, nullptr);
    EXPECT_TRUE(tower->IsTower());
    EXPECT_FALSE(GC().IsHero(tower));
    const Vector2 at = tower->GetPos();
    TestMinion* first = Target({at.x + 100.0f, at.y});
    TestMinion* second = Target({at.x - 100.0f, at.y});
    ASSERT_TRUE(first && second);
    Frames(2);
    EXPECT_EQ(tower->hasDetectedEnemy(), second) << "the later one in the living list";

    ASSERT_TRUE(h->run_until([&] { return second->Get_CurrentHp().GetDouble() < 1000000.0; }, 10 * FPS))
        << "the tower's shot lands";
    EXPECT_DOUBLE_EQ(first->Get_CurrentHp().GetDouble(), 1000000.0);

    // Out of reach: the tower drops them (for whatever else is in reach,
    // the own portal perhaps).
    second->Place({at.x + 5000.0f, at.y});
    first->Place({at.x + 5000.0f, at.y});
    Seconds(3.0);
    EXPECT_NE(tower->GetTarget(), second);
    EXPECT_NE(tower->GetTarget(), first);
    EXPECT_NE(tower->hasDetectedEnemy(), second);
}

TEST_F(TowersAndBossTest, ABarrackKeepsThreeGuardsOnTheirCircleAndReplacesAFallenOne)
{
    Start({.stage = 1});
    auto* barrack = PlaceTower<ZUTowerGuard>(ZUTower::TYPE_TOWER::GUARD_3);
    ASSERT_NE(barrack, nullptr);
    ASSERT_EQ(barrack->GetTotalGuards(), 3);
    EXPECT_EQ(GC().GetPooledServantCount(barrack->GetGuardIndex()), 3u) << "a pooled minion per guard";
    Seconds(3.5);
    EXPECT_TRUE(barrack->GetGuards().empty()) << "the first guard waits 4 s";
    ASSERT_TRUE(h->run_until([&] { return barrack->GetGuards().size() == 3; }, 30 * FPS));

    const Vector2 road = barrack->GetRoadPos();
    auto local = [&](ZUMinion* g) { return g->GetGuardPos() - road; };
    std::vector<ZUMinion*> guards = barrack->GetGuards();
    for (size_t i = 0; i < guards.size(); ++i) {
        SCOPED_TRACE("guard " + std::to_string(i));
        const double a = 2.0 * std::numbers::pi * static_cast<double>(i) / 3.0;
        EXPECT_NEAR(local(guards[i]).x, 90.0 * std::cos(a), 1e-3);
        EXPECT_NEAR(local(guards[i]).y, 90.0 * std::sin(a), 1e-3);
        EXPECT_TRUE(guards[i]->IsGuard());
        EXPECT_EQ(guards[i]->GetTowerGuard(), static_cast<IGuardTower*>(barrack));
        EXPECT_EQ(guards[i]->GetAllyIndex(), Defs::ZUALLY_TYPE::ENEMY);
    }

    // One falls: the others keep their places until the next spawn.
    const Vector2 keep0 = local(guards[0]);
    const Vector2 keep2 = local(guards[2]);
    guards[1]->MakeDie(true);
    Frames(1);
    ASSERT_EQ(barrack->GetGuards().size(), 2u);
    EXPECT_FLOAT_EQ(local(guards[0]).x, keep0.x);
    EXPECT_FLOAT_EQ(local(guards[2]).y, keep2.y);
    ASSERT_TRUE(h->run_until([&] { return barrack->GetGuards().size() == 3; }, 20 * FPS));
    guards = barrack->GetGuards();
    EXPECT_NEAR(local(guards[1]).x, 90.0 * std::cos(2.0 * std::numbers::pi / 3.0), 1e-3)
        << "the formation is recomputed in list order";

    // Guards engage only what comes within 700 of the barrack.
    TestMinion* near = Target({barrack->GetPos().x + 699.0f, barrack->GetPos().y});
    TestMinion* far = Target({barrack->GetPos().x + 701.0f, barrack->GetPos().y});
    EXPECT_TRUE(barrack->IsReachLimitedOn(near));
    EXPECT_FALSE(barrack->IsReachLimitedOn(far));
}

TEST_F(TowersAndBossTest, AnUnknownTowerKindBuildsTheOneGuardBarrackAndAMissingPlaceNothing)
{
    Start({.stage = 1});
    auto* barrack = dynamic_cast<ZUTowerGuard*>(GC().ResetTower(7, 1));
    ASSERT_NE(barrack, nullptr);
    EXPECT_EQ(barrack->GetTotalGuards(), 1);
    EXPECT_FLOAT_EQ(barrack->GetPos().x, GC().GetTowerPositions()[1].x);
    const size_t actors = GC().Get_AllAliveActors().size();
    EXPECT_EQ(GC().ResetTower(0, static_cast<int>(GC().GetTowerPositions().size())), nullptr);
    EXPECT_EQ(GC().ResetTower(0, -1), nullptr);
    EXPECT_EQ(GC().Get_AllAliveActors().size(), actors);
}

TEST_F(TowersAndBossTest, BossesShrugOffOneKindOfDamageAndAttackByTheOther)
{
    struct Case {
        int stage;
        bool immuneMagic;
        bool immunePhysic;
    };
    for (const Case c : {Case{50, true, false}, Case{100, false, true}}) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        h.reset();
        Start({.stage = c.stage});
        auto* boss = dynamic_cast<ZUPortalBoss*>(GC().GetEnemyHero());
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(boss->IsImmunMagicAtk(), c.immuneMagic);
        EXPECT_EQ(boss->IsImmunPhysicAtk(), c.immunePhysic);
        EXPECT_TRUE(boss->IsTower()) << "hit minions do not turn to it";

        TestMinion* attacker = Target({boss->GetPos().x - 2000.0f, boss->GetPos().y});
        const double full = boss->Get_CurrentHp().GetDouble();
        boss->ApplyDamage(attacker, 100, 0, c.immuneMagic);
        EXPECT_DOUBLE_EQ(boss->Get_CurrentHp().GetDouble(), full) << "immune";
        EXPECT_EQ(boss->Get_UnderAttacker(), attacker) << "the hit still counts as a hit";
        boss->ApplyDamage(nullptr, 100, 0, !c.immuneMagic);
        EXPECT_DOUBLE_EQ(boss->Get_CurrentHp().GetDouble(), full - 100.0) << "no defence against the other kind";

        EXPECT_EQ(boss->IsMagicAtk(), !c.immuneMagic);
        int f = 0, j = 0, sf = 0, sj = 0;
        boss->Get_CurrentAtkFJ(f, j);
        boss->GetShotAtkFJ(sf, sj);
        const double atk = ZUDouble(f, j).GetDouble();
        const double shot = ZUDouble(sf, sj).GetDouble();
        EXPECT_NEAR(shot, c.immunePhysic ? atk * 0.25 : atk, atk * 0.01 + 1.0);

        // It fires at an enemy in reach.
        TestMinion* target = Target({boss->GetPos().x - 200.0f, boss->GetPos().y});
        ASSERT_TRUE(h->run_until([&] { return target->Get_CurrentHp().GetDouble() < 1000000.0; }, 10 * FPS))
            << "the boss's shot lands";
    }
}

TEST_F(TowersAndBossTest, ABarricadeSetFallsTogetherAndALoneOneAlone)
{
    Start({.stage = 1});
    auto make = [&](ZUBarricadeSet* set, float x) {
        engine::GameObject& obj = engine::create_object("barricade", GC().GetBattleRoot());
        obj.add_component<engine::AudioSource>();
        obj.add_component<engine::Animator>();
        auto& b = obj.add_component<ZUBarricade>();
        b.InitBarricadeInfo(&GC(), set, Defs::ZUALLY_TYPE::ENEMY);
        b.SetGroundPos({x, 300.0f});
        if (set)
            set->AddBarricade(&b);
        return &b;
    };
    auto& set = engine::create_object("set", GC().GetBattleRoot()).add_component<ZUBarricadeSet>();
    ZUBarricade* a = make(&set, 0.0f);
    ZUBarricade* b = make(&set, 50.0f);
    ZUBarricade* c = make(&set, 100.0f);
    set.AddBarricade(b);
    EXPECT_EQ(set.GetCount(), 3u) << "a barricade joins once";
    ZUBarricade* lone = make(nullptr, 200.0f);
    Frames(1);
    EXPECT_DOUBLE_EQ(a->Get_CurrentHp().GetDouble(), 100.0);

    const size_t deathsBefore = GC().BattleLog().Count(ZUBattleLog::Kind::DEATH);
    b->ApplyDamage(nullptr, 100, 0, false);
    Frames(3);
    EXPECT_FALSE(a->IsAlive());
    EXPECT_FALSE(b->IsAlive());
    EXPECT_FALSE(c->IsAlive());
    EXPECT_TRUE(lone->IsAlive());
    EXPECT_EQ(GC().BattleLog().Count(ZUBattleLog::Kind::DEATH), deathsBefore + 3) << "each dies once";
    size_t dieTriggers = 0;
    for (const auto& t : h->triggers())
        if (t.name == "DIE" && !t.reset)
            ++dieTriggers;
    EXPECT_EQ(dieTriggers, 3u);

    lone->ApplyDamage(nullptr, 100, 0, false);
    Frames(2);
    EXPECT_FALSE(lone->IsAlive());
}

} // namespace
} // namespace battle_test
