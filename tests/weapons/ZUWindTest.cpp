// Winds: a wind flies to its target, hits it as it catches it and carries it
// back along the path toward the end its attacker's side advances to; the
// volley fires a wind every 0.2 s at the nearest enemy not aimed at yet and
// returns after (n + 2) x 0.2 s, or at once when it finds an enemy but no
// free wind.
#include "WeaponFixture.h"

#include <cmath>

#include "weapons/ZUWind.h"
#include "weapons/ZUWinds.h"

using Defs::ZUALLY_TYPE;

namespace {

constexpr int WIND = 35, WINDS = 44;
constexpr float DT = 0.05f;

// A minion that a wind can move.
class MovableMinion : public TestMinion {
public:
    void ForcePos(Vector2 pos) override { Place(GetPos(), pos); }
};

class WindTest : public WeaponTest {
protected:
    WindTest()
    {
        h.build([this] {
            auto& pc = engine::create_object("PathC", host->root.get()).add_component<PathController>();
            pc.Init();
            pc.ResetPaths({"0,0,0", "500,0,500", "1000,0,1000"}, {});
            host->path = &pc;
            shooter = &Minion("shooter", ZUALLY_TYPE::ALLIANCE, {0, 0});
            shooter->SetReach(1000.0f);
        });
        h.step();
    }
    MovableMinion& Movable(const std::string& name, ZUALLY_TYPE side, Vector2 pos)
    {
        MovableMinion* m = nullptr;
        h.build([&] {
            m = &Make<MovableMinion>(name, side, pos);
            host->minions.emplace_back(m);
        });
        return *m;
    }
    ZUWeapon* Fire(int index, ZUBaseActor* to, ZUBaseActor* from, float dur, Vector2 start = {0, 0})
    {
        ZUWeapon* w = nullptr;
        h.build([&] { w = owner->Fire(host, index, to, from, start, 100, dur); });
        return w;
    }
    void Run(float seconds)
    {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / DT)); ++i)
            h.step(DT);
    }

    TestMinion* shooter = nullptr;
};

TEST_F(WindTest, TheWindHitsAsItCatchesAndCarriesItsTargetAlongThePath)
{
    MovableMinion& target = Movable("target", ZUALLY_TYPE::ENEMY, {300, 0});
    auto* wind = dynamic_cast<ZUWind*>(Fire(WIND, &target, shooter, 0.5f));
    ASSERT_NE(wind, nullptr);
    ASSERT_FLOAT_EQ(wind->GetSpeed(), 600.0f);
    // 300 at 600 per second: caught after about 0.5 s.
    Run(0.4f);
    EXPECT_FALSE(wind->IsOverlaped());
    EXPECT_DOUBLE_EQ(target.Hp(), 100000.0);
    Run(0.2f);
    ASSERT_TRUE(wind->IsOverlaped());
    EXPECT_DOUBLE_EQ(target.Hp(), 100000.0 - 100.0) << "the catch is the hit";
    EXPECT_EQ(host->directAttacks, 1);

    // Carried toward the path's last point, the wind with it.
    float last = target.GetPos().x;
    for (int i = 0; i < 10; ++i) {
        h.step(DT);
        EXPECT_GT(target.GetPos().x, last);
        EXPECT_EQ(target.GetPos(), wind->GetPos());
        last = target.GetPos().x;
    }
    Run(0.5f);
    EXPECT_EQ(owner->returnsByIndex[WIND], 1);
    // 0.5 s of carrying and 0.4 s of burst, at 600 per second.
    EXPECT_NEAR(target.GetPos().x, 300.0f + 600.0f * 0.9f, 45.0f);
    const Vector2 released = target.GetPos();
    Run(0.5f);
    EXPECT_EQ(target.GetPos(), released);
    EXPECT_EQ(host->directAttacks, 1);
    ExpectPoolsIntact();
}

TEST_F(WindTest, ARangeShotWindBurstsRightAfterTheCatchAndCarriesOnlyDuringTheBurst)
{
    MovableMinion& target = Movable("target", ZUALLY_TYPE::ENEMY, {300, 0});
    auto* wind = dynamic_cast<ZUWind*>(Fire(WIND, &target, shooter, 0.0f));
    ASSERT_NE(wind, nullptr);
    Run(0.6f);
    ASSERT_TRUE(wind->IsOverlaped());
    Run(1.0f);
    EXPECT_EQ(owner->returnsByIndex[WIND], 1);
    // Carried for the 0.4 s of the burst only.
    EXPECT_NEAR(target.GetPos().x, 300.0f + 600.0f * 0.4f, 45.0f);
    ExpectPoolsIntact();
}

