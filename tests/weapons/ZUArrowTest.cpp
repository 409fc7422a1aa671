// Arrows: the launch numbers, the lead and the miss offsets, hitting only on
// the way down, dropping at the ground line, the return to the owner, and
// the poison and stun arrows.
#include "ArrowFixture.h"

#include <cmath>

#include "engine/anim/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "weapons/ZUArrowStun.h"

using Defs::TYPE_EFFECT;
using Defs::ZUALLY_TYPE;

namespace {

// The expected numbers follow from a gravity of 2000 and a base height of 60. The rise takes
// sqrt(2 * 60 / 2000) = 0.245 s, so the up speed is 2000 * 0.245 = 489.9 and the whole flight
// lasts 0.49 s. The x speed is 300 / 0.49 = 612.4, raised by a factor of 1.025 to 627.68.
TEST_F(ArrowTest, ALaunchAtAStillTargetOnTheSameHeight)
{
    TestMinion& target = Minion("target", ZUALLY_TYPE::ENEMY, {300, 0});
    FixHeights(2);
    ZUArrow* arrow = Shoot(ARROW, &target);
    ASSERT_NE(arrow, nullptr);
    EXPECT_FLOAT_EQ(arrow->GetBaseHeight(), 60.0f);
    EXPECT_NEAR(arrow->GetUpPower(), 489.898f, 0.01f);
    EXPECT_NEAR(arrow->GetOffsetX(), 627.68f, 0.01f);
    EXPECT_EQ(arrow->GetSupposeEndPos(), (Vector2{300, 0}));
    EXPECT_TRUE(arrow->IsMoving());
    EXPECT_FALSE(arrow->IsDownMoving());
}

TEST_F(ArrowTest, TheArcRisesItsHeightAndComesDownJustBeyondTheAim)
{
    TestMinion& target = Minion("target", ZUALLY_TYPE::ENEMY, {300, 0});
    FixHeights(2);
    ZUArrow* arrow = Shoot(ARROW, &target);
    target.SetAlive(false); // nothing to hit: the arrow shows its whole arc
    float top = 0.0f;
    while (arrow->IsMoving()) {
        h.step(0.001);
        top = std::max(top, arrow->GetPos().y);
    }
    EXPECT_NEAR(top, 60.0f, 0.6f);
    // 307.5 is 300 * 1.025: the raised x speed carries the arrow 7.5 units past an aim point that
    // itself stays at 300.
    EXPECT_NEAR(arrow->GetPos().x, 307.5f, 1.0f);
    EXPECT_FLOAT_EQ(arrow->GetPos().y, 0.0f);
}

TEST_F(ArrowTest, TheRiseSpeedDependsOnWhetherTheAimIsBelowOrAbove)
{
    struct Case {
        Vector2 from;
        float upPower;
    };
    // Below: the rise of h alone, g * sqrt(2h / g); above by 100: of 100 + h.
    const Case cases[] = {{{0, 100}, 489.898f}, {{0, -100}, 800.0f}, {{0, 0}, 489.898f}};
    TestMinion& target = Minion("target", ZUALLY_TYPE::ENEMY, {300, 0});
    for (const Case& c : cases) {
        FixHeights(2);
        ZUArrow* arrow = Shoot(ARROW, &target, c.from);
        // Starting 100 below the aim, the rise is 100 + 60 = 160, and 2000 * sqrt(2 * 160 / 2000)
        // = 2000 * 0.4 = 800. A start level with the aim gives the same speed as one above it.
        EXPECT_NEAR(arrow->GetUpPower(), c.upPower, 0.05f) << c.from.y;
    }
}

TEST_F(ArrowTest, AMovingTargetIsLedByItsSpeedAlongItsLastDirection)
{
    TestMinion& target = Minion("target", ZUALLY_TYPE::ENEMY);
    target.SetSpeedIndex(3); // 100 units per second
    target.Place({310, 0}, {300, 0}); // walking toward -x
    FixHeights(2);
    ZUArrow* arrow = Shoot(ARROW, &target);
    const float flight = 2.0f * std::sqrt(0.06f);
    // A flight of 0.49 s at 100 units per second leads the target by 49 units, so the aim is x =
    // 251.01. The factor of 1.025 is not part of the aim point; it acts on the x speed.
    EXPECT_NEAR(arrow->GetSupposeEndPos().x, 300.0f - flight * 100.0f, 0.01f);
    EXPECT_FLOAT_EQ(arrow->GetSupposeEndPos().y, 0.0f);
}

TEST_F(ArrowTest, AMissingArrowLandsOffItsAimAndNeverHits)
{
    AddTemplate(900, R"({"class": "ZUArrow", "sprite": "a", "fields": {"m_isRolling": true,
        "m_decalGround": "g", "_isMiss": true, "_isMissRadius": 40}})");
    TestMinion& target = Minion("target", ZUALLY_TYPE::ENEMY, {300, 0});
    // The miss offset is random, so twenty shots are checked against its range. On both axes it
    // lies 10 to 40 units to either side; 40 is the template's radius, and the lower bound keeps
    // the arrow off the exact aim.
    for (int shot = 0; shot < 20; ++shot) {
        ZUArrow* arrow = Shoot(900, &target);
        Vector2 off = arrow->GetSupposeEndPos() - Vector2{300, 0};
        EXPECT_GE(std::abs(off.x), 10.0f);
        EXPECT_LE(std::abs(off.x), 40.0f);
        EXPECT_GE(std::abs(off.y), 10.0f);
        EXPECT_LE(std::abs(off.y), 40.0f);
        Fly(arrow);
        // The y offset shifts the aim but not the ground line: the arrow still comes down at the
        // target's own y of 0.
        EXPECT_FLOAT_EQ(arrow->GetPos().y, 0.0f);
    }
    EXPECT_DOUBLE_EQ(target.Hp(), 100000.0);
    EXPECT_EQ(host->directAttacks, 0);
}

