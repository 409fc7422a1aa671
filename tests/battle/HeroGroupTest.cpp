// A hero in a running battle, as a set-up that uses heroes would drive it:
// its states, path walk, targets and relays, and its group assist's
// formation, lag and detections. The test advances the group each frame.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "battle/ZUGroupAssist.h"
#include "battle/ZUHero.h"
#include "battle/ZUHeroSprite.h"
#include "battle/ZUMinion.h"
#include "engine/AudioSource.h"
#include "engine/MethodTable.h"
#include "engine/anim/Animator.h"
#include "shell/widgets/ZUAudioRandomPlayer.h"
#include "tests/battle/GameControllerFixture.h"

namespace battle_test {
namespace {

// A hero with a detection reach (its template would give one).
class TestHero : public ZUHero {
public:
    // Only stores the number, so a test can widen or narrow the reach between two checks. Nothing
    // reacts until the hero, or a frame, next uses it.
    void SetReach(float reach) { m_reach_detect = reach; }
};

class HeroGroupTest : public GameControllerFixture {
protected:
    // Start's defaults give stage 1 with the floor controller and the neighbours, and run one
    // frame, so the battle root and path controller can be used as soon as a test body begins.
    void SetUp() override { Start(); }

    // Adds the components by hand, places the hero, then runs InitHeroInfo and ResetHeroInfo in
    // that order. The position comes first because the new group is expected to rest at the hero's
    // point. The scene owns the hero, so the returned pointer must not be deleted.
    TestHero* MakeHero(Defs::ZUALLY_TYPE side, Vector2 at, const char* name = "Arthur")
    {
        TestHero* hero = nullptr;
        h->build([&] {
            // Both object names matter: Triggered looks for "Hero/Sprite" in a trigger's path, and
            // the sprite events are sent to the child found as "Sprite".
            engine::GameObject& o = engine::create_object("Hero", GC().GetBattleRoot());
            engine::GameObject& sprite = engine::create_object("Sprite", &o);
            sprite.add_component<engine::Animator>();
            sprite.add_component<ZUHeroSprite>();
            o.add_component<engine::AudioSource>();
            // With a single clip the random player has only one choice, so a test can expect that
            // exact clip.
            o.add_component<ZUAudioRandomPlayer>().m_audios = {"sound/hero_voice"};
            hero = &o.add_component<TestHero>();
        });
        hero->SetGroundPos(at);
        hero->InitHeroInfo(name, side, GC().GetPathController());
        hero->ResetHeroInfo();
        return hero;
    }

    // Adds n bare minions to the group and hands them back in the order they were added, which is
    // also their order on the formation circle. AddServant must answer -1 for each of them.
    std::vector<ZUMinion*> Servants(ZUGroupAssist& group, int n)
    {
        std::vector<ZUMinion*> out;
        h->build([&] {
            for (int i = 0; i < n; ++i) {
                out.push_back(&engine::create_object("Servant", GC().GetBattleRoot()).add_component<ZUMinion>());
                EXPECT_EQ(group.AddServant(out.back()), -1);
            }
        });
        return out;
    }

