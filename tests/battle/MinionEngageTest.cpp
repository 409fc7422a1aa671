/*
 * Checks how a minion finds an enemy, closes in, strikes and lets go, in the small battle of
 * MinionFixture.h. EngageRows gives every role its own row, and the tests place minions at chosen
 * distances, run frames and read target, state, hit points and recorded launches. Positions carry
 * the meaning: they decide who is in reach, in the attack circle or out of sight. Most tests use
 * the battle the fixture's constructor starts, while those that loop over cases call Start again
 * for a fresh one.
 */
#include "MinionFixture.h"

namespace {

using namespace minion_test;
using STATE = ZUMinion::STATE;
using STATE_ATTACK = ZUMinion::STATE_ATTACK;
using Defs::ZUALLY_TYPE;

constexpr int kFighter = 1;  // melee, pauses 1 s between strikes
constexpr int kDummy = 2;    // stands still and never strikes
constexpr int kProvoker = 3; // a dummy that draws the enemies' strikes
// Its weapon launches are recorded and do no damage, so its tests read launches, not hit points.
constexpr int kRanger = 4;
constexpr int kTaunter = 5;  // a fighter that is itself a provoker
constexpr int kPacifist = 6; // walks but has no basic attack

// The fighter has no row here: index 1 keeps the plain melee row that DataWith puts under every
// index.
std::vector<Row> EngageRows()
{
    Row dummy;
    dummy.index = kDummy;
    dummy.notMove = true;
    dummy.hasAtk = false;
    // Copied from the dummy, so it also stands still and has no attack; what differs is that it
    // provokes.
    Row provoker = dummy;
    provoker.index = kProvoker;
    provoker.provoke = true;
    Row ranger;
    ranger.index = kRanger;
    // The reach of 300 lets it shoot from where it stands, and weapon index 11 is what its
    // launches must show.
    ranger.ranger = true;
    ranger.reach = 300.0f;
    ranger.rangeIndex = 11;
    Row taunter;
    taunter.index = kTaunter;
    taunter.provoke = true;
    Row pacifist;
    pacifist.index = kPacifist;
    pacifist.hasAtk = false;
    return {dummy, provoker, ranger, taunter, pacifist};
}

class MinionEngageTest : public MinionTest {
protected:
    MinionEngageTest() : MinionTest(EngageRows()) {}

