// Spots: what each class does at once (damage, then its effect, on the right
// minions), the requirements that skip only what needs them, the poison's
// value, and the return to the pool one second later whatever happened.
#include "WeaponFixture.h"

#include <string>

#include "weapons/ZUSpotBase.h"

using Defs::TYPE_EFFECT;
using Defs::ZUALLY_TYPE;

namespace {

// Fires spots through a pooled owner and compares the damage and effects on a fixed cast of
// actors. SpotTest builds the cast and the attack circle, the parameterised SpotTableTest checks
// one table row per run, and the remaining tests mostly follow what changes with time. Damage and
// newly given effects are read right after Fire with no step between, while removal, expiry and
// the return to the pool are read after h.step. The cast is rebuilt for each test, so effects do
// not carry over.
constexpr int SPOT = 15, SPOT_FREEZE = 16, SPOT_STUN = 17, SPOT_POISON = 18, SPOT_SHIELD_PHYSIC = 19,
              SPOT_SHIELD_MAGIC = 20, SPOT_STUN_ALL = 21, SPOT_SHIELD_MAGIC_ALL = 22, SPOT_MULTI = 23,
              SPOT_MULTI_STUN = 24, SPOT_UNSTUN_UNFREEZE = 25;

bool Has(TestMinion& m, TYPE_EFFECT type)
{
    for (ZUEffect* e : m.applier.GetEffects())
        if (e->GetEffectType() == type)
            return true;
    return false;
}

class SpotTest : public WeaponTest {
protected:
    // The shooter and a friend on the player's side; the target and a second
    // enemy inside the shooter's attack circle, a third outside it.
    SpotTest()
    {
        h.build([this] {
            shooter = &Minion("shooter", ZUALLY_TYPE::ALLIANCE, {0, 0});
            friendly = &Minion("friend", ZUALLY_TYPE::ALLIANCE, {-60, 0});
            target = &Minion("target", ZUALLY_TYPE::ENEMY, {100, 0});
            near = &Minion("near", ZUALLY_TYPE::ENEMY, {130, 0});
            far = &Minion("far", ZUALLY_TYPE::ENEMY, {400, 0});
            tower = &Make<PlainActor>("tower", ZUALLY_TYPE::ALLIANCE, {-200, 0});
            portal = &Make<PlainActor>("portal", ZUALLY_TYPE::ENEMY, {110, 0});
            host->heroes.emplace_back(portal);
            // With the centre at 100 and a radius of 40, the target (0 away), near (30) and the
            // portal (10) are inside, while far is 300 away.
            host->attackCircles[shooter] = {{100, 0}, 40.0f};
        });
        h.step();
    }
    // A null target is allowed and aims at the origin; the unstun test fires that way because its
    // spot acts on the shooter's side.
    ZUWeapon* Fire(int index, ZUBaseActor* to, ZUBaseActor* from, float dur = 3.0f)
    {
        ZUWeapon* w = nullptr;
        h.build([&] { w = owner->Fire(host, index, to, from, to ? to->GetPos() : Vector2{}, 100, dur); });
        return w;
    }
    // The tests take 100000 as full health, so anything below it counts as damage, whatever the
    // amount.
    static bool Hurt(const PlainActor& a) { return a.Hp() < 100000.0; }