TEST_F(ArrowTest, AnArrowCannotHitWhileRising)
{
    // Straight up through the target's core, and down onto it.
    TestMinion& target = Minion("target", ZUALLY_TYPE::ENEMY, {300, 0});
    FixHeights(2);
    // Started 200 below the target, the arrow climbs 200 + 60 units, so it crosses the core once
    // going up and once coming down. Without the direction check it would strike at the first
    // crossing.
    ZUArrow* arrow = Shoot(ARROW, &target, {300, -200});
    bool passedRising = false;
    while (arrow->IsMoving()) {
        h.step(0.001);
        // Proves that the upward crossing took place; otherwise the health check could pass for an
        // arrow that missed the core altogether. The start speed is about 1020, roughly one unit
        // per 1 ms step, so the band of 20 units cannot be skipped.
        if (!arrow->IsDownMoving() && std::abs(arrow->GetPos().y) < 10.0f)
            passedRising = true;
        if (!arrow->IsDownMoving()) {
            EXPECT_DOUBLE_EQ(target.Hp(), 100000.0);
        }
    }
    EXPECT_TRUE(passedRising);
    EXPECT_TRUE(arrow->IsDownMoving());
    EXPECT_DOUBLE_EQ(target.Hp(), 100000.0 - 100.0);
}

TEST_F(ArrowTest, AHitDamagesShowsTheHitOnTheTargetAndReturnsASecondLater)
{
    TestMinion& target = Minion("target", ZUALLY_TYPE::ENEMY, {300, 0});
    FixHeights(2);
    ZUArrow* arrow = Shoot(ARROW, &target);
    Fly(arrow);
    EXPECT_DOUBLE_EQ(target.Hp(), 100000.0 - 100.0);
    EXPECT_EQ(target.Get_UnderAttacker(), shooter);
    auto* renderer = arrow->game_object().get<engine::SpriteRenderer>();
    EXPECT_EQ(renderer->sprite(), "");
    ZUHit* hit = arrow->GetHit();
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->game_object().active_self());
    EXPECT_TRUE(hit->IsHitting());
    EXPECT_NEAR(hit->game_object().world_rotation(), 0.0f, 1e-3f);
    target.Place({300, 0}, {320, 15});
    h.step();
    EXPECT_FLOAT_EQ(hit->game_object().world_position().x, 320.0f);
    EXPECT_FLOAT_EQ(hit->game_object().world_position().y, 15.0f);
    h.advance(0.5); // the "hit" animation hides it at its end
    EXPECT_FALSE(hit->game_object().active_self());
    EXPECT_EQ(owner->returns, 0);
    h.advance(0.6);
    EXPECT_EQ(owner->returns, 1);
    EXPECT_FALSE(arrow->game_object().active_self());
    EXPECT_EQ(owner->pools.GetCount(ARROW), 2);
}