    // One frame, then the group's step as its set-up would run it.
    void Step(ZUGroupAssist& group)
    {
        // The frame runs first, so the hero has moved before the group reacts to it. Update_Common
        // comes last, and the guard points must match the current radius once it has run.
        Frames(1);
        group.GetStateMachine()->UpdateState();
        group.Update_Common();
    }
    int State(const ZUGroupAssist& g) { return g.GetState(); }
    // The state getters return plain int while the states are scoped enums, which don't convert by
    // themselves, hence one overload for each enum.
    static int S(ZUGroupAssist::STATE s) { return static_cast<int>(s); }
    static int S(ZUHero::STATE s) { return static_cast<int>(s); }
    // Searches all the triggers the harness holds and matches the path by substring. It tells
    // neither when the trigger fired nor, with two heroes in the scene, which of them fired it.
    bool Triggered(const std::string& name)
    {
        for (const auto& t : h->triggers())
            if (t.name == name && t.path.find("Hero/Sprite") != std::string::npos)
                return true;
        return false;
    }
    // Offsets count from the first path point, not from the map's origin, so the distances in the
    // tests hold wherever the road begins.
    Vector2 Near(float dx, float dy) { return GC().GetPathController()->GetPos_AtPoint(0) + Vector2{dx, dy}; }
};

// ---- The hero -----------------------------------------------------------------------

TEST_F(HeroGroupTest, InitMakesItsGroupAndResetReadiesTheHero)
{
    TestHero* hero = MakeHero(Defs::ZUALLY_TYPE::ALLIANCE, Near(0, 0));
    EXPECT_EQ(hero->GetName(), "Arthur");
    EXPECT_EQ(hero->GetState(), S(ZUHero::STATE::IDLE));
    EXPECT_TRUE(hero->IsAlive());
    EXPECT_DOUBLE_EQ(hero->Get_Hp().GetDouble(), 100);
    EXPECT_DOUBLE_EQ(hero->Get_CurrentHp().GetDouble(), 100);
    ZUGroupAssist* group = hero->GetGroupController();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->game_object().name(), "GroupAssist_Arthur");
    EXPECT_EQ(group->game_object().parent(), GC().GetBattleRoot());
    EXPECT_EQ(group->GetPos(), hero->GetPos());
    EXPECT_EQ(State(*group), S(ZUGroupAssist::STATE::IDLE));
    // 0.7 is the factor of a group that has no way to catch up, which fits one that starts on its
    // hero's point.
    EXPECT_FLOAT_EQ(group->GetSpeed(), 0.7f * hero->Get_CurrentSpeed());
    EXPECT_GT(hero->Get_CurrentSpeed(), 0);
    EXPECT_TRUE(hero->IsRight());

    // The group object's name is built from the hero's name. A second name keeps the two groups
    // apart, so that the path lookup below can only find the enemy's.
    TestHero* enemy = MakeHero(Defs::ZUALLY_TYPE::ENEMY, Near(50, 0), "Mordred");
    EXPECT_FALSE(enemy->IsRight()) << "an enemy hero faces left";
    EXPECT_EQ(engine::find_path("BattleRoot/GroupAssist_Mordred"), &enemy->GetGroupController()->game_object());
}

TEST_F(HeroGroupTest, MoveRequestWalksThePathsToTheEndAndIdles)
{
    TestHero* hero = MakeHero(Defs::ZUALLY_TYPE::ALLIANCE, Near(0, 0));
    PathController* path = GC().GetPathController();
    const Vector2 dest = path->GetPos_AtPoint(3);
    Frames(1);
    // The largest float stands for "no destination", so a comparison such as "closer than x" fails
    // by itself until a walk is planned.
    EXPECT_EQ(hero->GetDistance_ToDestination(), std::numeric_limits<float>::max()) << "no walk planned yet";
    hero->Request_Move(dest);
    EXPECT_EQ(hero->GetState(), S(ZUHero::STATE::WALK));
    ASSERT_FALSE(h->audio().empty());
    EXPECT_EQ(h->audio().back().clip, "sound/hero_voice") << "a voice clip on the move request";
    Frames(2);
    EXPECT_TRUE(Triggered("run"));
    EXPECT_LT(hero->GetDistance_ToDestination(), std::numeric_limits<float>::max());
    // Becomes true once a frame has really been compared. Without it the test would pass even if
    // the hero never moved sideways.
    bool checkedFacing = false;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        const float dx = hero->GetPos().x - hero->GetPrePos().x;
        // Steps of half a unit or less sideways are skipped: on a nearly vertical stretch the sign
        // of dx says little about the facing.
        if (std::fabs(dx) > 0.5f) {
            EXPECT_EQ(hero->IsRight(), dx > 0) << "faces its way, frame " << i;
            checkedFacing = true;
        }
    }
    EXPECT_TRUE(checkedFacing);
    ASSERT_TRUE(h->run_until([&] { return hero->GetState() == S(ZUHero::STATE::IDLE); }, 60 * 60));
    EXPECT_TRUE(Triggered("idle"));
    // Within the last step's overshoot.
    const float step = hero->Get_CurrentSpeed() / FPS;
    EXPECT_NEAR(hero->GetPos().x, dest.x, step);
    EXPECT_NEAR(hero->GetPos().y, dest.y, step);
}

