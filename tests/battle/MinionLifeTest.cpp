/*
 * Plays single minions through their lives and checks what each step leaves behind: birth, the
 * walk, a guard's post, freeze and stun, damage over time, death, an undead's rising and the reuse
 * of one object. A case spawns a minion through the fixture, switches effects on by writing to its
 * effects fields, lets time pass with Frames or Seconds, then reads state, position, hit points
 * and the calls counted by the host. Order matters throughout, since a check made before any frame
 * has run sees only what the call itself did. The last two cases turn to the value hub that feeds
 * the PvP slots and to the trigger latch, which is tested alone on its own harness.
 */
#include "MinionFixture.h"

#include "battle/ZUTrigger.h"
#include "shell/ZUValueChangeDetector.h"
#include "shell/ZUValueReciever.h"

namespace {

using namespace minion_test;
using STATE = ZUMinion::STATE;
using Defs::ZUALLY_TYPE;

// LifeRows has no row of index 1, so the walker lives on what the fixture itself provides. The
// other three indexes have to match the rows built below.
constexpr int kWalker = 1;
constexpr int kTurret = 2;
constexpr int kUndead = 3;
constexpr int kSkiller = 4;

// Each row sets only what its cases depend on and leaves the remaining fields at the defaults of
// Row, so a changed default can move the numbers expected in this file.
std::vector<Row> LifeRows()
{
    Row turret;
    turret.index = kTurret;
    turret.notMove = true;
    Row undead;
    undead.index = kUndead;
    undead.species = Defs::SPECIES::UNDEAD;
    Row skiller;
    skiller.index = kSkiller;
    skiller.skillIndex = 7;
    skiller.skillTarget = Defs::TYPE_TARGET_SKILL::ENEMY_REGION;
    skiller.skillDelay = 2.0f;
    skiller.skillValue = 1500;
    return {turret, undead, skiller};
}

class MinionLifeTest : public MinionTest {
protected:
    MinionLifeTest() : MinionTest(LifeRows()) {}
};

TEST_F(MinionLifeTest, AWalkerIsBornThenWalksTheRoadToTheEnemySide)
{
    TestMinion& m = SpawnNew(kWalker, ZUALLY_TYPE::ALLIANCE, {-600, 0});
    EXPECT_EQ(m.GetLifeState(), STATE::BIRTH);
    EXPECT_DOUBLE_EQ(m.Get_CurrentHp().GetDouble(), 1000);
    // Three frames must stay shorter than the birth time and the wait after them must pass it, so
    // the two checks enclose the moment of change.
    Frames(3);
    EXPECT_EQ(m.GetLifeState(), STATE::BIRTH) << "birth takes 0.1 s";
    Seconds(0.15);
    EXPECT_EQ(m.GetLifeState(), STATE::RUN);
    EXPECT_EQ(m.GetSkeleton()->current_name(), "mv");
    const float x0 = m.GetPos().x;
    Seconds(1.0);
    // Speed class 5 walks 170 units a second.
    EXPECT_NEAR(m.GetPos().x - x0, 170.0f, 6.0f);
    EXPECT_FALSE(m.IsLeft());
    // At the last path point it stands, looking again and again for a walk.
    Seconds(10.0);
    // From -600 to 760 is 1360 units, which takes 8 s at 170 a second. About 11 s have gone by
    // here, so the walk is over, and the second sample a second later shows that it does not drift
    // on.
    EXPECT_NEAR(m.GetPos().x, 760.0f, 5.0f);
    Seconds(1.0);
    EXPECT_NEAR(m.GetPos().x, 760.0f, 5.0f);
}

TEST_F(MinionLifeTest, AMinionThatCannotMoveSpawnsIdleAndNeverTurnsOrWalks)
{
    TestMinion& m = SpawnNew(kTurret, ZUALLY_TYPE::ENEMY, {300, 20});
    EXPECT_EQ(m.GetLifeState(), STATE::IDLE);
    Seconds(6.0);
    EXPECT_EQ(m.GetLifeState(), STATE::IDLE);
    EXPECT_EQ(m.GetPos(), (Vector2{300, 20}));
    EXPECT_TRUE(m.IsLeft()) << "an enemy faces left and a turret never turns";
    // Counting the timer calls shows that neither the idle turn nor the birth delay was ever
    // started, which the unchanged pose alone could not prove.
    EXPECT_EQ(host->Count("Start_Timer:Ani_idle"), 0u);
    EXPECT_EQ(host->Count("Start_Timer:delay_birth"), 0u);
}

TEST_F(MinionLifeTest, AGuardWalksToItsPostWaitsThereAndComesBackWhenCalled)
{
    FakeTower& tower = engine::create_object("Tower", &host->game_object()).add_component<FakeTower>();
    tower.road = {100, 0};
    TestMinion& g = MakeMinion(kWalker);
    // The guard position is an offset from the tower's road point: {100, 0} plus (0, 90) gives the
    // post {100, 90} checked further down. It is set before Spawn because the guard sets out at
    // once.
    g.SetGuardPos(0, 90);
    Spawn(g, ZUALLY_TYPE::ALLIANCE, {100, -100}, &tower);
    Frames(2);
    EXPECT_EQ(g.GetLifeState(), STATE::BIRTH_TRACK) << "guards are born at once";
    EXPECT_EQ(host->Count("Start_Timer:delay_birth"), 0u);
    // The way from y -100 to y 90 is 190 units, a little over 1.1 s at 170 a second, so 2 s leave
    // time to arrive and settle into IDLE.
    Seconds(2.0);
    ASSERT_EQ(g.GetLifeState(), STATE::IDLE);
    EXPECT_NEAR(g.GetPos().y, 90.0f, 3.0f);
    // At its post it turns around now and then, and stays.
    const bool facing = g.IsLeft();
    // The check needs an odd number of turns within this wait. A much longer one could bring the
    // minion back to its first facing and fail without any change in behaviour.
    Seconds(5.1);
    EXPECT_EQ(g.GetLifeState(), STATE::IDLE);
    EXPECT_NE(g.IsLeft(), facing);

    g.SetGuardPos(0, -90);
    // The offset is replaced first and the BIRTH notice sent after it, so the walk that the notice
    // starts leads to the new post.
    g.NotifyTo(Defs::KIND_NOTIFY::BIRTH);
    Frames(2);
    EXPECT_EQ(g.GetLifeState(), STATE::BIRTH_TRACK);
    Seconds(2.0);
    EXPECT_NEAR(g.GetPos().y, -90.0f, 3.0f);

    // On its way back, an enemy in its reach but beyond the tower's come-back
    // reach is left alone.
    tower.comeBack = 50.0f;
    g.SetGuardPos(0, 90);
    g.NotifyTo(Defs::KIND_NOTIFY::BIRTH);
    Frames(2);
    ASSERT_EQ(g.GetLifeState(), STATE::BIRTH_TRACK);
    TestMinion& foe = SpawnNew(kTurret, ZUALLY_TYPE::ENEMY, {200, 0});
    Frames(10);
    EXPECT_EQ(g.GetLifeState(), STATE::BIRTH_TRACK);
    tower.comeBack = 700.0f;
    Frames(1);
    EXPECT_EQ(g.GetLifeState(), STATE::ATTACK);
    EXPECT_EQ(g.GetTarget(), &foe);
    // Its target falls and comes back as someone else: the guard goes home.
    foe.MakeDie(true);
    // The same object lives again at once, so the guard's pointer still leads to a living enemy.
    // The guard must notice that this is another life and drop the target, not chase it to x 2000.
    Spawn(foe, ZUALLY_TYPE::ENEMY, {2000, 0});
    Seconds(2.0);
    EXPECT_EQ(g.GetLifeState(), STATE::IDLE);
    EXPECT_EQ(g.GetTarget(), nullptr);
    EXPECT_NEAR(g.GetPos().x, 100.0f, 3.0f);
    EXPECT_NEAR(g.GetPos().y, 90.0f, 3.0f);

    // Earlier deaths in this case may already have been counted, so the guard's own death is
    // measured against this baseline and not against zero.
    const size_t reborn = host->Count("ReserveReborn");
    g.MakeDie(true);
    EXPECT_EQ(tower.removed, (std::vector<ZUMinion*>{&g}));
    EXPECT_EQ(host->Count("ReserveReborn"), reborn) << "a guard is not sent again by the deck";
}

TEST_F(MinionLifeTest, FreezeHoldsStateAndPoseButTicksDamageAndStunFollowsWhenItEnds)
{
    TestMinion& m = SpawnNew(kWalker, ZUALLY_TYPE::ALLIANCE, {-600, 0});
    Seconds(0.5);
    ASSERT_EQ(m.GetLifeState(), STATE::RUN);
    m.effects->freeze = 1;
    m.effects->dps = ZUDouble(100);
    Frames(1);
    // The position is taken after the frame in which the freeze sets in. Taken earlier, it could
    // differ by one walking step.
    const Vector2 held = m.GetPos();
    EXPECT_FLOAT_EQ(m.GetSkeleton()->time_scale(), 0.0f);
    Seconds(1.0);
    EXPECT_EQ(m.GetLifeState(), STATE::RUN);
    EXPECT_EQ(m.GetPos(), held);
    // A tick of a fifth of the per-second damage every 0.2 s and a frame.
    const double hp = m.Get_CurrentHp().GetDouble();
    // At 100 a second one tick takes 20, and four ticks fit into the second even with the extra
    // frame on each: 4 * 20 = 80. The remainder check allows whole ticks only, without fixing
    // their exact number.
    EXPECT_LT(hp, 1000.0);
    EXPECT_EQ(static_cast<int>(1000.0 - hp) % 20, 0);
    EXPECT_GE(1000.0 - hp, 80.0);

    m.effects->stun = 1;
    Frames(1);
    EXPECT_EQ(m.GetLifeState(), STATE::STUN) << "stun is taken even while frozen";
    // The freeze is lifted while the stun stays on, which separates the two: the state had already
    // changed, but the pose may change only now.
    m.effects->freeze = 0;
    Frames(1);
    EXPECT_FLOAT_EQ(m.GetSkeleton()->time_scale(), ZUMinion::TIME_SCALE_ANIMATION);
    EXPECT_EQ(m.GetSkeleton()->current_name(), "idle") << "the stun's enter runs after the freeze";
    m.effects->stun = 0;
    Frames(2);
    EXPECT_EQ(m.GetLifeState(), STATE::RUN);
}

TEST_F(MinionLifeTest, StunEndsIntoTheStateThatSuitsTheMinion)
{
    TestMinion& walker = SpawnNew(kWalker, ZUALLY_TYPE::ALLIANCE, {-600, 0});
    TestMinion& turret = SpawnNew(kTurret, ZUALLY_TYPE::ALLIANCE, {-500, 100});
    Seconds(0.5);
    walker.effects->stun = 1;
    turret.effects->stun = 1;
    Frames(1);
    EXPECT_EQ(walker.GetLifeState(), STATE::STUN);
    EXPECT_EQ(turret.GetLifeState(), STATE::STUN);
    const Vector2 held = walker.GetPos();
    Seconds(1.0);
    EXPECT_EQ(walker.GetPos(), held);
    walker.effects->stun = 0;
    turret.effects->stun = 0;
    Frames(2);
    EXPECT_EQ(walker.GetLifeState(), STATE::RUN);
    // Both were stunned in the same frame and released in the same frame, so the different end
    // states come from notMove alone.
    EXPECT_EQ(turret.GetLifeState(), STATE::IDLE);
}

TEST_F(MinionLifeTest, HealAndDamageOverTimeStayWithinZeroAndTheMaximum)
{
    TestMinion& m = SpawnNew(kTurret, ZUALLY_TYPE::ALLIANCE, {0, 0});
    m.ApplyDamage(nullptr, 50, 0, false);
    m.effects->hps = ZUDouble(100);
    // The hit leaves 950 and one tick of 100 / 5 = 20 brings 970. The next 2 s would heal far more
    // than the 30 still lost, so the value has to stop at 1000.
    Seconds(0.25);
    EXPECT_DOUBLE_EQ(m.Get_CurrentHp().GetDouble(), 970) << "one tick of 20";
    Seconds(2.0);
    EXPECT_DOUBLE_EQ(m.Get_CurrentHp().GetDouble(), 1000);
    // The healing is cleared first so that it cannot mix with the damage. Each tick now takes 600:
    // the first leaves 400 and the second would reach -200, which must read as 0.
    m.effects->hps.Clear();
    m.effects->dps = ZUDouble(3000);
    Seconds(2.0);
    EXPECT_FALSE(m.IsAlive());
    EXPECT_DOUBLE_EQ(m.Get_CurrentHp().GetDouble(), 0);
    EXPECT_EQ(m.GetLifeState(), STATE::DIE);
    // The damage effect stays on after the death, yet the death may be reported to the deck only
    // once.
    EXPECT_EQ(host->Count("ReserveReborn"), 1u);
    EXPECT_EQ(host->Count("TrashServant:1.000000"), 1u);
}

TEST_F(MinionLifeTest, AnUndeadThatRisesKeepsHalfItsHitPointsAndIsBornAgain)
{
    TestMinion& m = SpawnNew(kUndead, ZUALLY_TYPE::ALLIANCE, {-600, 0});
    Seconds(0.5);
    // A scripted draw of 0.4 makes the undead rise, while the next case shows that -0.1 does not.
    // It must be queued before MakeDie, which consumes it.
    engine::rng().queue_float(0.4f);
    m.MakeDie(false);
    EXPECT_TRUE(m.IsAlive());
    EXPECT_TRUE(m.IsRebirthing());
    EXPECT_TRUE(m.isCloaking());
    EXPECT_EQ(m.GetLifeState(), STATE::DIE_REBIRTH);
    EXPECT_DOUBLE_EQ(m.Get_CurrentHp().GetDouble(), 500);
    EXPECT_EQ(m.GetSkeleton()->current_name(), "die");
    EXPECT_FALSE(m.AcceptsEffect(Defs::TYPE_EFFECT::HEAL)) << "nothing stops a rising undead";
    EXPECT_EQ(host->Count("ReserveReborn"), 0u);
    Seconds(3.0);
    // These two waits enclose the length of the rising: longer than 3.0 s and over by 3.2 s. The
    // check after them leaves the next state open, because a birth comes before the walk.
    EXPECT_EQ(m.GetLifeState(), STATE::DIE_REBIRTH);
    Seconds(0.2);
    EXPECT_NE(m.GetLifeState(), STATE::DIE_REBIRTH);
    EXPECT_FALSE(m.isCloaking());
    Seconds(0.3);
    EXPECT_EQ(m.GetLifeState(), STATE::RUN);
    EXPECT_DOUBLE_EQ(m.Get_CurrentHp().GetDouble(), 500);
}

TEST_F(MinionLifeTest, AnUndeadDoesNotRiseOnALosingDrawOrWhenStunnedFrozenOrRaised)
{
    struct Case { const char* what; float draw; int stun; int freeze; bool necro; };
    // The last three cases carry 0.9, a draw that would win, so only the stun, the freeze or the
    // necromancer mark can be what prevents the rising.
    for (Case c : {Case{"losing draw", -0.1f, 0, 0, false}, Case{"stunned", 0.9f, 1, 0, false},
                   Case{"frozen", 0.9f, 0, 1, false}, Case{"necromancer's unit", 0.9f, 0, 0, true}}) {
        SCOPED_TRACE(c.what);
        TestMinion& m = SpawnNew(kUndead, ZUALLY_TYPE::ENEMY, {200, 0});
        Frames(1);
        if (c.necro)
            m.MakeNecromensorUnit();
        // No frame runs between these writes and MakeDie, so the death has to look at the effects
        // themselves and cannot rely on the STUN state having been entered.
        m.effects->stun = c.stun;
        m.effects->freeze = c.freeze;
        // A refused rising may leave its draw in the queue. Without clearing, the next case would
        // take that old value in place of its own.
        engine::rng().clear_script();
        engine::rng().queue_float(c.draw);
        m.MakeDie(false);
        EXPECT_FALSE(m.IsAlive());
        EXPECT_EQ(m.GetLifeState(), STATE::DIE);
        EXPECT_FALSE(m.IsRebirthing());
    }
    engine::rng().clear_script();
}

TEST_F(MinionLifeTest, ARespawnedObjectCarriesNothingOfItsLastLife)
{
    // A guard object, pushed, with a due skill and a summon's relic flag...
    FakeTower& tower = engine::create_object("Tower", &host->game_object()).add_component<FakeTower>();
    // A relic value of 50 raises the 1000 hit points by half, to 1500. That makes it visible
    // whether the relic effects were applied or skipped.
    host->relic = {50, 0, 0};
    TestMinion& m = MakeMinion(kSkiller);
    m.SetNoEffectRelic();
    Spawn(m, ZUALLY_TYPE::ALLIANCE, {-600, 0}, &tower);
    EXPECT_FLOAT_EQ(m.GetReach_Detect(), ZUMinion::REACH_GUARD);
    EXPECT_DOUBLE_EQ(m.Get_Hp().GetDouble(), 1000) << "a summon takes no relic effect";
    TestMinion& foe = SpawnNew(kWalker, ZUALLY_TYPE::ENEMY, {-580, 0});
    m.SetTarget(&foe);
    m.Trigger_Skill();
    ASSERT_TRUE(m.IsSkillDue());
    // The forced move is left pending on purpose: no frame runs before the death, so only a proper
    // reset keeps it out of the next life.
    m.ForcePos({300, 300});
    m.MakeDie(true);

    // ...comes back as an ordinary deck minion.
    Spawn(m, ZUALLY_TYPE::ALLIANCE, {-600, 0});
    EXPECT_FLOAT_EQ(m.GetReach_Detect(), 200.0f);
    EXPECT_DOUBLE_EQ(m.Get_Hp().GetDouble(), 1500) << "the relic effects apply again";
    EXPECT_FALSE(m.IsSkillDue());
    EXPECT_EQ(m.GetTargetSkill(), nullptr);
    EXPECT_FALSE(m.IsForcePosPending());
    // Two frames are enough for a leftover move to {300, 300} to show, and still within the birth
    // time, so the exact spawn point can be expected.
    Frames(2);
    EXPECT_EQ(m.GetPos(), (Vector2{-600, 0}));
    EXPECT_EQ(m.GetCountPlaySkill(), 0);
}

TEST_F(MinionLifeTest, TimersStartedInTheFrameOfDeathNeverFireOnTheObject)
{
    TestMinion& m = SpawnNew(kSkiller, ZUALLY_TYPE::ALLIANCE, {-600, 0});
    Seconds(0.5);
    // A strike's pause and a skill's next trigger started, then the death in
    // the same frame.
    m.Trigger_Skill();
    host->Start_Timer(&m.game_object(), "Delay_Relax", 0.05f, false);
    m.MakeDie(true);
    // The count covers the whole host and not one object, so this case must keep m as its only
    // minion.
    EXPECT_EQ(host->timers->GetLiveTimerCount(), 0u);
    // Reused at once for the other side: the old life's calls do not reach it.
    Spawn(m, ZUALLY_TYPE::ENEMY, {600, 0});
    EXPECT_EQ(host->timers->GetLiveTimerCount(), 1u) << "only the new life's skill trigger";
}

TEST_F(MinionLifeTest, AForcedMoveIsAppliedByTheNextStepUnlessImmune)
{
    TestMinion& m = SpawnNew(kWalker, ZUALLY_TYPE::ALLIANCE, {-600, 0});
    Seconds(0.5);
    m.ForcePos({100, 50});
    EXPECT_TRUE(m.IsForcePosPending());
    Frames(1);
    EXPECT_FALSE(m.IsForcePosPending());
    // Exact equality means that the frame applying the move adds no walking step of its own.
    EXPECT_EQ(m.GetPos(), (Vector2{100, 50}));
    EXPECT_EQ(m.GetLifeState(), STATE::RUN);
    Seconds(0.5);
    EXPECT_GT(m.GetPos().x, 100.0f) << "it walks on from the new point";
}

// Keeps the values in order of arrival, so that a doubled or superfluous notice fails the
// comparison as surely as a lost one.
class PvpSlotReceiver : public ZUValueReciever {
public:
    std::vector<int> values;
    void Notify(int value) override { values.push_back(value); }
};

TEST_F(MinionLifeTest, PvpEnemySlotsAreMarkedFollowTheirHitPointsAndAreToldDead)
{
    auto& ui = engine::create_object(ZUValueChangeDetector::UI_ROOT_NAME);
    auto& hub = ui.add_component<ZUValueChangeDetector>();
    auto& hp = engine::create_object("hp", &ui).add_component<PvpSlotReceiver>();
    auto& alive = engine::create_object("alive", &ui).add_component<PvpSlotReceiver>();
    // The slot number in both keys must equal the one given to SetIngmaeMenuElement, and the
    // receivers must be registered before the marking, which already sends the first values.
    hub.Regist(ValueChangeKeys::PvpEnemyHp(2), &hp);
    hub.Regist(ValueChangeKeys::PvpEnemyAlive(2), &alive);

    TestMinion& m = SpawnNew(kTurret, ZUALLY_TYPE::ENEMY, {300, 0});
    m.SetIngmaeMenuElement(true, 2);
    m.ApplyDamage(nullptr, 250, 0, false);
    m.MakeDie(true);
    Frames(1);
    // Marking the slot sends 1000 and the hit of 250 sends 750. The death adds no hit point value
    // and is told through the other key alone, where 1 changes to 2.
    EXPECT_EQ(hp.values, (std::vector<int>{1000, 750}));
    EXPECT_EQ(alive.values, (std::vector<int>{1, 2}));
}

TEST(ZUTriggerTest, ALatchGivesItsLastOptionOnceThenNone)
{
    engine::testing::TestHarness h;
    ZUTrigger* t = nullptr;
    h.build([&] { t = &engine::create_object("T").add_component<ZUTrigger>(); });
    // Starts at a value other than MAX, so that the empty latch can be seen to overwrite it.
    Defs::KIND_NOTIFY option = Defs::KIND_NOTIFY::BIRTH;
    EXPECT_FALSE(t->Check(option));
    EXPECT_EQ(option, Defs::KIND_NOTIFY::MAX);
    // Two settings without a Check between them: the later option must replace the earlier one,
    // and both together give only one hit.
    t->SetOn(Defs::KIND_NOTIFY::MAX, 1.0f);
    t->SetOn(Defs::KIND_NOTIFY::BIRTH, 1.0f);
    h.advance(2.0);
    EXPECT_TRUE(t->Check(option)) << "the timeout is not used";
    EXPECT_EQ(option, Defs::KIND_NOTIFY::BIRTH);
    EXPECT_FALSE(t->Check(option));
    EXPECT_EQ(option, Defs::KIND_NOTIFY::MAX);
}

} // namespace