    TestMinion* shooter = nullptr;
    TestMinion* friendly = nullptr;
    TestMinion* target = nullptr;
    TestMinion* near = nullptr;
    TestMinion* far = nullptr;
    PlainActor* tower = nullptr;
    PlainActor* portal = nullptr;
};

// One row of expectations. When effect is NONE the five effect flags are not compared, so in such
// a row they mean nothing.
struct SpotCase {
    int index;
    bool fromTower;
    // Hurt: target, near (in the attack circle), portal (in it too).
    bool hurtTarget, hurtNear, hurtPortal;
    TYPE_EFFECT effect;
    // Carries the effect: shooter, friend, target, near, far.
    bool onShooter, onFriend, onTarget, onNear, onFar;
};

class SpotTableTest : public SpotTest, public ::testing::WithParamInterface<SpotCase> {};

TEST_P(SpotTableTest, HurtsAndAffectsTheRightActors)
{
    const SpotCase& c = GetParam();
    ZUBaseActor* from = c.fromTower ? static_cast<ZUBaseActor*>(tower) : shooter;
    ASSERT_NE(Fire(c.index, target, from), nullptr);
    EXPECT_EQ(Hurt(*target), c.hurtTarget);
    EXPECT_EQ(Hurt(*near), c.hurtNear);
    EXPECT_EQ(Hurt(*portal), c.hurtPortal);
    EXPECT_FALSE(Hurt(*far));
    EXPECT_FALSE(Hurt(*friendly));
    if (c.effect != TYPE_EFFECT::NONE) {
        EXPECT_EQ(Has(*shooter, c.effect), c.onShooter);
        EXPECT_EQ(Has(*friendly, c.effect), c.onFriend);
        EXPECT_EQ(Has(*target, c.effect), c.onTarget);
        EXPECT_EQ(Has(*near, c.effect), c.onNear);
        EXPECT_EQ(Has(*far, c.effect), c.onFar);
    }
    ExpectPoolsIntact();
}

constexpr TYPE_EFFECT N = TYPE_EFFECT::NONE;
// Reading a row: SPOT_MULTI with false, true, true, true is fired by the minion and hurts the
// target, near and the portal; the same spot from the tower hurts none of them. SPOT_STUN_ALL
// hurts nobody yet stuns far too, so it is not bound to the circle. A freeze spot works from a
// tower, unlike a stun spot, and SPOT_SHIELD_MAGIC_ALL shields the minions of the tower's side as
// well.
INSTANTIATE_TEST_SUITE_P(
    Spots, SpotTableTest,
    ::testing::Values(SpotCase{SPOT, false, true, false, false, N, false, false, false, false, false},
                      SpotCase{SPOT, true, true, false, false, N, false, false, false, false, false},
                      SpotCase{SPOT_FREEZE, false, false, false, false, TYPE_EFFECT::FREEZE, false, false, true, false,
                               false},
                      SpotCase{SPOT_FREEZE, true, false, false, false, TYPE_EFFECT::FREEZE, false, false, true, false,
                               false},
                      SpotCase{SPOT_STUN, false, true, false, false, TYPE_EFFECT::STUN, false, false, true, false,
                               false},
                      // A tower's stun spot does nothing at all.
                      SpotCase{SPOT_STUN, true, false, false, false, TYPE_EFFECT::STUN, false, false, false, false,
                               false},
                      SpotCase{SPOT_POISON, false, true, false, false, TYPE_EFFECT::POISON, false, false, true, false,
                               false},
                      // Shields go on the shooter itself, never the target.
                      SpotCase{SPOT_SHIELD_PHYSIC, false, false, false, false, TYPE_EFFECT::SHIELD_PHYSIC, true, false,
                               false, false, false},
                      SpotCase{SPOT_SHIELD_PHYSIC, true, false, false, false, TYPE_EFFECT::SHIELD_PHYSIC, false,
                               false, false, false, false},
                      SpotCase{SPOT_SHIELD_MAGIC, false, false, false, false, TYPE_EFFECT::SHIELD_MAGIC, true, false,
                               false, false, false},
                      SpotCase{SPOT_STUN_ALL, false, false, false, false, TYPE_EFFECT::STUN, false, false, true, true,
                               true},
                      SpotCase{SPOT_SHIELD_MAGIC_ALL, false, false, false, false, TYPE_EFFECT::SHIELD_MAGIC, true,
                               true, false, false, false},
                      SpotCase{SPOT_SHIELD_MAGIC_ALL, true, false, false, false, TYPE_EFFECT::SHIELD_MAGIC, true,
                               true, false, false, false},
                      SpotCase{SPOT_MULTI, false, true, true, true, N, false, false, false, false, false},
                      SpotCase{SPOT_MULTI, true, false, false, false, N, false, false, false, false, false},
                      SpotCase{SPOT_MULTI_STUN, false, true, true, true, TYPE_EFFECT::STUN, false, false, true, true,
                               false},
                      SpotCase{SPOT_MULTI_STUN, true, false, false, false, TYPE_EFFECT::STUN, false, false, false,
                               false, false}));

TEST_F(SpotTest, ThePoisonDealsAboutTheAttackAgainOverThreeSeconds)
{
    // An attack of 100 spread over 3 s is 33.33 a second, and the expected value keeps one
    // decimal. A duration of zero must give 0 rather than a division by zero.
    EXPECT_DOUBLE_EQ(ZUSpotBase::PoisonValue(100, 0, 3.0f).GetDouble(), 33.3);
    EXPECT_DOUBLE_EQ(ZUSpotBase::PoisonValue(100, 0, 0.0f).GetDouble(), 0.0);
    Fire(SPOT_POISON, target, shooter, 3.0f);
    const double afterHit = target->Hp();
    ASSERT_LT(afterHit, 100000.0);
    ASSERT_TRUE(Has(*target, TYPE_EFFECT::POISON));
    for (ZUEffect* e : target->applier.GetEffects())
        if (e->GetEffectType() == TYPE_EFFECT::POISON) {
            // The effect's value is expected as a whole number, so 33.3 becomes 33 and the full
            // poison takes 99, close to the attack of 100.
            EXPECT_EQ(e->GetValue().m_atkF, 33);
            EXPECT_FLOAT_EQ(e->GetDuration(), 3.0f);
        }
    // The minion loses 33 a second (its damage per second) for 3 s.
    EXPECT_DOUBLE_EQ(target->applier.GetDPS().GetDouble(), 33.0);
    // 290 steps of 0.01 s reach 2.9 s, just short of the end, and 20 more reach 3.1 s. The small
    // rounding errors of the summed steps stay well inside these margins.
    for (int i = 0; i < 290; ++i)
        h.step(0.01);
    EXPECT_TRUE(Has(*target, TYPE_EFFECT::POISON));
    for (int i = 0; i < 20; ++i)
        h.step(0.01);
    EXPECT_FALSE(Has(*target, TYPE_EFFECT::POISON));
    // The damage rate must fall back with the effect, or the minion would go on losing health
    // after the poison is gone.
    EXPECT_DOUBLE_EQ(target->applier.GetDPS().GetDouble(), 0.0);
    ExpectPoolsIntact();
}

TEST_F(SpotTest, ASpotOfNoDurationGivesEffectsThatEndAtOnce)
{
    Fire(SPOT_POISON, target, shooter, 0.0f);
    h.step(0.05);
    h.step(0.05);
    EXPECT_FALSE(Has(*target, TYPE_EFFECT::POISON));
    EXPECT_DOUBLE_EQ(target->applier.GetDPS().GetDouble(), 0.0);
    ExpectPoolsIntact();
}

TEST_F(SpotTest, UnstunUnfreezeClearsBothOnTheShootersSide)
{
    // The first actor gives the effect and the second gets it. Five seconds is far longer than the
    // single step of 0.05 s below, so running out cannot explain why the effects disappear.
    GiveDirect(near, shooter, TYPE_EFFECT::STUN, 0, 5.0f);
    GiveDirect(near, friendly, TYPE_EFFECT::FREEZE, 0, 5.0f);
    GiveDirect(shooter, target, TYPE_EFFECT::STUN, 0, 5.0f);
    ASSERT_TRUE(Has(*shooter, TYPE_EFFECT::STUN));
    ASSERT_TRUE(Has(*friendly, TYPE_EFFECT::FREEZE));
    Fire(SPOT_UNSTUN_UNFREEZE, nullptr, shooter, 3.0f);
    h.step(0.05);
    EXPECT_FALSE(Has(*shooter, TYPE_EFFECT::STUN));
    EXPECT_FALSE(Has(*friendly, TYPE_EFFECT::FREEZE));
    EXPECT_TRUE(Has(*target, TYPE_EFFECT::STUN)); // the enemy's stun stays
    ExpectPoolsIntact();
}

TEST_F(SpotTest, DamageIsDealtWhenNoAbilityCanBeHad)
{
    // While this is set no ability can be obtained, so the stun is left out but the damage still
    // lands.
    host->rebuilding = true;
    Fire(SPOT_STUN, target, shooter);
    EXPECT_TRUE(Hurt(*target));
    EXPECT_FALSE(Has(*target, TYPE_EFFECT::STUN));
    host->rebuilding = false;
    ExpectPoolsIntact();
}

TEST_F(SpotTest, ASpotGoesBackOneSecondLaterOnceAndIsReused)
{
    ZUWeapon* first = Fire(SPOT_STUN, target, tower); // did nothing at all
    ASSERT_NE(first, nullptr);
    // Nine steps make 0.9 s, before the return; three more make 1.2 s, after it. The later 2 s
    // would show a second return of the same spot, which would put it in the pool twice.
    for (int i = 0; i < 9; ++i)
        h.step(0.1);
    EXPECT_EQ(owner->returns, 0);
    EXPECT_TRUE(first->game_object().active_self());
    for (int i = 0; i < 3; ++i)
        h.step(0.1);
    EXPECT_EQ(owner->returns, 1);
    EXPECT_FALSE(first->game_object().active_self());
    for (int i = 0; i < 20; ++i)
        h.step(0.1);
    EXPECT_EQ(owner->returns, 1);
    // The same object did nothing on its first use and stuns on this one, so the earlier skip must
    // leave no mark on it.
    ZUWeapon* again = Fire(SPOT_STUN, target, shooter);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(Has(*target, TYPE_EFFECT::STUN));
    ExpectPoolsIntact();
}

} // namespace

