// The area queries every weapon shares: area damage at a point and the
// random ally.
#include "WeaponFixture.h"

namespace {

class WeaponHostAreaTest : public WeaponTest {
protected:
    // Lists the actor in `heroes` only, so IsHero is true for it and it is not among the minions.
    PlainActor& Portal(const std::string& name, Defs::ZUALLY_TYPE side, Vector2 pos)
    {
        PlainActor& p = Make<PlainActor>(name, side, pos);
        host->heroes.emplace_back(&p);
        return p;
    }
};

TEST_F(WeaponHostAreaTest, AreaDamageHitsOverlappingEnemiesOnlyAndSparesLeadersWhenAsked)
{
    TestMinion& shooter = Minion("shooter", Defs::ZUALLY_TYPE::ALLIANCE, {0, 0});
    TestMinion& ally = Minion("ally", Defs::ZUALLY_TYPE::ALLIANCE, {100, 0});
    TestMinion& near = Minion("near", Defs::ZUALLY_TYPE::ENEMY, {100, 10});
    // Centre distance 125 = radius 100 + own radius 25: touching, not overlapping.
    TestMinion& touching = Minion("touching", Defs::ZUALLY_TYPE::ENEMY, {225, 0});
    PlainActor& portal = Portal("portal", Defs::ZUALLY_TYPE::ENEMY, {90, 0});

    // The portal is only 10 from the centre, so distance cannot be what spares it. With both flags
    // true, neither the ally nor the leader is hurt.
    host->Attack_Broad_object(&shooter, 10, 0, false, {100, 0}, 100.0f, true, true);
    EXPECT_EQ(ally.Hp(), 100000);
    EXPECT_EQ(near.Hp(), 100000 - 10);
    EXPECT_EQ(touching.Hp(), 100000);
    EXPECT_EQ(portal.Hp(), 100000);
    // No attacker is recorded, so the victim does not turn on the shooter.
    EXPECT_EQ(near.Get_UnderAttacker(), nullptr);
    EXPECT_EQ(near.GetTarget(), nullptr);

    // With both flags false, the ally and the portal each lose exactly 10, which also shows that
    // the first call took nothing from them.
    host->Attack_Broad_object(&shooter, 10, 0, false, {100, 0}, 100.0f, false, false);
    EXPECT_EQ(ally.Hp(), 100000 - 10);
    EXPECT_EQ(portal.Hp(), 100000 - 10);
}

TEST_F(WeaponHostAreaTest, RandomAllyIsOfTheCallersSideAndMayBeTheCallerItself)
{
    TestMinion& caller = Minion("caller", Defs::ZUALLY_TYPE::ALLIANCE, {0, 0});
    // A reach of 50 leaves out the ally at 500. The enemy at 10 is near enough but on the wrong
    // side, so the caller is the only valid answer.
    caller.SetReach(50.0f);
    Minion("enemy", Defs::ZUALLY_TYPE::ENEMY, {10, 0});
    TestMinion& far = Minion("far", Defs::ZUALLY_TYPE::ALLIANCE, {500, 0});

    bool sawCaller = false, sawFar = false;
    for (int seed = 0; seed < 20; ++seed) {
        // A new seed each round varies the draw. Over 20 rounds both allies must turn up at least
        // once when reach is ignored.
        engine::rng().Seed(static_cast<uint32_t>(seed));
        ZUBaseActor* inReach = host->DetectRandomAlliance(&caller, true);
        EXPECT_EQ(inReach, &caller);
        ZUBaseActor* any = host->DetectRandomAlliance(&caller, false);
        ASSERT_NE(any, nullptr);
        EXPECT_FALSE(host->IsEnemy(&caller, any));
        sawCaller |= any == &caller;
        sawFar |= any == &far;
    }
    EXPECT_TRUE(sawCaller);
    EXPECT_TRUE(sawFar);
    // A null caller has no side to match, so the result is null.
    EXPECT_EQ(host->DetectRandomAlliance(nullptr, false), nullptr);
}

} // namespace