TEST_F(ArrowTest, ADeadOrCloakedTargetIsNotHitAndTheArrowDropsAndFades)
{
    TestMinion& dead = Minion("dead", ZUALLY_TYPE::ENEMY, {300, 0});
    TestMinion& cloaked = Minion("cloaked", ZUALLY_TYPE::ENEMY, {300, -40});
    for (TestMinion* target : {&dead, &cloaked}) {
        ZUArrow* arrow = Shoot(ARROW, target);
        // The state changes after the launch, so the arrow is already under way and has to look at
        // its target again when it comes down.
        if (target == &dead)
            dead.SetAlive(false);
        else
            cloaked.SetCloaking(true);
        Fly(arrow);
        // The targets stand at y 0 and y -40, which shows that the ground line comes from the
        // target and not from a fixed height.
        EXPECT_FLOAT_EQ(arrow->GetPos().y, target->GetPos().y);
        EXPECT_EQ(arrow->game_object().get<engine::SpriteRenderer>()->sprite(), "skill/arrow_ground");
        EXPECT_TRUE(engine::tween::running(arrow->game_object(), engine::TweenKind::Color));
    }
    EXPECT_EQ(host->directAttacks, 0);
    h.advance(1.1);
    EXPECT_EQ(owner->returns, 2);
    // A reused arrow flies opaque again.
    ZUArrow* again = Shoot(ARROW, &dead);
    // Landing and fading change the sprite and the colour of a pooled object, so a launch has to
    // restore both; otherwise a reused arrow would start out transparent or look like its ground
    // mark.
    EXPECT_FLOAT_EQ(again->game_object().get<engine::SpriteRenderer>()->color().a, 1.0f);
    EXPECT_EQ(again->game_object().get<engine::SpriteRenderer>()->sprite(), "skill/arrow");
}

TEST_F(ArrowTest, AnArrowWhoseTargetWasReusedStillLandsAndReturns)
{
    TestMinion& target = Minion("target", ZUALLY_TYPE::ENEMY, {300, 0});
    ZUArrow* arrow = Shoot(ARROW, &target);
    h.step();
    // Spawn reuses the same object, so the arrow's target is still a live actor. The arrow must
    // tell the new life from the one it was shot at, or the 500 health would drop.
    target.Spawn(ZUALLY_TYPE::ALLIANCE, 500); // a new life, for the other side
    Fly(arrow);
    EXPECT_DOUBLE_EQ(target.Hp(), 500.0);
    h.advance(1.1);
    EXPECT_EQ(owner->returns, 1);
}

TEST_F(ArrowTest, EachArrowKeepsItsOwnArcHeightBetween50And80)
{
    TestMinion& target = Minion("target", ZUALLY_TYPE::ENEMY, {300, 0});
    ZUPoolsScript<ZUWeapon> pools;
    ZUWeaponMaker::AddWeapons(pools, ARROW, 40, owner, host);
    float low = 1000, high = 0;
    // Draining a separate pool reads the heights before a launch; ReuseItem gives null once the
    // pool is empty. The starting values lie outside 50 to 80, so the first arrow replaces both.
    while (ZUWeapon* w = pools.ReuseItem(ARROW)) {
        float hgt = dynamic_cast<ZUArrow*>(w)->GetBaseHeight();
        low = std::min(low, hgt);
        high = std::max(high, hgt);
    }
    EXPECT_GE(low, 50.0f);
    EXPECT_LE(high, 80.0f);
    // Rules out one height shared by the whole batch, and also fails for an empty pool, where low
    // would still be 1000 and high 0.
    EXPECT_LT(low, high);
    (void)target;
}

TEST_F(ArrowTest, APoisonArrowPoisonsAMinionForHalfItsAttackOverTwoSeconds)
{
    TestMinion& minion = Minion("minion", ZUALLY_TYPE::ENEMY, {300, 0});
    PlainActor& tower = Make<PlainActor>("tower", ZUALLY_TYPE::ENEMY, {300, 0});
    FixHeights(2);
    Fly(Shoot(POISON, &minion));
    EXPECT_DOUBLE_EQ(minion.Hp(), 100000.0 - 100.0);
    EXPECT_DOUBLE_EQ(minion.applier.GetDPS().GetDouble(), 50.0);
    ASSERT_EQ(minion.applier.GetEffects().size(), 1u);
    EXPECT_FLOAT_EQ(minion.applier.GetEffects()[0]->GetDuration(), 2.0f);
    // Taken while the minion's poison is in use, so an equal count after the second shot shows
    // that the tower's hit drew no ability from the pool.
    int pooled = host->PooledAbilities();
    Fly(Shoot(POISON, &tower));
    EXPECT_DOUBLE_EQ(tower.Hp(), 100000.0 - 100.0);
    EXPECT_EQ(host->PooledAbilities(), pooled);
    h.advance(2.1);
    EXPECT_FALSE(minion.applier.Is_DamagedEffect());
    ExpectPoolsIntact();
}