namespace {

constexpr int HEAL_ALL = 27;

TEST_F(SpotTest, HealAllHealsTheAttackersWholeSideOnlyWhenAimedAtAMinion)
{
    ZUWeapon* heal = Fire(HEAL_ALL, friendly, shooter, 5.0f);
    ASSERT_NE(heal, nullptr);
    for (TestMinion* m : {shooter, friendly}) {
        EXPECT_TRUE(Has(*m, TYPE_EFFECT::HEAL));
        for (ZUEffect* e : m->applier.GetEffects())
            if (e->GetEffectType() == TYPE_EFFECT::HEAL) {
                EXPECT_EQ(e->GetValue().m_atkF, 100);
                EXPECT_FLOAT_EQ(e->GetDuration(), 5.0f);
            }
    }
    for (TestMinion* m : {target, near, far})
        EXPECT_FALSE(Has(*m, TYPE_EFFECT::HEAL));
    for (int i = 0; i < 11; ++i)
        h.step(0.1);
    EXPECT_EQ(owner->returns, 1);

    // At a tower: nobody healed, back as usual.
    ZUWeapon* again = Fire(HEAL_ALL, tower, near, 5.0f);
    EXPECT_EQ(again, heal);
    // Only 1.1 s of the first 5 s heal has passed, so the shooter and the friend can still carry
    // it; the checks therefore look at the side that fired this time.
    EXPECT_FALSE(Has(*near, TYPE_EFFECT::HEAL));
    EXPECT_FALSE(Has(*target, TYPE_EFFECT::HEAL));
    for (int i = 0; i < 11; ++i)
        h.step(0.1);
    EXPECT_EQ(owner->returns, 2);
    ExpectPoolsIntact();
}

} // namespace