    // Unscaled seconds from each start of "attack" to each drop of the
    // target's hit points, over `frames` frames.
    struct Timeline {
        std::vector<double> strikes;
        std::vector<double> hits;
    };
    // A strike is stamped with the time before its step and a hit with the time after it, so a
    // measured delay can be up to one frame too long.
    Timeline Watch(TestMinion& striker, TestMinion& target, int frames)
    {
        Timeline t;
        double now = 0.0;
        striker.GetSkeleton()->on_start.add([&t, &now](const engine::TrackEntry& e) {
            if (e.name == "attack")
                t.strikes.push_back(now);
        });
        double hp = target.Get_CurrentHp().GetDouble();
        for (int i = 0; i < frames; ++i) {
            h->step();
            // Counts a sixtieth per step whatever the time scale, so at scale 5 the times come out
            // five times shorter.
            now += 1.0 / 60.0;
            // Compares with the frame before, so two hits within one frame would count as one.
            if (target.Get_CurrentHp().GetDouble() < hp)
                t.hits.push_back(now);
            hp = target.Get_CurrentHp().GetDouble();
        }
        return t;
    }
};

TEST_F(MinionEngageTest, TheHitLandsOnTheAttackEventAtEveryTimeScale)
{
    for (float scale : {1.0f, 2.0f, 5.0f}) {
        SCOPED_TRACE(scale);
        // A new battle for each scale, so hit points and pauses left from the last one do not
        // carry over.
        Start(EngageRows());
        h->set_time_scale(scale);
        TestMinion& f = SpawnNew(kFighter, ZUALLY_TYPE::ALLIANCE, {-100, 0});
        TestMinion& d = SpawnNew(kDummy, ZUALLY_TYPE::ENEMY, {0, 0});
        // Four seconds of game time at each scale: 240, 120 and 48 frames.
        Timeline t = Watch(f, d, static_cast<int>(4.0 * 60 / scale));
        ASSERT_GE(t.strikes.size(), 2u);
        ASSERT_GE(t.hits.size(), 2u);
        // "atk" at 0.3 s of an animation played at 1.3: 0.2308 s of game time.
        const double delay = 0.3 / ZUMinion::TIME_SCALE_ANIMATION / scale;
        EXPECT_NEAR(t.hits[0] - t.strikes[0], delay, 1.0 / 60.0 + 1e-6);
        EXPECT_NEAR(t.hits[1] - t.strikes[1], delay, 1.0 / 60.0 + 1e-6);
        // Strikes repeat after the longer of the animation (0.46 s) and the
        // pause (1 s), and a frame or two of state changes.
        EXPECT_NEAR(t.strikes[1] - t.strikes[0], 1.0 / scale, 3.0 / 60.0);
        // The dummy has no defence, so a hit takes the full attack of 100. Four seconds at one
        // strike a second stay far below its 1000 points, so it is still alive at the end.
        EXPECT_DOUBLE_EQ(d.Get_CurrentHp().GetDouble(), 1000.0 - 100.0 * static_cast<double>(t.hits.size()));
    }
}

TEST_F(MinionEngageTest, AnApproachStopsInsideTheShrunkCircleThenStrikesWithTheFullOne)
{
    TestMinion& f = SpawnNew(kFighter, ZUALLY_TYPE::ALLIANCE, {-150, 10});
    TestMinion& d = SpawnNew(kDummy, ZUALLY_TYPE::ENEMY, {0, 0});
    // Five seconds are enough to walk in from 150 away; reaching ATTACK means that the approach is
    // over.
    ASSERT_TRUE(h->run_until([&] { return f.GetAttackState() == STATE_ATTACK::ATTACK; }, 300));
    EXPECT_TRUE(f.IsOnMyArea(&d, true));
    EXPECT_TRUE(f.IsOverlap_attackCircle_enemyCircle(&d));
    // It stops at the latest once the body boxes meet.
    EXPECT_LT(f.GetPos().x, 0.0f);
    EXPECT_FALSE(f.IsLeft());
}

TEST_F(MinionEngageTest, BothAttackCirclesCountForReachButOnlyTheFrontOneHits)
{
    TestMinion& f = SpawnNew(kFighter, ZUALLY_TYPE::ALLIANCE, {0, 0});
    TestMinion& behind = SpawnNew(kDummy, ZUALLY_TYPE::ENEMY, {-40, 0});
    ASSERT_FALSE(f.IsLeft());
    // Reach asks about a circle on either side, so an enemy at the back counts without a turn.
    EXPECT_TRUE(f.IsOnMyArea(&behind, false));
    EXPECT_FALSE(f.IsOverlap_attackCircle_enemyCircle(&behind));
    EXPECT_EQ(f.GetPosAttack(), (Vector2{32, 0}));
    // Turning moves the striking circle from x 32 to x -32, and the enemy at -40 now lies inside
    // it.
    f.HeadToTarget(&behind);
    EXPECT_TRUE(f.IsLeft());
    EXPECT_EQ(f.GetPosAttack(), (Vector2{-32, 0}));
    EXPECT_TRUE(f.IsOverlap_attackCircle_enemyCircle(&behind));
    // Touching circles do not overlap: 32 + 20 + 25 = 77 is just out.
    TestMinion& far = SpawnNew(kDummy, ZUALLY_TYPE::ENEMY, {-77, 0});
    EXPECT_FALSE(f.IsOnMyArea(&far, false));
    // Half a unit closer than the limit of 77. The approach's smaller circle reaches 32 + 12 + 25
    // = 69, so the same enemy is still out for it.
    TestMinion& near = SpawnNew(kDummy, ZUALLY_TYPE::ENEMY, {-76.5f, 0});
    EXPECT_TRUE(f.IsOnMyArea(&near, false));
    EXPECT_FALSE(f.IsOnMyArea(&near, true)) << "the approach uses radius 12";
}

TEST_F(MinionEngageTest, AProvokerWithinReachDrawsTheStrikesOfAllButProvokers)
{
    struct Case { int attacker; bool drawn; };
    // The plain fighter has to be drawn and the provoker not, from the same places.
    for (Case c : {Case{kFighter, true}, Case{kTaunter, false}}) {
        SCOPED_TRACE(c.attacker);
        Start(EngageRows());
        TestMinion& a = SpawnNew(c.attacker, ZUALLY_TYPE::ALLIANCE, {-100, 0});
        TestMinion& near = SpawnNew(kDummy, ZUALLY_TYPE::ENEMY, {-20, 40});
        // It stands 280 away: beyond the row's reach of 200 but within the 350 that the host
        // allows for provokers. The dummy is much closer, so going for this one can only come from
        // the provoking.
        TestMinion& p = SpawnNew(kProvoker, ZUALLY_TYPE::ENEMY, {180, 0});
        Seconds(4.0);
        EXPECT_EQ(a.GetTarget(), c.drawn ? static_cast<ZUBaseActor*>(&p) : &near);
        EXPECT_EQ(p.Get_CurrentHp().IsLess(p.Get_Hp()), c.drawn);
        EXPECT_EQ(near.Get_CurrentHp().IsLess(near.Get_Hp()), !c.drawn);
    }
}

TEST_F(MinionEngageTest, ARangerShootsTheWeakestEnemyInReach)
{
    TestMinion& r = SpawnNew(kRanger, ZUALLY_TYPE::ALLIANCE, {-100, 0});
    TestMinion& first = SpawnNew(kDummy, ZUALLY_TYPE::ENEMY, {0, 0});
    TestMinion& weak = SpawnNew(kDummy, ZUALLY_TYPE::ENEMY, {150, 30});
    // Down to 400 of 1000 points. It is about 252 away, inside the reach of 300 but farther than
    // the unhurt one, so a choice by distance would fail here.
    weak.ApplyDamage(nullptr, 600, 0, false);
    Seconds(3.0);
    // Stops the test if there was no shot, as launches[0] is read below.
    ASSERT_FALSE(r.launches.empty());
    for (const Launch& l : r.launches) {
        EXPECT_EQ(l.target, &weak);
        EXPECT_EQ(l.weaponIndex, 11);
        EXPECT_EQ(l.atkF, 100);
        EXPECT_FLOAT_EQ(l.duration, 0.0f);
    }
    // The shot leaves from the bone "rp" (20, 40) on the side it faces.
    EXPECT_EQ(r.launches[0].posStart, r.GetPos() + Vector2(20, 40));
    EXPECT_DOUBLE_EQ(first.Get_CurrentHp().GetDouble(), 1000);
    EXPECT_EQ(r.GetPos(), (Vector2{-100, 0})) << "in reach, a ranger does not close in";
}

TEST_F(MinionEngageTest, AMinionFightingTheLeaderTurnsToAMinionAfterItsPause)
{
    TestMinion& f = SpawnNew(kFighter, ZUALLY_TYPE::ALLIANCE, {-100, 0});
    // The enemy leader: a stand-in that never strikes, made first.
    TestMinion& leader = SpawnNew(kDummy, ZUALLY_TYPE::ENEMY, {-40, 0});
    // SpawnNew has already put it in the alive list. Being listed here too makes IsHero true, so
    // the host offers it after the plain minions.
    host->heroes.push_back(&leader);
    Seconds(1.0);
    ASSERT_EQ(f.GetTarget(), &leader);
    TestMinion& m = SpawnNew(kDummy, ZUALLY_TYPE::ENEMY, {-30, 20});
    // Longer than the fighter's pause of 1 s, so it gets a chance to choose again.
    Seconds(1.5);
    EXPECT_EQ(f.GetTarget(), &m);
}

TEST_F(MinionEngageTest, AMinionWithoutABasicAttackNeverStrikes)
{
    TestMinion& p = SpawnNew(kPacifist, ZUALLY_TYPE::ALLIANCE, {-100, 0});
    TestMinion& d = SpawnNew(kDummy, ZUALLY_TYPE::ENEMY, {-40, 0});
    bool sawAttack = false;
    // Three seconds, checked frame by frame, so that even a short "attack" animation would be
    // noticed.
    for (int i = 0; i < 180; ++i) {
        h->step();
        sawAttack = sawAttack || p.GetLifeState() == STATE::ATTACK;
        EXPECT_NE(p.GetSkeleton()->current_name(), "attack");
    }
    EXPECT_TRUE(sawAttack) << "it keeps finding the enemy";
    EXPECT_DOUBLE_EQ(d.Get_CurrentHp().GetDouble(), 1000);
}

TEST_F(MinionEngageTest, ALostTargetSendsTheMinionOnItsWay)
{
    TestMinion& f = SpawnNew(kFighter, ZUALLY_TYPE::ALLIANCE, {-100, 0});
    TestMinion& d = SpawnNew(kDummy, ZUALLY_TYPE::ENEMY, {-40, 0});
    Seconds(1.0);
    ASSERT_EQ(f.GetLifeState(), STATE::ATTACK);
    // The target falls by a direct call, so the fighter has to notice by itself that it is gone.
    d.MakeDie(true);
    Seconds(0.5);
    EXPECT_EQ(f.GetLifeState(), STATE::RUN);
    EXPECT_EQ(f.GetTarget(), nullptr);
    // A cloaked enemy is not seen.
    TestMinion& hidden = SpawnNew(kDummy, ZUALLY_TYPE::ENEMY, {f.GetPos().x + 60, 0});
    // Set before the next frame runs, so the fighter has no frame in which it could see it
    // uncovered, 60 units ahead.
    hidden.SetCloaking(true);
    Seconds(0.5);
    EXPECT_EQ(f.GetLifeState(), STATE::RUN);
}

TEST_F(MinionEngageTest, ThePauseBetweenStrikesIsAtLeastSevenTenths)
{
    struct Case { float delayAtk; float relax; };
    for (Case c : {Case{0.2f, 0.7f}, Case{0.7f, 0.7f}, Case{1.5f, 1.5f}}) {
        Row row;
        row.index = kFighter;
        row.delayAtk = c.delayAtk;
        Start({row});
        // Setting the minion up from its row is enough to fix the pause, so it need not be
        // spawned.
        TestMinion& f = MakeMinion(kFighter);
        EXPECT_FLOAT_EQ(f.GetRelaxDuration(), c.relax) << c.delayAtk;
    }
}

} // namespace
