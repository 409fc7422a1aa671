// Zones: the timeline (effect from the first frame after 0.3 s, shots until
// the duration, everything back 1.1 s later), the table of effects, radii
// and centres, the following zones, and shots never returned twice.
#include "WeaponFixture.h"

#include <cmath>

#include "weapons/ZUZoneSkill.h"

using Defs::TYPE_EFFECT;
using Defs::ZUALLY_TYPE;

namespace {

constexpr int ZONE_FREEZE = 30, ZONE_POISON = 31, ZONE_SHIELD_PHYSIC = 32, ZONE_SHIELD_PHYSIC_MAGIC = 33,
              ZONE_DEATH = 34, ZONE_FREEZE_ATTACK = 43;
// Run() counts in steps of this length, so the waits below are whole multiples of 0.05 s and each
// check falls on a known frame.
constexpr float DT = 0.05f;

// Matches by type alone: one effect of that type on the minion is enough, whoever applied it.
bool Has(TestMinion& m, TYPE_EFFECT type)
{
    for (ZUEffect* e : m.applier.GetEffects())
        if (e->GetEffectType() == type)
            return true;
    return false;
}

// A shot counts as out while its object is active. FreeShots() reports the pool's side, so the
// tests check both after a zone has ended.
int OutShots(const ZUZoneSkill& zone)
{
    int n = 0;
    for (ZUMageShot* s : zone.GetAllShots())
        if (s->game_object().active_self())
            ++n;
    return n;
}

class ZoneTest : public WeaponTest {
protected:
    ZoneTest()
    {
        h.build([this] {
            // Distances from the target at x = 300 decide the results: `near` is 100 away, `far`
            // 400 and the friend 260. A circle of 150 therefore takes the target and `near`, and
            // one of 50 takes the target alone.
            shooter = &Minion("shooter", ZUALLY_TYPE::ALLIANCE, {0, 0});
            friendly = &Minion("friend", ZUALLY_TYPE::ALLIANCE, {40, 0});
            target = &Minion("target", ZUALLY_TYPE::ENEMY, {300, 0});
            near = &Minion("near", ZUALLY_TYPE::ENEMY, {400, 0});   // inside 150, outside 50
            far = &Minion("far", ZUALLY_TYPE::ENEMY, {700, 0});
            portal = &Make<PlainActor>("portal", ZUALLY_TYPE::ENEMY, {300, 100});
            host->heroes.emplace_back(portal);
            host->attackCircles[shooter] = {{60, 0}, 50.0f};
        });
        h.step();
    }
    ZUZoneSkill* Fire(int index, ZUBaseActor* to, ZUBaseActor* from, float dur)
    {
        ZUWeapon* w = nullptr;
        // The cast below gives null when the weapon is not a zone, which is why tests assert on
        // the result before using it.
        h.build([&] { w = owner->Fire(host, index, to, from, {}, 100, dur); });
        return dynamic_cast<ZUZoneSkill*>(w);
    }
    // Steps until `seconds` of game time have passed since the last call.
    void Run(float seconds)
    {
        // Rounding, not truncation: a float quotient may land just under a whole number, and
        // cutting it off would lose a step. 4.60 / 0.05 gives 92 steps.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / DT)); ++i)
            h.step(DT);
    }

