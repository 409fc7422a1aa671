// Abilities: which minions direct, global and area runs reach, the area's
// re-checks every 0.5 s, following an actor, and their return to the pool.
#include "WeaponFixture.h"

#include "engine/LogCapture.h"

namespace {
// Counts the captured log lines of level err, so a test can require an exact number of them.
size_t Errors(const engine::testing::TestHarness& h)
{
    size_t n = 0;
    for (const engine::LogLine& line : h.log_lines())
        n += line.level == spdlog::level::err ? 1 : 0;
    return n;
}
} // namespace

using Defs::TYPE_EFFECT;
using Defs::ZUALLY_TYPE;

namespace {

class AbilityTest : public WeaponTest {
protected:
    // The value is fixed at 10, which the damage sums below rely on. The pool gives null during a
    // rebuild, so call this before setting `rebuilding`.
    ZUAbility* Take(ZUBaseActor* from, TYPE_EFFECT type, float duration)
    {
        ZUAbility* ability = host->ReuseAbility();
        ability->Reset_Ability(host, from, host->GetAbilityId(), ZUEffectData(type, 10, 0, duration));
        return ability;
    }
    static bool Has(TestMinion* m, TYPE_EFFECT type)
    {
        for (ZUEffect* e : m->applier.GetEffects())
            if (e->GetEffectType() == type)
                return true;
        return false;
    }
};

TEST_F(AbilityTest, AGlobalHealReachesEveryAliveAllyAndTheOwnerButNoEnemy)
{
    // This local minion hides the fixture's `owner`, which plays no part in these tests.
    TestMinion& owner = Minion("owner", ZUALLY_TYPE::ALLIANCE, {0, 0});
    // Placed very far off to show that a global run has no range limit.
    TestMinion& far = Minion("far", ZUALLY_TYPE::ALLIANCE, {3000, 900});
    TestMinion& dead = Minion("dead", ZUALLY_TYPE::ALLIANCE, {10, 0});
    TestMinion& foe = Minion("foe", ZUALLY_TYPE::ENEMY, {20, 0});
    dead.Die();
    int pooled = host->PooledAbilities();
    Take(&owner, TYPE_EFFECT::HEAL, 2.0f)->RunAbility_Global();
    EXPECT_TRUE(owner.applier.Is_Healing());
    EXPECT_TRUE(far.applier.Is_Healing());
    EXPECT_FALSE(dead.applier.Is_Healing());
    EXPECT_FALSE(foe.applier.Is_Healing());
    // No frame has passed since the run, so the ability must have gone back within the call
    // itself.
    EXPECT_EQ(host->PooledAbilities(), pooled);
    ExpectPoolsIntact();
}

TEST_F(AbilityTest, AGlobalStunReachesEnemiesOnly)
{
    TestMinion& owner = Minion("owner", ZUALLY_TYPE::ENEMY);
    TestMinion& a = Minion("a", ZUALLY_TYPE::ALLIANCE);
    TestMinion& b = Minion("b", ZUALLY_TYPE::ALLIANCE);
    Take(&owner, TYPE_EFFECT::STUN, 2.0f)->RunAbility_Global();
    EXPECT_TRUE(a.applier.Is_Stun());
    EXPECT_TRUE(b.applier.Is_Stun());
    // The owner stands at the same spot as its victims, so only its side keeps it free of the
    // stun.
    EXPECT_FALSE(owner.applier.Is_Stun());
}

TEST_F(AbilityTest, ADirectEffectAimedAtTheWrongSideIsLoggedAndSkipped)
{
    TestMinion& owner = Minion("owner", ZUALLY_TYPE::ALLIANCE);
    TestMinion& friendly = Minion("friend", ZUALLY_TYPE::ALLIANCE);
    TestMinion& foe = Minion("foe", ZUALLY_TYPE::ENEMY);
    int pooled = host->PooledAbilities();
    // Both mismatches are tried, a harmful effect on a friend and a helpful one on a foe. Each
    // must log one error.
    Take(&owner, TYPE_EFFECT::STUN, 2.0f)->RunAbility_Direct(&friendly);
    Take(&owner, TYPE_EFFECT::HEAL, 2.0f)->RunAbility_Direct(&foe);
    EXPECT_FALSE(friendly.applier.Is_Stun());
    EXPECT_FALSE(foe.applier.Is_Healing());
    EXPECT_EQ(Errors(h), 2u);
    EXPECT_TRUE(h.log_contains("잘못옴. owner:"));
    // A skipped run must still give its ability back, or every wrong target would drain the pool.
    EXPECT_EQ(host->PooledAbilities(), pooled);

    Take(&owner, TYPE_EFFECT::STUN, 2.0f)->RunAbility_Direct(&foe);
    Take(&owner, TYPE_EFFECT::HEAL, 2.0f)->RunAbility_Direct(&friendly);
    EXPECT_TRUE(foe.applier.Is_Stun());
    EXPECT_TRUE(friendly.applier.Is_Healing());
    // The count stays at 2, so the two correct runs logged no error.
    EXPECT_EQ(Errors(h), 2u);
    ExpectPoolsIntact();
}

TEST_F(AbilityTest, EffectsAreSkippedWhileABattleIsRebuilt)
{
    TestMinion& owner = Minion("owner", ZUALLY_TYPE::ALLIANCE);
    TestMinion& foe = Minion("foe", ZUALLY_TYPE::ENEMY);
    // Taken before the flag is set, because ReuseAbility returns null from then on.
    ZUAbility* ability = Take(&owner, TYPE_EFFECT::POISON, 2.0f);
    host->rebuilding = true;
    ability->RunAbility_Direct(&foe);
    EXPECT_FALSE(foe.applier.Is_DamagedEffect());
    EXPECT_EQ(host->ReuseAbility(), nullptr);
    // Although no effect could be given, the ability has still been returned.
    EXPECT_FALSE(ability->game_object().active_self());
}

TEST_F(AbilityTest, AnAreaOfNoDurationGivesItsFirstPassAndGoesBackAtItsFirstFrame)
{
    TestMinion& owner = Minion("owner", ZUALLY_TYPE::ALLIANCE, {-500, 0});
    TestMinion& foe = Minion("foe", ZUALLY_TYPE::ENEMY, {30, 0});
    TestMinion& outside = Minion("outside", ZUALLY_TYPE::ENEMY, {400, 0});
    ZUAbility* ability = Take(&owner, TYPE_EFFECT::POISON, 5.0f);
    // A radius of 50 plus the minion's own 25 reaches 75, so the foe at 30 is inside and the
    // minion at 400 is not.
    ability->RunAbility_Area(nullptr, false, {0, 0}, 50.0f, 0.0f);
    EXPECT_TRUE(foe.applier.Is_DamagedEffect());
    EXPECT_FALSE(outside.applier.Is_DamagedEffect());
    EXPECT_TRUE(ability->game_object().active_self());
    h.step();
    EXPECT_FALSE(ability->game_object().active_self());
    // The list of reached actors can still be read after the ability has gone back to the pool.
    EXPECT_EQ(ability->GetEffectedActors().size(), 1u);
    ExpectPoolsIntact();
}

TEST_F(AbilityTest, TheAreaKeepsItsEffectsRunningWhileMinionsStayInside)
{
    TestMinion& owner = Minion("owner", ZUALLY_TYPE::ALLIANCE, {-500, 0});
    TestMinion& stays = Minion("stays", ZUALLY_TYPE::ENEMY, {10, 0});
    TestMinion& leaves = Minion("leaves", ZUALLY_TYPE::ENEMY, {-10, 0});
    TestMinion& comes = Minion("comes", ZUALLY_TYPE::ENEMY, {600, 0});
    // At 0.8 s the effect outlasts the 0.5 s between re-checks, so a minion that stays inside has
    // no gap.
    ZUAbility* ability = Take(&owner, TYPE_EFFECT::STUN, 0.8f);
    ability->RunAbility_Area(nullptr, false, {0, 0}, 100.0f, 3.0f);
    // The moves come after the first pass, so `leaves` has already been stunned once and `comes`
    // has not.
    leaves.Place({-10, 0}, {-900, 0});
    comes.Place({600, 0}, {20, 0});
    // Just past the first re-check at 0.5 s, the earliest moment at which the newcomer can be
    // stunned.
    h.advance(0.51);
    EXPECT_TRUE(comes.applier.Is_Stun());
    h.advance(1.5);
    // Each effect lasts 0.8 s, but the re-checks restart it every 0.5 s.
    EXPECT_TRUE(stays.applier.Is_Stun());
    EXPECT_TRUE(comes.applier.Is_Stun());
    EXPECT_FALSE(leaves.applier.Is_Stun());
    // The clock is now at 3.01 s, just past the area's 3 s.
    h.advance(1.0);
    EXPECT_FALSE(ability->game_object().active_self());
    // Now at 4.01 s. A refresh as late as 3.0 s would have run out at 3.8 s.
    h.advance(1.0);
    EXPECT_FALSE(stays.applier.Is_Stun());
    ExpectPoolsIntact();
}

TEST_F(AbilityTest, TheReChecksUseAnEllipseHalfAsTall)
{
    TestMinion& owner = Minion("owner", ZUALLY_TYPE::ALLIANCE, {-500, 0});
    // Radius sum 100 + 25: inside the circle at dy 70, outside the ellipse.
    TestMinion& edge = Minion("edge", ZUALLY_TYPE::ENEMY, {0, 70});
    ZUAbility* ability = Take(&owner, TYPE_EFFECT::STUN, 0.6f);
    ability->RunAbility_Area(nullptr, false, {0, 0}, 100.0f, 3.0f);
    EXPECT_TRUE(edge.applier.Is_Stun());
    // The ellipse reaches 125 / 2 = 62.5 upwards, less than 70, so the re-check at 0.5 s gives no
    // refresh and the stun ends at 0.6 s. A refresh would have kept it until 1.1 s, and the check
    // below would fail.
    h.advance(1.0);
    EXPECT_FALSE(edge.applier.Is_Stun());
}

TEST_F(AbilityTest, AMinionWhoseEffectEndedInsideIsDroppedThenGivenANewOne)
{
    TestMinion& owner = Minion("owner", ZUALLY_TYPE::ALLIANCE, {-500, 0});
    TestMinion& foe = Minion("foe", ZUALLY_TYPE::ENEMY, {0, 0});
    // At 0.2 s the effect is shorter than the re-check interval, so it has ended before the area
    // looks again.
    ZUAbility* ability = Take(&owner, TYPE_EFFECT::STUN, 0.2f);
    ability->RunAbility_Area(nullptr, false, {0, 0}, 100.0f, 5.0f);
    h.advance(0.3);
    EXPECT_FALSE(foe.applier.Is_Stun());
    h.advance(0.25); // first re-check: the ended effect drops the minion
    EXPECT_FALSE(foe.applier.Is_Stun());
    EXPECT_TRUE(ability->GetEffectedActors().empty());
    h.advance(0.5); // the next gives a new one
    // The clock is at 1.05 s. The stun given at about 1.0 s lasts until 1.2 s, so it is still
    // running.
    EXPECT_TRUE(foe.applier.Is_Stun());
    EXPECT_EQ(ability->GetEffectedActors().size(), 1u);
}

TEST_F(AbilityTest, AFollowingAreaMovesWithItsActorAndEndsAtItsDeath)
{
    TestMinion& owner = Minion("owner", ZUALLY_TYPE::ALLIANCE, {0, 0});
    TestMinion& mate = Minion("mate", ZUALLY_TYPE::ALLIANCE, {300, 0});
    ZUAbility* ability = Take(&owner, TYPE_EFFECT::SHIELD_PHYSIC, 1.0f);
    // The area would last 60 s, so only the owner's death can end it within this test. The mate at
    // 300 starts beyond the reach of 125.
    ability->RunAbility_Area(&owner, true, owner.GetPos(), 100.0f, 60.0f);
    EXPECT_FALSE(mate.applier.Is_Shield_Physic());
    owner.Place({0, 0}, {280, 0});
    // Passes the re-check at 0.5 s. The centre has followed the owner to 280, which puts the mate
    // only 20 away.
    h.advance(0.55);
    EXPECT_FLOAT_EQ(ability->GetCentre().x, 280.0f);
    EXPECT_TRUE(mate.applier.Is_Shield_Physic());
    owner.Die();
    h.step();
    EXPECT_FALSE(ability->game_object().active_self());
    ExpectPoolsIntact();
}

TEST_F(AbilityTest, TwoAreasOfOneKindKeepTwoEffectsEachRefreshedByItsOwnId)
{
    TestMinion& owner = Minion("owner", ZUALLY_TYPE::ALLIANCE, {-500, 0});
    TestMinion& foe = Minion("foe", ZUALLY_TYPE::ENEMY, {0, 0});
    ZUAbility* first = Take(&owner, TYPE_EFFECT::POISON, 0.7f);
    first->RunAbility_Area(nullptr, false, {0, 0}, 100.0f, 3.0f);
    ZUAbility* second = Take(&owner, TYPE_EFFECT::POISON, 0.7f);
    second->RunAbility_Area(nullptr, false, {0, 0}, 100.0f, 1.0f);
    // Each first pass gave its own poison of 10, and the two add up to 20.
    EXPECT_DOUBLE_EQ(foe.applier.GetDPS().GetDouble(), 20.0);
    // Without the refresh at 0.5 s, both 0.7 s poisons would be over by now.
    h.advance(0.9);
    EXPECT_EQ(foe.applier.GetEffects().size(), 2u);
    // The clock is at 2.0 s. The second area ended at 1.0 s, so its poison was gone by 1.7 s at
    // the latest, while the first area keeps refreshing its own.
    h.advance(1.1);
    // The second area has ended; its effect ran out 0.7 s after its last refresh.
    ASSERT_EQ(foe.applier.GetEffects().size(), 1u);
    // The survivor carries the first area's id, so the second area's refreshes did not take over
    // its effect.
    EXPECT_EQ(foe.applier.GetEffects()[0]->GetIdAbility(), first->GetIdAbility());
    EXPECT_DOUBLE_EQ(foe.applier.GetDPS().GetDouble(), 10.0);
    ExpectPoolsIntact();
}

} // namespace