// The foe stands 200 away, and the reach is set on either side of that distance. RELAX is where
// the hero chooses: dash when the target is too far, attack when it is within reach, idle when
// there is none left.
TEST_F(HeroGroupTest, TargetsLeadToDashAndRelaxDecidesByReach)
{
    TestHero* hero = MakeHero(Defs::ZUALLY_TYPE::ALLIANCE, Near(0, 0));
    TestMinion* foe = Minion(Defs::ZUALLY_TYPE::ENEMY, Near(200, 0), 0, 700);
    ASSERT_NE(foe, nullptr);
    hero->Request_Target(foe);
    EXPECT_EQ(hero->GetState(), S(ZUHero::STATE::DASH));
    EXPECT_EQ(hero->GetBaseTarget(), foe);

    ZUStateMachine* sm = hero->GetStateMachine();
    // Forces the state from outside, then gives it two frames to settle before the test looks at
    // the result.
    const auto relax = [&] {
        sm->TransferState(S(ZUHero::STATE::RELAX));
        Frames(2);
    };
    hero->SetRelaxForAttack(true);
    relax();
    Frames(10);
    EXPECT_EQ(hero->GetState(), S(ZUHero::STATE::RELAX)) << "held while the flag is set";
    // Sent by hand, this message ends the hold, so the next frame is free to choose a state. The
    // reach of 100 must be set before that frame, as 200 > 100 is what leads to DASH.
    engine::send(&hero->game_object(), "Delay_Relax");
    hero->SetReach(100);
    Frames(1);
    EXPECT_EQ(hero->GetState(), S(ZUHero::STATE::DASH)) << "out of reach: dash to it";

    // 200 now lies within 500. The hero has left RELAX for DASH, so it has to be put back before
    // it can choose again.
    hero->SetReach(500);
    relax();
    EXPECT_EQ(hero->GetState(), S(ZUHero::STATE::ATTACK));

    // Kill only empties the hit points and the death follows in a frame step, so frames must pass
    // before the hero relaxes. The dead target must also be let go, not just ignored.
    Kill(foe);
    Frames(2);
    relax();
    EXPECT_EQ(hero->GetState(), S(ZUHero::STATE::IDLE));
    EXPECT_EQ(hero->GetBaseTarget(), nullptr);
}

TEST_F(HeroGroupTest, IdleHeroDashesToAValidTargetAndSpriteEventsReturnItToIdle)
{
    TestHero* hero = MakeHero(Defs::ZUALLY_TYPE::ALLIANCE, Near(0, 0));
    TestMinion* foe = Minion(Defs::ZUALLY_TYPE::ENEMY, Near(200, 0), 0, 700);
    hero->Request_Target(foe);
    engine::GameObject* sprite = hero->game_object().find_child("Sprite");
    ASSERT_NE(sprite, nullptr);
    // The event ends the dash but keeps the target, which is why the idle hero sets off again
    // within three frames.
    engine::send(sprite, "Delegate_spawnFinished");
    EXPECT_EQ(hero->GetState(), S(ZUHero::STATE::IDLE));
    Frames(3);
    EXPECT_EQ(hero->GetState(), S(ZUHero::STATE::DASH)) << "the target is still there";

    // Cloaked before the magic ends, so the hero comes back to IDLE with its target already
    // hidden. The three frames that follow would be enough for a new dash if the target still
    // counted.
    foe->SetCloaking(true);
    hero->GetStateMachine()->TransferState(S(ZUHero::STATE::MAGIC_ING));
    EXPECT_TRUE(hero->IsMagicing());
    engine::send(sprite, "Delegate_MagicFinished");
    Frames(3);
    EXPECT_EQ(hero->GetState(), S(ZUHero::STATE::IDLE)) << "a cloaked target is not chased";

    hero->SetSpawnSound("sound/hero_spawn");
    engine::send(sprite, "Delegate_spawn");
    // Looks through all the recorded sounds, since the voice clip of an earlier request may be
    // among them.
    bool played = false;
    for (const auto& a : h->audio())
        played |= a.clip == "sound/hero_spawn";
    EXPECT_TRUE(played);
}

TEST_F(HeroGroupTest, HeroDiesWhenItsHitPointsRunOut)
{
    TestHero* hero = MakeHero(Defs::ZUALLY_TYPE::ALLIANCE, Near(0, 0));
    Kill(hero);
    Frames(1);
    EXPECT_FALSE(hero->IsAlive());
    EXPECT_TRUE(Triggered("DIE"));
}