TEST_F(WindTest, AnEnemyWindCarriesTowardThePathsFirstPoint)
{
    TestMinion* enemyMage = nullptr;
    h.build([&] { enemyMage = &Minion("enemy mage", ZUALLY_TYPE::ENEMY, {1000, 0}); });
    MovableMinion& target = Movable("target", ZUALLY_TYPE::ALLIANCE, {700, 0});
    auto* wind = dynamic_cast<ZUWind*>(Fire(WIND, &target, enemyMage, 0.5f, {1000, 0}));
    ASSERT_NE(wind, nullptr);
    Run(0.6f);
    ASSERT_TRUE(wind->IsOverlaped());
    const float caught = target.GetPos().x;
    Run(0.3f);
    EXPECT_LT(target.GetPos().x, caught - 100.0f);
}

TEST_F(WindTest, ATargetThatCannotBeMovedStaysWhileTheWindTravelsOn)
{
    PlainActor* portal = nullptr;
    h.build([&] { portal = &Make<PlainActor>("portal", ZUALLY_TYPE::ENEMY, {300, 0}); });
    auto* wind = dynamic_cast<ZUWind*>(Fire(WIND, portal, shooter, 0.5f));
    ASSERT_NE(wind, nullptr);
    Run(0.6f);
    ASSERT_TRUE(wind->IsOverlaped());
    EXPECT_DOUBLE_EQ(portal->Hp(), 100000.0 - 100.0);
    Run(0.3f);
    EXPECT_EQ(portal->GetPos(), (Vector2{300, 0}));
    EXPECT_GT(wind->GetPos().x, 400.0f);
    Run(1.0f);
    EXPECT_EQ(owner->returnsByIndex[WIND], 1);
}

TEST_F(WindTest, TheVolleyAimsEveryFifthOfASecondAndReturnsWhenItRunsOutOfWinds)
{
    std::vector<MovableMinion*> e;
    for (int i = 0; i < 4; ++i)
        e.push_back(&Movable("enemy " + std::to_string(i), ZUALLY_TYPE::ENEMY, {300.0f + 50.0f * i, 0}));
    // Fired at the third; the aims take the nearest enemies not aimed at.
    auto* volley = dynamic_cast<ZUWinds*>(Fire(WINDS, e[2], shooter, 0.5f));
    ASSERT_NE(volley, nullptr);
    ASSERT_EQ(volley->GetNumWinds(), 3);
    EXPECT_EQ(volley->GetFreeWindCount(), 2);
    Run(0.25f);
    EXPECT_EQ(volley->GetFreeWindCount(), 1);
    ASSERT_EQ(volley->GetNextTargets().size(), 2u);
    EXPECT_EQ(volley->GetNextTargets()[1].Get(), e[0]);
    Run(0.2f);
    EXPECT_EQ(volley->GetFreeWindCount(), 0);
    EXPECT_EQ(volley->GetNextTargets()[2].Get(), e[1]);
    EXPECT_EQ(owner->returns, 0);
    // The aim at 0.6 s finds the fourth enemy and no free wind.
    Run(0.2f);
    EXPECT_EQ(owner->returnsByIndex[WINDS], 1);

    Run(3.0f);
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(e[static_cast<size_t>(i)]->Hp(), 100000.0 - 100.0) << i;
    EXPECT_DOUBLE_EQ(e[3]->Hp(), 100000.0) << "no wind was left for it";
    EXPECT_EQ(volley->GetFreeWindCount(), 3);
    EXPECT_EQ(owner->returnsByIndex[WINDS], 1);
    ExpectPoolsIntact();
}

TEST_F(WindTest, AVolleyWithOneEnemyInReachReturnsAfterOneSecond)
{
    MovableMinion& only = Movable("only", ZUALLY_TYPE::ENEMY, {300, 0});
    Movable("out of reach", ZUALLY_TYPE::ENEMY, {1200, 0});
    auto* volley = dynamic_cast<ZUWinds*>(Fire(WINDS, &only, shooter, 0.5f));
    ASSERT_NE(volley, nullptr);
    Run(0.95f);
    EXPECT_EQ(owner->returns, 0);
    EXPECT_EQ(volley->GetNextTargets().size(), 1u);
    Run(0.1f);
    EXPECT_EQ(owner->returnsByIndex[WINDS], 1);
    Run(2.0f);
    EXPECT_EQ(volley->GetFreeWindCount(), 3);
    EXPECT_DOUBLE_EQ(only.Hp(), 100000.0 - 100.0);
    ExpectPoolsIntact();
}

} // namespace
