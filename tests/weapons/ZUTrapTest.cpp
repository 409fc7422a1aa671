// Traps: hidden and undetectable once set up; an enemy minion within reach
// springs it (it shows and dies at once); 0.6 s later it explodes with the
// attack it was set up with on the enemies of its side around it.
#include "ProjectileFixture.h"

#include "engine/anim/SpriteRenderer.h"
#include "engine/AudioSource.h"
#include "weapons/ZUTrap.h"

using Defs::ZUALLY_TYPE;

namespace {

// Places a trap in the host's battle, puts minions near it and steps the clock to follow its
// states. PlaceTrap makes the object and optionally sets it up, then the tests read life,
// visibility, health and camera shakes between steps. The order matters: springing shows after one
// step, while the damage must not show until the delay has run.
constexpr float DT = 0.05f;

class TrapTest : public ProjectileTest {
protected:
    // Radius and reach are separate: 100 decides who springs the trap and 120 whom the explosion
    // hits. Without setUp the trap is given no host, side or attack.
    ZUTrap* PlaceTrap(ZUALLY_TYPE side, Vector2 at, bool setUp = true)
    {
        ZUTrap* trap = nullptr;
        h.build([&] {
            auto& go = engine::create_object("trap", host->root.get());
            go.add_component<engine::SpriteRenderer>();
            go.add_component<engine::AudioSource>();
            trap = &go.add_component<ZUTrap>();
            trap->SetRadius(120.0f);
            trap->SetReach(100.0f);
            trap->SetGroundPos(at);
            if (setUp)
                trap->InitTrapInfo(host, side, 300, 0);
        });
        h.step(DT);
        return trap;
    }
    float Alpha(ZUTrap* t) { return t->game_object().get<engine::SpriteRenderer>()->color().a; }
};

TEST_F(TrapTest, AnEnemyTrapSpringsOnAPlayerMinionAndExplodesWithItsAttack)
{
    TestMinion& walker = Minion("walker", ZUALLY_TYPE::ALLIANCE, {700, 0});
    // This minion is about 117 from the trap (100 across, 60 up), beyond the reach of 100 but
    // inside the blast radius of 120, so it is hit without springing the trap.
    TestMinion& beside = Minion("beside", ZUALLY_TYPE::ALLIANCE, {600, 60});
    TestMinion& far = Minion("far", ZUALLY_TYPE::ALLIANCE, {800, 0});
    TestMinion& ownSide = Minion("own side", ZUALLY_TYPE::ENEMY, {520, 0});
    ZUTrap* trap = PlaceTrap(ZUALLY_TYPE::ENEMY, {500, 0});
    ASSERT_TRUE(trap->IsAlive());
    EXPECT_FALSE(trap->isDetectable());
    EXPECT_FLOAT_EQ(Alpha(trap), 0.0f);
    h.step(DT);
    EXPECT_TRUE(trap->IsAlive()) << "nobody within its reach yet";

    h.build([&] { walker.Place(walker.GetPos(), {560, 0}); });
    h.step(DT);
    EXPECT_FALSE(trap->IsAlive());
    EXPECT_FALSE(trap->isCloaking());
    EXPECT_FLOAT_EQ(Alpha(trap), 1.0f);
    EXPECT_DOUBLE_EQ(walker.Hp(), 100000.0);

    // 13 steps make 0.65 s, just past the 0.6 s delay.
    for (int i = 0; i < 13; ++i)
        h.step(DT);
    EXPECT_DOUBLE_EQ(walker.Hp(), 100000.0 - 300.0);
    EXPECT_DOUBLE_EQ(beside.Hp(), 100000.0 - 300.0);
    EXPECT_DOUBLE_EQ(far.Hp(), 100000.0);
    EXPECT_DOUBLE_EQ(ownSide.Hp(), 100000.0);
    EXPECT_EQ(camera->weakShakes, 1);
    ASSERT_NE(trap->GetHit(), nullptr);
    EXPECT_TRUE(trap->GetHit()->game_object().active_self());
    EXPECT_FLOAT_EQ(Alpha(trap), 0.0f);
}

TEST_F(TrapTest, ATrapThatWasNeverSetUpNeverSprings)
{
    TestMinion& walker = Minion("walker", ZUALLY_TYPE::ALLIANCE, {520, 0});
    ZUTrap* trap = PlaceTrap(ZUALLY_TYPE::ENEMY, {500, 0}, false);
    // One second is longer than the delay, so an explosion would have shown by now, with the
    // walker only 20 away.
    for (int i = 0; i < 20; ++i)
        h.step(DT);
    EXPECT_FALSE(trap->IsAlive());
    EXPECT_DOUBLE_EQ(walker.Hp(), 100000.0);
    EXPECT_EQ(camera->weakShakes, 0);
}

} // namespace