TEST_F(HeroGroupTest, SpawnPointsLieTwentyToAHundredAwayOnEitherSide)
{
    TestHero* hero = MakeHero(Defs::ZUALLY_TYPE::ALLIANCE, Near(0, 0));
    // Each draw sets one flag per axis: an offset of (-35, 60) sets left and up. The limits hold
    // for each axis alone, so the straight distance runs from about 28 to about 141.
    bool left = false, right = false, up = false, down = false;
    for (int i = 0; i < 200; ++i) {
        const Vector2 d = hero->GetPos_ForSpawn() - hero->GetPos();
        ASSERT_GE(std::fabs(d.x), 20.0f);
        ASSERT_LE(std::fabs(d.x), 100.0f);
        ASSERT_GE(std::fabs(d.y), 20.0f);
        ASSERT_LE(std::fabs(d.y), 100.0f);
        (d.x < 0 ? left : right) = true;
        (d.y < 0 ? down : up) = true;
    }
    EXPECT_TRUE(left && right && up && down);
}

TEST_F(HeroGroupTest, OwnMinionListDropsRemovedOnes)
{
    TestHero* hero = MakeHero(Defs::ZUALLY_TYPE::ALLIANCE, Near(0, 0));
    std::vector<ZUMinion*> servants = Servants(*hero->GetGroupController(), 3);
    for (ZUMinion* m : servants)
        hero->AddMinion(m);
    // Taking out the middle one shows that the rest keep their order: 0, 1, 2 becomes 0, 2. The
    // group's list is separate and still holds all three.
    hero->RemoveMinion(servants[1]);
    EXPECT_EQ(hero->Get_all_owenActors(), (std::vector<ZUMinion*>{servants[0], servants[2]}));
    EXPECT_EQ(hero->GetNum_allActors(), 2);
    EXPECT_EQ(hero->Get_servants(), servants) << "the group keeps its own list";
}

// ---- The group --------------------------------------------------------------------------

TEST_F(HeroGroupTest, FormationOfFourShrinksWhileWalkingAndGrowsBackAtRest)
{
    TestHero* hero = MakeHero(Defs::ZUALLY_TYPE::ALLIANCE, Near(0, 0));
    ZUGroupAssist& group = *hero->GetGroupController();
    std::vector<ZUMinion*> servants = Servants(group, 4);
    group.Update_Common();
    // Four servants stand 90 degrees apart, counterclockwise from the right, at radius 100. The
    // values are offsets from the group's point, not map positions, so they stay valid while the
    // group walks.
    const Vector2 rest[4] = {{100, 0}, {0, 100}, {-100, 0}, {0, -100}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(servants[i]->GetGuardPos().x, rest[i].x, 1e-4f) << i;
        EXPECT_NEAR(servants[i]->GetGuardPos().y, rest[i].y, 1e-4f) << i;
    }

    // The goal must be far enough away for the circle to finish shrinking before the hero arrives,
    // or the last radius would not be 15.
    hero->Request_Move(GC().GetPathController()->GetPos_AtLastPoint(1));
    std::vector<float> radii;
    for (int i = 0; i < 600; ++i) {
        Step(group);
        radii.push_back(group.GetCurrentRadius());
        const float r = group.GetCurrentRadius();
        EXPECT_NEAR(servants[1]->GetGuardPos().y, r, 1e-3f) << "the circle follows the radius";
        EXPECT_NEAR(servants[2]->GetGuardPos().x, -r, 1e-3f);
        if (r < 100.0f && !group.IsContracting())
            break;
    }
    ASSERT_FALSE(radii.empty());
    EXPECT_EQ(State(group), S(ZUGroupAssist::STATE::WALK));
    // A tenth of the way to 15 per step, then exactly 15 from 16.5 or below.
    float expected = 100;
    // Skips the steps before the shrinking starts, where the radius is still untouched and can be
    // compared exactly with 100.
    size_t firstShrink = 0;
    while (firstShrink < radii.size() && radii[firstShrink] == 100.0f)
        ++firstShrink;
    ASSERT_LT(firstShrink, radii.size());
    for (size_t i = firstShrink; i < radii.size(); ++i) {
        // From 100 the radius goes to 91.5, then 83.85. Step 38 gives about 16.55 and step 39
        // about 16.40, which becomes 15. Without that jump the tenths would only creep toward 15,
        // and the exact check below could not hold.
        expected = expected + (15 - expected) * 0.1f;
        if (expected <= 16.5f)
            expected = 15;
        EXPECT_NEAR(radii[i], expected, 1e-3f) << "step " << i;
    }
    EXPECT_EQ(radii.back(), 15.0f);
    for (float r : radii)
        EXPECT_FALSE(r > 15.0f && r <= 16.5f) << r;

    // The hero arrives; the group catches up, grows back and idles at 100.
    ASSERT_TRUE(h->run_until(
        [&] {
            // run_until advances the frames itself, so only the group's two calls belong here;
            // Step would add a second frame each time.
            group.GetStateMachine()->UpdateState();
            group.Update_Common();
            return State(group) == S(ZUGroupAssist::STATE::IDLE);
        },
        60 * 60));
    EXPECT_EQ(group.GetPos(), hero->GetPos());
    EXPECT_EQ(group.GetCurrentRadius(), 100.0f);
    EXPECT_NEAR(servants[3]->GetGuardPos().y, -100, 1e-4f);
}