    TestMinion* shooter = nullptr;
    TestMinion* friendly = nullptr;
    TestMinion* target = nullptr;
    TestMinion* near = nullptr;
    TestMinion* far = nullptr;
    PlainActor* portal = nullptr;
};

TEST_F(ZoneTest, TheTimelineOfAFiveSecondZone)
{
    // The checks follow one running clock: 0.30, 0.35, 4.95, 5.05, 6.05 and 6.20 s. Changing one
    // wait shifts all the later checks.
    ZUZoneSkill* zone = Fire(ZONE_POISON, target, shooter, 5.0f);
    ASSERT_NE(zone, nullptr);
    ASSERT_EQ(zone->GetAllShots().size(), static_cast<size_t>(ZUZoneSkill::SHOT_COUNT));
    EXPECT_EQ(zone->GetPosTarget(), target->GetPos());
    Run(0.30f); // 0.3 s exactly is not yet past the delay
    EXPECT_FALSE(zone->IsAttacked());
    EXPECT_FALSE(Has(*target, TYPE_EFFECT::POISON));
    // The seventh step brings the clock to 0.35 s, the first frame past the 0.3 s delay.
    h.step(DT);
    EXPECT_TRUE(zone->IsAttacked());
    EXPECT_TRUE(Has(*target, TYPE_EFFECT::POISON));
    EXPECT_TRUE(Has(*near, TYPE_EFFECT::POISON));
    EXPECT_FALSE(Has(*far, TYPE_EFFECT::POISON));
    EXPECT_FALSE(Has(*friendly, TYPE_EFFECT::POISON));
    EXPECT_GT(OutShots(*zone), 0);
    // Shots pop inside the circle, flattened in y.
    for (ZUMageShot* s : zone->GetAllShots())
        if (s->game_object().active_self()) {
            // The centre is the target at (300, 0). The limit in y is 105, which is 0.7 of the
            // radius of 150, with 0.01 allowed for rounding.
            auto p = s->game_object().world_position();
            EXPECT_LE(std::fabs(p.x - 300.0f), 150.0f);
            EXPECT_LE(std::fabs(p.y), 105.0f + 0.01f);
        }
    // Damage per second at the weapon's attack, for the minion to take.
    EXPECT_DOUBLE_EQ(target->applier.GetDPS().GetDouble(), 100.0);
    Run(4.60f); // 4.95 s
    EXPECT_TRUE(zone->IsMoving());
    EXPECT_LE(OutShots(*zone), 16);
    // 5.05 s: the duration has passed, so the zone stops sending shots but is not returned yet.
    Run(0.10f);
    EXPECT_FALSE(zone->IsMoving());
    EXPECT_TRUE(Has(*target, TYPE_EFFECT::POISON)); // the area outlasts the shots
    // 6.05 s, still short of the return due 1.1 s after the 5 s duration.
    Run(1.0f);
    EXPECT_EQ(owner->returns, 0);
    EXPECT_TRUE(zone->game_object().active_self());
    // 6.20 s, past the return at about 6.1 s. By now the shots must be hidden as well as counted
    // free.
    Run(0.15f);
    EXPECT_EQ(owner->returns, 1);
    EXPECT_FALSE(zone->game_object().active_self());
    EXPECT_EQ(OutShots(*zone), 0);
    EXPECT_EQ(zone->FreeShots(), ZUZoneSkill::SHOT_COUNT);
    // Long enough for a leftover timer to show itself as a second return, and for the poison to
    // run out on the target.
    Run(3.0f);
    EXPECT_FALSE(Has(*target, TYPE_EFFECT::POISON));
    EXPECT_EQ(owner->returns, 1);
    EXPECT_EQ(zone->FreeShots(), ZUZoneSkill::SHOT_COUNT);
    ExpectPoolsIntact();
}

TEST_F(ZoneTest, AZoneOfNoDurationStopsAtOnceWithoutAnEffect)
{
    // With no duration the zone is over before the 0.3 s delay can pass. The 1.25 s stepped in all
    // cover both that delay and the 1.1 s return, so a late effect would be seen.
    ZUZoneSkill* zone = Fire(ZONE_POISON, target, shooter, 0.0f);
    ASSERT_NE(zone, nullptr);
    h.step(DT);
    EXPECT_FALSE(zone->IsMoving());
    EXPECT_FALSE(zone->IsAttacked());
    Run(1.2f);
    EXPECT_EQ(owner->returns, 1);
    EXPECT_FALSE(Has(*target, TYPE_EFFECT::POISON));
    ExpectPoolsIntact();
}

TEST_F(ZoneTest, AReusedZoneStartsAfreshAndNoShotComesBackTwice)
{
    // One second of zone and 1.1 s until the return make 2.1 s, so after 2.5 s the weapon is back
    // in the pool and the next Fire gets the same object.
    ZUZoneSkill* first = Fire(ZONE_POISON, target, shooter, 1.0f);
    Run(2.5f);
    ASSERT_EQ(owner->returns, 1);
    ZUZoneSkill* again = Fire(ZONE_POISON, near, shooter, 1.0f);
    ASSERT_EQ(again, first);
    // Position and attack flag must belong to the new firing; values kept from the first would aim
    // at the old target or suppress the effect.
    EXPECT_EQ(again->GetPosTarget(), near->GetPos());
    EXPECT_FALSE(again->IsAttacked());
    Run(0.5f);
    EXPECT_TRUE(again->IsAttacked());
    // Stale shot timers of the first firing must not hide the new shots.
    Run(2.0f);
    EXPECT_EQ(owner->returns, 2);
    EXPECT_EQ(again->FreeShots(), ZUZoneSkill::SHOT_COUNT);
    ExpectPoolsIntact();
}

// One row of the table. `second` is NONE for zones with a single effect. There is no flag for
// `far`, because the test expects it untouched in every row.
struct ZoneCase {
    int index;
    TYPE_EFFECT effect;
    TYPE_EFFECT second;
    bool aimAtPortal;
    // Carries the effect: shooter, friend, target, near.
    bool onShooter, onFriend, onTarget, onNear;
};

class ZoneTableTest : public ZoneTest, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(ZoneTableTest, EffectsLandOnTheRightMinions)
{
    const ZoneCase& c = GetParam();
    ZUBaseActor* to = c.aimAtPortal ? static_cast<ZUBaseActor*>(portal) : target;
    // Two seconds of duration keep the zone running at the check, which comes at 0.4 s, just past
    // the effect delay.
    ASSERT_NE(Fire(c.index, to, shooter, 2.0f), nullptr);
    Run(0.4f);
    for (TYPE_EFFECT type : {c.effect, c.second}) {
        if (type == TYPE_EFFECT::NONE)
            continue;
        // Names the effect in a failure message, since a row can check two of them.
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_EQ(Has(*shooter, type), c.onShooter);
        EXPECT_EQ(Has(*friendly, type), c.onFriend);
        EXPECT_EQ(Has(*target, type), c.onTarget);
        EXPECT_EQ(Has(*near, type), c.onNear);
        EXPECT_FALSE(Has(*far, type));
    }
    ExpectPoolsIntact();
}

const TYPE_EFFECT NONE = TYPE_EFFECT::NONE;
// In the last two rows the zone is aimed at the portal and nobody gets an effect. Distance is not
// the reason: the target is 100 from the portal and `near` about 141, both within 150.
INSTANTIATE_TEST_SUITE_P(
    Zones, ZoneTableTest,
    ::testing::Values(
        ZoneCase{ZONE_POISON, TYPE_EFFECT::POISON, NONE, false, false, false, true, true},
        // The attacker's attack radius (50), not the zone's 150: `near` is outside.
        ZoneCase{ZONE_FREEZE, TYPE_EFFECT::FREEZE, NONE, false, false, false, true, false},
        ZoneCase{ZONE_FREEZE_ATTACK, TYPE_EFFECT::FREEZE, TYPE_EFFECT::DAMAGE, false, false, false, true, false},
        // Around the attacker, on its own side.
        ZoneCase{ZONE_SHIELD_PHYSIC, TYPE_EFFECT::SHIELD_PHYSIC, NONE, false, true, true, false, false},
        ZoneCase{ZONE_SHIELD_PHYSIC_MAGIC, TYPE_EFFECT::SHIELD_PHYSIC, TYPE_EFFECT::SHIELD_MAGIC, false, true, true,
                 false, false},
        ZoneCase{ZONE_SHIELD_PHYSIC, TYPE_EFFECT::SHIELD_PHYSIC, NONE, true, false, false, false, false},
        ZoneCase{ZONE_POISON, TYPE_EFFECT::POISON, NONE, true, false, false, false, false}));

TEST_F(ZoneTest, ADeathZoneMovesWithItsAttackerAndEndsAtItsDeath)
{
    ZUZoneSkill* zone = Fire(ZONE_DEATH, target, shooter, 5.0f);
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->GetPosTarget(), shooter->GetPos());
    Run(0.4f);
    EXPECT_FALSE(Has(*target, TYPE_EFFECT::DAMAGE)); // 300 away
    // The move leaves the attacker 20 from the target, so the effect can appear only if the zone's
    // centre follows the attacker.
    shooter->Place({0, 0}, {280, 0});
    Run(0.6f);
    auto mark = zone->GetZoneMark()->game_object().world_position();
    EXPECT_FLOAT_EQ(mark.x, 280.0f);
    EXPECT_TRUE(Has(*target, TYPE_EFFECT::DAMAGE));
    // Twelve steps after the move the reading is still the attack of 100 once, not a growing sum.
    EXPECT_DOUBLE_EQ(target->applier.GetDPS().GetDouble(), 100.0);
    shooter->Die();
    // The attacker died at 1.0 s. At 2.2 s the damage must have worn off the target, although the
    // zone's own 5 s are not over.
    Run(1.2f);
    EXPECT_FALSE(Has(*target, TYPE_EFFECT::DAMAGE));
    EXPECT_TRUE(zone->IsMoving()); // the visuals run on to the end
    // 6.2 s in all, past the 5 s duration plus 1.1 s, so the death has neither hurried nor doubled
    // the return.
    Run(4.0f);
    EXPECT_EQ(owner->returns, 1);
    ExpectPoolsIntact();
}

} // namespace
