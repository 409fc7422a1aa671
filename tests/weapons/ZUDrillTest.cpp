// The drill: it damages up to three distinct enemies whose bodies its
// flight crosses (never a friend, never one twice), then goes back; a shot
// that crosses nobody returns at its reach; each shot starts a new record.
#include "WeaponFixture.h"

#include "weapons/ZUDrill.h"

using Defs::ZUALLY_TYPE;

namespace {

constexpr int DRILL_INDEX = 99;

class DrillTest : public WeaponTest {
protected:
    DrillTest()
    {
        h.build([this] {
            shooter = &Minion("shooter", ZUALLY_TYPE::ALLIANCE, {0, 0});
            auto& go = engine::create_object("drill", host->root.get());
            drill = &go.add_component<ZUDrill>();
            drill->SetHost(host);
            drill->InitInfo(DRILL_INDEX, owner);
            go.set_active(false);
        });
        h.step();
    }
    void Fire(ZUBaseActor* to)
    {
        h.build([&] {
            drill->game_object().set_active(true);
            drill->SetAtk(100, 0, 0.0f);
            drill->ResetInfo(to, shooter, shooter->GetPos());
        });
    }
    static bool Hurt(const PlainActor& a) { return a.Hp() < 100000.0; }

    TestMinion* shooter = nullptr;
    ZUDrill* drill = nullptr;
};

TEST_F(DrillTest, ItDrillsThreeDistinctEnemiesOnItsLineThenReturns)
{
    // Far off to the side of the line: out of the way.
    TestMinion& aside = Minion("aside", ZUALLY_TYPE::ENEMY, {150, 300});
    TestMinion& friendly = Minion("friend", ZUALLY_TYPE::ALLIANCE, {600, 0});
    TestMinion& a = Minion("a", ZUALLY_TYPE::ENEMY, {900, 10});
    TestMinion& b = Minion("b", ZUALLY_TYPE::ENEMY, {1500, -10});
    TestMinion& c = Minion("c", ZUALLY_TYPE::ENEMY, {2500, 0});
    TestMinion& d = Minion("d", ZUALLY_TYPE::ENEMY, {4000, 0});
    TestMinion& target = Minion("target", ZUALLY_TYPE::ENEMY, {200, 300});
    // Aimed below the target so the line passes through a, b, c, d.
    target.SetCore({0, -300}, 1.0f);
    Fire(&target);
    EXPECT_EQ(drill->GetOffsetV(), (Vector2{20000, 0}));
    for (int i = 0; i < 30 && drill->game_object().active_self(); ++i)
        h.step(1.0f / 60.0f);
    EXPECT_FALSE(drill->game_object().active_self());
    EXPECT_EQ(owner->returns, 1);
    EXPECT_EQ(drill->GetDrillNum(), 3);
    EXPECT_TRUE(Hurt(a));
    EXPECT_TRUE(Hurt(b));
    EXPECT_TRUE(Hurt(c));
    EXPECT_FALSE(Hurt(d)); // the fourth on the line
    EXPECT_DOUBLE_EQ(a.Hp(), b.Hp()); // each once, all alike
    EXPECT_FALSE(Hurt(friendly));
    EXPECT_FALSE(Hurt(aside));
    EXPECT_FALSE(Hurt(target));

    // A new shot starts with an empty record: a is drilled again.
    const double aHp = a.Hp();
    Fire(&target);
    EXPECT_EQ(drill->GetDrillNum(), 0);
    for (int i = 0; i < 30 && drill->game_object().active_self(); ++i)
        h.step(1.0f / 60.0f);
    EXPECT_LT(a.Hp(), aHp);
    EXPECT_EQ(owner->returns, 2);
}

TEST_F(DrillTest, AShotThatCrossesNobodyReturnsAtItsReach)
{
    TestMinion& target = Minion("target", ZUALLY_TYPE::ENEMY, {200, 0});
    target.SetAlive(false); // gone: nothing to touch, nobody on the line
    Fire(&target);
    int frames = 0;
    while (drill->game_object().active_self() && frames < 120) {
        h.step(1.0f / 60.0f);
        ++frames;
    }
    // 10000 units at 20000 a second: about half a second.
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 33);
    EXPECT_EQ(owner->returns, 1);
    EXPECT_EQ(drill->GetDrillNum(), 0);
}

TEST_F(DrillTest, DrillEnemyDamagesEachOnceAndReturnsAfterTheThird)
{
    TestMinion& a = Minion("a", ZUALLY_TYPE::ENEMY, {0, 500});
    TestMinion& b = Minion("b", ZUALLY_TYPE::ENEMY, {0, 600});
    TestMinion& c = Minion("c", ZUALLY_TYPE::ENEMY, {0, 700});
    Fire(&a);
    drill->DrillEnemy(&a);
    const double once = a.Hp();
    drill->DrillEnemy(&a);
    EXPECT_DOUBLE_EQ(a.Hp(), once);
    EXPECT_TRUE(drill->IsAlreadDrilled(&a));
    drill->DrillEnemy(&b);
    EXPECT_EQ(owner->returns, 0);
    drill->DrillEnemy(&c);
    EXPECT_EQ(owner->returns, 1);
    EXPECT_TRUE(Hurt(b));
    EXPECT_TRUE(Hurt(c));
}

} // namespace