TEST_F(HeroGroupTest, GroupStaysWhileTheHeroIsWithinThirtyOfTheIdlePoint)
{
    TestHero* hero = MakeHero(Defs::ZUALLY_TYPE::ALLIANCE, Near(0, 0));
    ZUGroupAssist& group = *hero->GetGroupController();
    // Uses up the first step of IDLE, which is only its entry, so the steps below really test the
    // distance.
    Step(group);
    hero->SetGroundPos(Near(18, 23.5f)); // just inside 30
    for (int i = 0; i < 5; ++i)
        Step(group);
    EXPECT_EQ(State(group), S(ZUGroupAssist::STATE::IDLE));
    EXPECT_FALSE(group.GetIsWalking(false));
    // 18.5 and 24.5 give a distance of about 30.7, against about 29.6 before, so the two points
    // close in on the limit of 30 from both sides.
    hero->SetGroundPos(Near(18.5f, 24.5f));
    Step(group);
    EXPECT_EQ(State(group), S(ZUGroupAssist::STATE::WALK));
    EXPECT_TRUE(group.GetIsWalking(true));
}

TEST_F(HeroGroupTest, GroupPointCatchesUpFasterTheFurtherBehindItIs)
{
    TestHero* hero = MakeHero(Defs::ZUALLY_TYPE::ALLIANCE, Near(0, 0));
    ZUGroupAssist& group = *hero->GetGroupController();
    const float speed = hero->Get_CurrentSpeed();
    struct Case {
        Vector2 behind;
        float factor;
    };
    // The lags are about 283, 63 and 0 units, one for each of the three speed factors.
    for (Case c : {Case{{200, 200}, 1.0f}, Case{{60, -20}, 0.9f}, Case{{0, 0}, 0.7f}}) {
        Step(group);
        hero->SetGroundPos(Near(0, 40)); // out of the idle circle
        Step(group);                     // IDLE -> WALK
        Step(group);                     // WALK begins
        ASSERT_EQ(State(group), S(ZUGroupAssist::STATE::WALK));
        const Vector2 from = hero->GetPos() - c.behind;
        hero->SetGroupPos(from);
        // Called without a frame, so the hero stays put and exactly one group step is measured,
        // with the length of a 1/60 second frame.
        group.GetStateMachine()->UpdateState();
        EXPECT_FLOAT_EQ(group.GetSpeed(), c.factor * speed) << c.behind.x << "," << c.behind.y;
        const Vector2 moved = group.GetPos() - from;
        const float len = std::hypot(c.behind.x, c.behind.y);
        // With no lag there is no direction to move in, so the state is checked instead: the group
        // must begin to stop in that same step.
        if (len > 0)
            EXPECT_NEAR(std::hypot(moved.x, moved.y), c.factor * speed / FPS, 1e-3f);
        else
            EXPECT_EQ(State(group), S(ZUGroupAssist::STATE::STOPING)) << "already there";
        // Back to rest at the start for the next case.
        hero->SetGroundPos(Near(0, 0));
        // Hero and group go back together. If only one of them moved, the distance between them
        // would carry over into the next case.
        hero->SetGroupPos(Near(0, 0));
        for (int i = 0; i < 120 && State(group) != S(ZUGroupAssist::STATE::IDLE); ++i)
            Step(group);
        ASSERT_EQ(State(group), S(ZUGroupAssist::STATE::IDLE));
    }
}

