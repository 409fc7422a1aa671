#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/FormulaActors.h"
#include "battle/ZUAllyController.h"

namespace {

using Side = Defs::ZUALLY_TYPE;

TEST_F(BattleTest, DamageAndRetargetTable)
{
    // The victim is an enemy with 1000 hit points, physical defence 10 and
    // magic defence 50; `attacker` is on the player's side unless a case
    // changes it. Each case sets up, hits once and reads the victim.
    struct Case {
        const char* name;
        std::function<void(TestActor& victim, TestActor& attacker, TestActor& third)> setup;
        bool withAttacker;
        int atk;
        bool magic;
        double hp;
        const char* underAttacker; // "attacker" or "" for none
        const char* target;        // "attacker", "third" or ""
    };
    const std::vector<Case> cases = {
        {"a dead actor changes nothing", [](TestActor& v, TestActor&, TestActor&) { v.SetAlive(false); }, true,
         100, false, 1000, "", ""},
        {"damage equal to the defence: no loss, attacker kept, retargets",
         [](TestActor&, TestActor&, TestActor&) {}, true, 10, false, 1000, "attacker", "attacker"},
        {"magic hits take the magic defence", [](TestActor&, TestActor&, TestActor&) {}, true, 60, true, 990,
         "attacker", "attacker"},
        {"no attacker: loss only", [](TestActor&, TestActor&, TestActor&) {}, false, 110, false, 900, "", ""},
        {"a tower attacker never draws the victim",
         [](TestActor&, TestActor& a, TestActor&) { a.SetTower(true); }, true, 110, false, 900, "attacker", ""},
        {"a hit from its own side never retargets",
         [](TestActor&, TestActor& a, TestActor&) { a.SetAllyIndex(Side::ENEMY); }, true, 110, false, 900,
         "attacker", ""},
        {"a target fighting back is kept",
         [](TestActor& v, TestActor&, TestActor& t) {
             v.SetTarget(&t);
             t.SetTarget(&v);
         },
         true, 110, false, 900, "attacker", "third"},
        {"a target busy with someone else gives way to the attacker",
         [](TestActor& v, TestActor& a, TestActor& t) {
             v.SetTarget(&t);
             t.SetTarget(&a);
         },
         true, 110, false, 900, "attacker", "attacker"},
        {"the attacker already targeted stays",
         [](TestActor& v, TestActor& a, TestActor&) { v.SetTarget(&a); }, true, 110, false, 900, "attacker",
         "attacker"},
        {"a target from a previous life counts as none",
         [](TestActor& v, TestActor&, TestActor& t) {
             t.SetTarget(&v);
             v.SetTarget(&t);
             t.RealDie(0);
             t.Spawn(Side::ENEMY, 500); // reused from the pool for the victim's side
         },
         true, 110, false, 900, "attacker", "attacker"},
        {"hit points never go below 0", [](TestActor&, TestActor&, TestActor&) {}, true, 5000, false, 0,
         "attacker", "attacker"},
    };
    int n = 0;
    for (const auto& c : cases) {
        std::string k = std::to_string(n++);
        TestActor& victim = MakeActor("victim" + k, Side::ENEMY);
        TestActor& attacker = MakeActor("attacker" + k, Side::ALLIANCE);
        TestActor& third = MakeActor("third" + k, Side::ALLIANCE);
        victim.SetDefences(10, 50);
        c.setup(victim, attacker, third);
        victim.ApplyDamage(c.withAttacker ? &attacker : nullptr, c.atk, 0, c.magic);
        EXPECT_EQ(victim.Hp(), c.hp) << c.name;
        auto who = [&](ZUBaseActor* a) -> std::string {
            return a == &attacker ? "attacker" : a == &third ? "third" : a ? "other" : "";
        };
        EXPECT_EQ(who(victim.Get_UnderAttacker()), c.underAttacker) << c.name;
        EXPECT_EQ(who(victim.GetTarget()), c.target) << c.name;
    }
}

TEST_F(BattleTest, BigNumberDamageUsesFrontAndExponent)
{
    TestActor& victim = MakeActor("victim", Side::ENEMY, 2000000000.0);
    victim.ApplyDamage(5, 2, false); // 5,000,000
    EXPECT_EQ(victim.Hp(), 1995000000.0);
}

TEST_F(BattleTest, AStaleReferenceToAReusedActorReadsAsGone)
{
    TestActor& mine = MakeActor("mine", Side::ALLIANCE);
    TestActor& foe = MakeActor("foe", Side::ENEMY);
    mine.SetTarget(&foe);
    mine.SetHuboTarget(&foe);
    foe.ApplyDamage(&mine, 2000, 0, false);
    ASSERT_EQ(foe.Get_UnderAttacker(), &mine);

    foe.RealDie(1.0f);
    EXPECT_EQ(mine.GetTarget(), &foe) << "dead but not reused: still this life, callers test IsAlive";
    EXPECT_FALSE(mine.GetTarget()->IsAlive());

    // The pooled object comes back on the player's side.
    foe.Spawn(Side::ALLIANCE, 1000);
    EXPECT_EQ(mine.GetTarget(), nullptr);
    EXPECT_FALSE(mine.HasTarget());
    EXPECT_EQ(mine.GetHuboTarget(), nullptr);

    // The reused actor's record of who hit it in its last life is gone too.
    mine.RealDie(1.0f);
    mine.Spawn(Side::ENEMY, 1000);
    EXPECT_EQ(foe.Get_UnderAttacker(), nullptr);

    // A reference taken in the new life holds.
    mine.SetTarget(&foe);
    EXPECT_EQ(mine.GetTarget(), &foe);
    engine::destroy(&foe.game_object());
    EXPECT_EQ(mine.GetTarget(), nullptr) << "a destroyed object reads as gone";
}

TEST_F(BattleTest, RealDieRunsOncePerLifeInOrder)
{
    TestActor& foe = MakeActor("foe", Side::ENEMY);
    foe.SetIndex(7);
    host->calls.clear();
    foe.RealDie(1.0f);
    foe.RealDie(1.0f);
    EXPECT_FALSE(foe.IsAlive());
    EXPECT_EQ(host->calls, (std::vector<std::string>{"Stop_TimerAll:foe", "CheckRewardKillEnemy:dead",
                                                     "TrashServant:7:" + std::to_string(1.0f)}));
    EXPECT_EQ(host->log.Count(ZUBattleLog::Kind::DEATH), 1u);
    foe.Spawn(Side::ENEMY, 1000);
    foe.RealDie(0.0f);
    EXPECT_EQ(host->log.Count(ZUBattleLog::Kind::DEATH), 2u) << "a new life dies again";
}

TEST_F(BattleTest, DetectEnemyKeepsAValidEnemyAndDropsItWithoutASearch)
{
    TestActor& mine = MakeActor("mine", Side::ALLIANCE, 1000, {0, 0});
    TestActor& foe = MakeActor("foe", Side::ENEMY, 1000, {100, 0});
    mine.SetReach(150);
    host->detectAnswer = &foe;
    host->calls.clear();
    EXPECT_EQ(mine.DetectEnemy(), &foe);
    EXPECT_EQ(mine.DetectEnemy(), &foe);
    EXPECT_EQ(host->calls.size(), 1u) << "a stored enemy is not searched again";

    foe.SetCloaking(true);
    host->detectAnswer = nullptr;
    EXPECT_EQ(mine.DetectEnemy(), nullptr);
    EXPECT_EQ(host->calls.size(), 1u) << "dropping it does not search in the same call";
    EXPECT_EQ(mine.DetectEnemy(), nullptr);
    EXPECT_EQ(host->calls.size(), 2u);

    foe.SetCloaking(false);
    host->detectAnswer = &foe;
    EXPECT_EQ(mine.DetectEnemy(), &foe);
    foe.SetGroundPos({150, 0}); // on the reach circle: out
    EXPECT_EQ(mine.GetDetectedEnemy(), nullptr);
    EXPECT_EQ(mine.GetDetectedEnemy(), nullptr);
}

TEST_F(BattleTest, IsStillDetectableChecksTheTargetAndTheSide)
{
    TestActor& tower = MakeActor("tower", Side::ENEMY, 1000, {0, 0});
    TestActor& mine = MakeActor("mine", Side::ALLIANCE, 1000, {100, 0});
    TestActor& buddy = MakeActor("buddy", Side::ENEMY, 1000, {100, 0});
    tower.SetReach(200);
    EXPECT_FALSE(tower.IsStillDetectable(&mine)) << "no target";
    tower.SetTarget(&mine);
    EXPECT_TRUE(tower.IsStillDetectable(&mine));
    EXPECT_FALSE(tower.IsStillDetectable(&buddy)) << "same side";
    mine.SetCloaking(true);
    EXPECT_FALSE(tower.IsStillDetectable(&mine));
    mine.SetCloaking(false);
    mine.SetGroundPos({300, 0});
    EXPECT_FALSE(tower.IsStillDetectable(&mine));
}

TEST(ZUAllyControllerTest, SidesTable)
{
    engine::testing::TestHarness h;
    struct Case {
        Side a, b;
        int state;
    };
    const Case cases[] = {
        {Side::ALLIANCE, Side::ALLIANCE, 1}, {Side::ALLIANCE, Side::ENEMY, -1}, {Side::NEUTRAL, Side::NEUTRAL, 1},
        {Side::NEUTRAL, Side::ENEMY, -1},    {Side::NEUTRAL, Side::ALLIANCE, -1},
    };
    for (const auto& c : cases) {
        auto& a = engine::create_object("a").add_component<TestActor>();
        auto& b = engine::create_object("b").add_component<TestActor>();
        a.SetAllyIndex(c.a);
        b.SetAllyIndex(c.b);
        EXPECT_EQ(ZUAllyController::GetAllyState(&a, &b), c.state);
        EXPECT_EQ(ZUAllyController::IsEnemy(&a, &b), c.state == -1);
        EXPECT_EQ(a.IsEnemy(&b), c.state == -1) << "without a host the sides decide";
        EXPECT_EQ(ZUAllyController::GetAllyState(&a, nullptr), 0);
        EXPECT_FALSE(ZUAllyController::IsEnemy(nullptr, &b));
    }
    auto& x = engine::create_object("x").add_component<TestActor>();
    const std::pair<Side, Side> opposite[] = {{Side::ALLIANCE, Side::ENEMY},
                                              {Side::ENEMY, Side::ALLIANCE},
                                              {Side::NEUTRAL, Side::NEUTRAL},
                                              {Side::ERROR, Side::NEUTRAL}};
    for (auto [side, opp] : opposite) {
        x.SetAllyIndex(side);
        EXPECT_EQ(x.GetOppositeAllyIndex(), opp);
    }
}

TEST_F(BattleTest, BodyBoxesOverlapStrictly)
{
    TestActor& a = MakeActor("a", Side::ALLIANCE, 1000, {0, 0});
    TestActor& b = MakeActor("b", Side::ENEMY, 1000, {50, 0}); // box 50 wide: shares the edge x = 50
    EXPECT_EQ(a.Get_box(), (ZURect{0, 0, 50, 20}));
    EXPECT_FALSE(a.IsOverlap(&b));
    b.SetGroundPos({49.5f, 19.5f});
    EXPECT_TRUE(a.IsOverlap(&b));
    EXPECT_TRUE(b.IsOverlap(&a));
    b.SetGroundPos({10, 20}); // shares the top edge
    EXPECT_FALSE(a.IsOverlap(&b));
    EXPECT_FALSE(a.IsOverlap(nullptr));
}

TEST_F(BattleTest, SmallRulesOfTheBase)
{
    TestActor& a = MakeActor("a", Side::ALLIANCE, 1000, {0, 0});
    EXPECT_FLOAT_EQ(a.GetRelaxDuration(), 0.2f);
    a.SetRelax(0.7f);
    EXPECT_FLOAT_EQ(a.GetRelaxDuration(), 0.7f);
    EXPECT_EQ(a.GetDistance_ToDestination(), std::numeric_limits<float>::max());

    a.SetSpeedIndex(3);
    EXPECT_FLOAT_EQ(a.Get_CurrentSpeed(), 100.0f);
    a.SetNotMove(true);
    EXPECT_FLOAT_EQ(a.Get_CurrentSpeed(), 0.0f);

    a.TickForDelay(0.2f);
    EXPECT_FALSE(a.TickForUpdate(0.15f));
    EXPECT_TRUE(a.TickForUpdate(1.0f)) << "several periods at once fire once";
    EXPECT_FALSE(a.TickForUpdate(0.15f)) << "restarted at the full period, no carry-over";
    EXPECT_TRUE(a.TickForUpdate(0.05f));

    a.SetMagicAtk(true, 2500000);
    int f = 0, j = 0;
    a.Get_CurrentAtkFJ(f, j);
    EXPECT_EQ(ZUDouble(f, j).GetDouble(), 2500000.0);

    engine::Vec3 scale = a.game_object().local_scale();
    EXPECT_FALSE(a.LinkFromTo(0.0f, {0, 0}, {0, 10}));
    EXPECT_EQ(a.game_object().local_scale(), scale);
    EXPECT_TRUE(a.LinkFromTo(5.0f, {0, 0}, {30, 40}));
    EXPECT_EQ(a.game_object().local_scale(), (engine::Vec3{1, 10, 1}));
}

TEST_F(BattleTest, PositionSettersPlaceTheObjectAtItsLayerDepth)
{
    TestActor& a = MakeActor("a", Side::ALLIANCE, 1000, {0, 0});
    a.SetGroundPos({10, 20});
    EXPECT_EQ(a.GetPrePos(), (Vector2{0, 0}));
    EXPECT_EQ(a.GetPos(), (Vector2{10, 20}));
    EXPECT_EQ(a.GetOffsetVetor2(), (Vector2{-10, -20}));
    EXPECT_FLOAT_EQ(a.game_object().world_position().z, 0.2f);
    a.SetBulletPos({10, 20});
    EXPECT_FLOAT_EQ(a.game_object().world_position().z, 0.01f * 20 - 200);
    a.SetUnderPos({0, -50});
    EXPECT_FLOAT_EQ(a.game_object().world_position().z, 99.5f);
    a.SetPos({3, 4});
    EXPECT_FLOAT_EQ(a.game_object().world_position().z, 99.5f) << "SetPos keeps z";
    EXPECT_EQ(a.GetCoreSt().radius, 10.0f);
}

TEST_F(BattleTest, FrontOfTargetIsOnTheSourcesSide)
{
    TestActor& src = MakeActor("src", Side::ALLIANCE, 1000, {0, 5});
    TestActor& target = MakeActor("target", Side::ENEMY, 1000, {200, 40});
    target.SetRadiusSelf(30);
    EXPECT_EQ(Formula::GetPosFrontTarget(src, target), (Vector2{145, 40}));
    src.SetGroundPos({300, 0});
    EXPECT_EQ(Formula::GetPosFrontTarget(src, target), (Vector2{255, 40}));
}

TEST_F(BattleTest, HpBarCountsInTheUnitFixedAtReset)
{
    TestActor& a = MakeActor("a", Side::ENEMY, 1234567.0);
    a.SetHpBarPoint({0, 60, 0});
    a.Spawn(Side::ENEMY, 1234567.0);
    DisplayBar* bar = a.GetDisplayBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(a.GetFirstUnitIndex(), 2);
    EXPECT_FLOAT_EQ(bar->GetOriginHP(), 1234.0f);
    float halfX = DisplayBar::BAR_SPRITE_WIDTH * 3 * 0.5f;
    EXPECT_EQ(bar->game_object().local_position(), (engine::Vec3{-halfX, 60, 0})) << "centred on the bar point";
    a.ApplyDamage(234567, 0, false);
    EXPECT_FLOAT_EQ(bar->GetCurrHP(), 1000.0f);
    EXPECT_FLOAT_EQ(bar->GetCurrXScale(), 1000.0f / 1234.0f * 3.0f);
}

// The same actions give the same log; any difference in them changes the hash.
uint64_t RunLoggedFight(int secondHit)
{
    engine::testing::TestHarness h;
    DisplayBar::RegisterTemplate(h.app().resources());
    RecordingHost* host = nullptr;
    h.build([&] { host = &engine::create_object("Battle").add_component<RecordingHost>(); });
    auto make = [&](const char* name, Side side, Vector2 pos) -> TestActor& {
        auto& actor = engine::create_object(name, &host->game_object()).add_component<TestActor>();
        actor.SetHost(host);
        actor.InitActorInfo();
        actor.SetGroundPos(pos);
        actor.Spawn(side, 300);
        return actor;
    };
    TestActor& a = make("a", Side::ALLIANCE, {0, 0});
    TestActor& b = make("b", Side::ENEMY, {40, 0});
    h.step();
    b.ApplyDamage(&a, 120, 0, false);
    h.step();
    b.ApplyDamage(&a, secondHit, 0, false);
    if (b.Get_CurrentHp().GetDouble() <= 0)
        b.RealDie(1.0f);
    EXPECT_EQ(host->log.Count(ZUBattleLog::Kind::SPAWN), 2u);
    EXPECT_EQ(host->log.Count(ZUBattleLog::Kind::DAMAGE), 2u);
    return host->log.Hash();
}

TEST(ZUBattleLogTest, SameFightSameHashOtherFightOtherHash)
{
    uint64_t first = RunLoggedFight(200);
    // Committed: Debug and Release builds must log this fight alike; a change
    // of the log's records changes it knowingly.
    EXPECT_EQ(first, 8904550786808709892ULL);
    EXPECT_EQ(RunLoggedFight(200), first);
    EXPECT_NE(RunLoggedFight(199), first);
}

} // namespace
