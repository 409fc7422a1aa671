// Carpet shields: a physical shield for the attacker's side around the
// moving attacker for the shot's duration, ending at the attacker's death;
// the carpet itself returns after 1 s and starts opaque when reused.
#include "ProjectileFixture.h"

#include <cmath>

#include "engine/anim/SpriteRenderer.h"
#include "weapons/ZUCarpetShield.h"

using Defs::TYPE_EFFECT;
using Defs::ZUALLY_TYPE;

namespace {

constexpr int CARPET = 37;
constexpr float DT = 0.05f;

class CarpetTest : public ProjectileTest {
protected:
    CarpetTest()
    {
        h.build([this] {
            bearer = &Minion("bearer", ZUALLY_TYPE::ALLIANCE, {0, 0});
            close = &Minion("close", ZUALLY_TYPE::ALLIANCE, {150, 0});
            ahead = &Minion("ahead", ZUALLY_TYPE::ALLIANCE, {450, 0});
            enemy = &Minion("enemy", ZUALLY_TYPE::ENEMY, {100, 0});
        });
        h.step();
    }
    ZUWeapon* Spread(ZUBaseActor* to, float dur)
    {
        ZUWeapon* w = nullptr;
        h.build([&] { w = owner->Fire(host, CARPET, to, bearer, bearer->GetPos(), 100, dur); });
        return w;
    }
    void Run(float seconds)
    {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / DT)); ++i)
            h.step(DT);
    }
    bool Shielded(TestMinion* m) { return HasEffect(*m, TYPE_EFFECT::SHIELD_PHYSIC); }

    TestMinion* bearer = nullptr;
    TestMinion* close = nullptr;
    TestMinion* ahead = nullptr;
    TestMinion* enemy = nullptr;
};

TEST_F(CarpetTest, TheShieldFollowsItsBearerAndEndsAtItsDeath)
{
    ZUWeapon* carpet = Spread(close, 4.0f);
    ASSERT_NE(dynamic_cast<ZUCarpetShield*>(carpet), nullptr);
    h.step(DT);
    EXPECT_TRUE(Shielded(bearer));
    EXPECT_TRUE(Shielded(close));
    EXPECT_FALSE(Shielded(ahead));
    EXPECT_FALSE(Shielded(enemy));

    // The bearer walks on: the area goes with it.
    h.build([&] { bearer->Place(bearer->GetPos(), {400, 0}); });
    Run(1.6f);
    EXPECT_TRUE(Shielded(ahead));
    EXPECT_TRUE(Shielded(bearer));
    EXPECT_FALSE(Shielded(close)) << "left behind, its last grant ran out";
    EXPECT_EQ(owner->returnsByIndex[CARPET], 1) << "the carpet is home after 1 s";

    // The bearer dies at 2 s: no more grants; those given run out within 1 s.
    h.build([&] { bearer->Die(); });
    Run(1.1f);
    EXPECT_FALSE(Shielded(ahead));
    EXPECT_EQ(host->PooledAbilities(), static_cast<int>(host->allAbilities.size()));
    ExpectPoolsIntact();
}

TEST_F(CarpetTest, WithoutTargetItShieldsNobodyAndStillReturns)
{
    Spread(nullptr, 4.0f);
    h.step(DT);
    EXPECT_FALSE(Shielded(bearer));
    Run(1.0f);
    EXPECT_EQ(owner->returnsByIndex[CARPET], 1);
    ExpectPoolsIntact();
}

TEST_F(CarpetTest, AReusedCarpetStartsOpaque)
{
    ZUWeapon* first = Spread(close, 0.0f);
    auto alpha = [](ZUWeapon* w) { return w->game_object().get<engine::SpriteRenderer>()->color().a; };
    Run(1.1f);
    ASSERT_EQ(owner->returnsByIndex[CARPET], 1);
    EXPECT_LT(alpha(first), 0.1f);
    ZUWeapon* second = Spread(close, 0.0f);
    ZUWeapon* third = Spread(close, 0.0f);
    ASSERT_TRUE(second == first || third == first);
    EXPECT_FLOAT_EQ(alpha(first), 1.0f);
    Run(1.1f);
    EXPECT_EQ(owner->returnsByIndex[CARPET], 3);
    ExpectPoolsIntact();
}

} // namespace