TEST_F(HeroGroupTest, StoppingGroupWalksAgainWhenTheHeroMovesOn)
{
    TestHero* hero = MakeHero(Defs::ZUALLY_TYPE::ALLIANCE, Near(0, 0));
    ZUGroupAssist& group = *hero->GetGroupController();
    Step(group);
    hero->SetGroundPos(Near(0, 40));
    for (int i = 0; i < 120 && State(group) != S(ZUGroupAssist::STATE::STOPING); ++i)
        Step(group);
    ASSERT_EQ(State(group), S(ZUGroupAssist::STATE::STOPING));
    // The group has caught up near 40, so 80 puts the hero about 40 ahead again, beyond the limit
    // of 30.
    hero->SetGroundPos(Near(0, 80));
    Step(group); // the state's first step is its entry
    Step(group);
    EXPECT_EQ(State(group), S(ZUGroupAssist::STATE::WALK));
}

// No frame runs in this test, so the minions stay where they were placed and the detections are
// just those set by hand. A reach of 400 covers both, at 100 and 150.
TEST_F(HeroGroupTest, DetectionsDecideIdleAttackAndTheDashPoint)
{
    TestHero* hero = MakeHero(Defs::ZUALLY_TYPE::ALLIANCE, Near(0, 0));
    hero->SetReach(400);
    ZUGroupAssist& group = *hero->GetGroupController();
    TestMinion* guard = Minion(Defs::ZUALLY_TYPE::ENEMY, Near(100, 0), 0, 700);
    TestMinion* facility = Minion(Defs::ZUALLY_TYPE::ENEMY, Near(0, 150), 0, 701);
    ASSERT_TRUE(guard && facility);
    // Starts off zero, to show that a failed query resets the point instead of leaving the old one
    // in it.
    Vector2 pos{1, 1};

    EXPECT_TRUE(group.GetIsIdle(false));
    EXPECT_FALSE(group.GetIsAttack(false));
    EXPECT_FALSE(group.GetDashPos(pos));
    EXPECT_EQ(pos, Vector2());

    hero->SetDetectedGuard(guard);
    EXPECT_FALSE(group.GetIsIdle(false));
    EXPECT_TRUE(group.GetIsIdle(true)) << "a tower-like group looks only at facilities";
    EXPECT_FALSE(group.GetIsAttack(true));
    EXPECT_TRUE(group.GetIsAttack(false));

    hero->SetDetectedFacility(facility);
    EXPECT_FALSE(group.GetIsIdle(true));
    EXPECT_TRUE(group.GetIsAttack(false));
    group.NotifyTarget_toGroupC(guard);
    ASSERT_TRUE(group.GetDashPos(pos));
    EXPECT_EQ(pos, guard->GetPos()) << "the guard comes first";
    ASSERT_TRUE(group.GetDashFacilityPos(pos));
    EXPECT_EQ(pos, facility->GetPos());

    guard->SetCloaking(true);
    ASSERT_TRUE(group.GetDashPos(pos));
    EXPECT_EQ(pos, facility->GetPos()) << "a hidden guard gives way to the facility";
    EXPECT_FALSE(group.GetDashGuardPos(pos));
    EXPECT_EQ(pos, Vector2());

    // Detections out of reach are dropped.
    guard->SetCloaking(false);
    hero->SetReach(50);
    // Reading does the dropping: no frame runs between setting the reach and this call, yet the
    // detection stays gone once the reach is wide again. Both reads must therefore happen while
    // the reach is 50.
    EXPECT_EQ(hero->GetDetectedGuard(), nullptr);
    EXPECT_EQ(hero->GetDetectedFacility(), nullptr);
    hero->SetReach(400);
    EXPECT_EQ(hero->GetDetectedGuard(), nullptr) << "and stay dropped";
    EXPECT_TRUE(group.GetIsIdle(false));
}

} // namespace
} // namespace battle_test