TEST_F(ArrowTest, APoisonArrowWhoseShooterWasReusedInFlightOnlyDamages)
{
    TestMinion& minion = Minion("minion", ZUALLY_TYPE::ENEMY, {300, 0});
    ZUArrow* arrow = Shoot(POISON, &minion);
    h.step();
    // The poison needs the shooter as it was at launch, so it is dropped once that object has
    // started a new life; the 100 damage does not depend on it.
    shooter->Spawn(ZUALLY_TYPE::ENEMY, 10); // the shooter's object now fights for the other side
    Fly(arrow);
    EXPECT_DOUBLE_EQ(minion.Hp(), 100000.0 - 100.0);
    EXPECT_FALSE(minion.applier.Is_DamagedEffect());
    EXPECT_FALSE(h.log_contains("잘못옴"));
    ExpectPoolsIntact();
}

TEST_F(ArrowTest, HalfAnAttackKeepsItsExponent)
{
    TestMinion& minion = Minion("minion", ZUALLY_TYPE::ENEMY, {300, 0});
    ZUWeapon* w = ZUWeaponMaker::TakeWeapon(owner->pools, POISON, 2, owner, host);
    w->game_object().set_active(true);
    w->SetAtk(3, 3, 0.0f); // 3,000,000,000
    w->ResetInfo(&minion, shooter, {0, 0});
    Fly(dynamic_cast<ZUArrow*>(w));
    // Half of 3 * 1000^3 is 1.5e9. Dropping the exponent would give 1.5, and cutting the halved 3
    // to a whole number would give 1e9.
    EXPECT_DOUBLE_EQ(minion.applier.GetDPS().GetDouble(), 1.5e9);
}

TEST_F(ArrowTest, AStunArrowStunsForItsTemplateTimeAndASecondWhenItIsZero)
{
    AddTemplate(901, R"({"class": "ZUArrowStun", "sprite": "s", "fields": {"m_isRolling": false,
        "m_decalGround": "g", "_isMiss": false, "_isMissRadius": 0, "m_timeStun": 0}})");
    TestMinion& minion = Minion("minion", ZUALLY_TYPE::ENEMY, {300, 0});
    Fly(Shoot(STUN, &minion));
    ASSERT_EQ(minion.applier.GetEffects().size(), 1u);
    EXPECT_FLOAT_EQ(minion.applier.GetEffects()[0]->GetDuration(), 1.5f);
    // Waits out the first stun of 1.5 s, so that the single effect counted below is the new one.
    h.advance(1.6);
    auto* zero = dynamic_cast<ZUArrowStun*>(Shoot(901, &minion));
    Fly(zero);
    EXPECT_FLOAT_EQ(zero->GetTimeStun(), 1.0f);
    ASSERT_EQ(minion.applier.GetEffects().size(), 1u);
    EXPECT_FLOAT_EQ(minion.applier.GetEffects()[0]->GetDuration(), 1.0f);
    EXPECT_TRUE(minion.applier.Is_Stun());
}

TEST_F(ArrowTest, AStunArrowChoosesItsVictim)
{
    PlainActor& portal = Make<PlainActor>("portal", ZUALLY_TYPE::ENEMY, {600, 0});
    // Being listed among the host's heroes is what marks the portal as a leader. It stands at 600,
    // beyond the reach of 100 set below, and is kept as the target all the same.
    host->heroes.emplace_back(&portal);
    TestMinion& aimed = Minion("aimed", ZUALLY_TYPE::ENEMY, {300, 0});
    // No enemy within reach: back to the owner unfired.
    shooter->SetReach(100.0f);
    ZUArrow* none = Shoot(STUN, &aimed);
    EXPECT_FALSE(none->IsMoving());
    EXPECT_EQ(owner->returns, 1);
    EXPECT_FALSE(none->game_object().active_self());
    // A leader stays the target.
    ZUArrow* atPortal = Shoot(STUN, &portal);
    EXPECT_EQ(atPortal->GetTarget(), &portal);
    // Otherwise a random enemy in reach, whatever was aimed at.
    TestMinion& near = Minion("near", ZUALLY_TYPE::ENEMY, {50, 0});
    ZUArrow* random = Shoot(STUN, &aimed);
    // The actor near is the one minion within 100 units, so the random choice has a single outcome
    // and the test can name it.
    EXPECT_EQ(random->GetTarget(), &near);
}

} // namespace
