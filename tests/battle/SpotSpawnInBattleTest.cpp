// The summoning spot in a real battle: a minion of the template's index
// waits in the servant pool from the spot's creation; fired, the spot
// summons it beside its attacker, on the attacker's side, at the stage's
// level, and goes back to its owner 1 s later. Also: the battle controller
// answers the weapons' questions about leaders, paths and allies.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ResourceRegistry.h"
#include "tests/battle/GameControllerFixture.h"
#include "weapons/IWeapon.h"
#include "weapons/ZUSpotSpawn.h"
#include "weapons/ZUWeaponMaker.h"
#include "weapons/ZUWeaponTemplates.h"

namespace battle_test {
namespace {

using Side = Defs::ZUALLY_TYPE;

constexpr int SPAWN_SPOT = 926;
// Must equal minionIndex in the template text in SetUp, or Summoned and the pool counts would look
// at the wrong minions.
constexpr int SUMMONED = 1;

// Plays the weapon's owner. A returned spot is counted and switched off but not destroyed, so a
// test can fire the same one again.
class CountingOwner : public engine::Component, public IWeapon {
public:
    int returns = 0;
    void TrashRangeWeapon(ZUWeapon* range) override
    {
        ++returns;
        range->game_object().set_active(false);
    }
};

class SpotSpawnTest : public battle_test::GameControllerFixture {
protected:
    void SetUp() override
    {
        // The stage number doubles as the expected level of the summoned minions in the first
        // test.
        Start({.stage = 7});
        GC().GetHero()->SetGroundPos({-5000, 0});
        GC().GetEnemyHero()->SetGroundPos({5000, 0});
        engine::json::Json tmpl = *engine::json::parse(
            R"({"class": "ZUSpotSpawn", "sprite": "s", "fields": {"minionIndex": 1}})");
        // The template has to be registered before Make asks for it. The parsed data is captured
        // by copy because the builder runs after SetUp has returned and its local is gone.
        h->app().resources().add(ZUWeaponMaker::TemplatePath(SPAWN_SPOT), [tmpl](engine::GameObject* parent) {
            return ZUWeaponTemplates::Build(tmpl, parent, "test spawn spot");
        });
        h->build([this] { owner = &engine::create_object("Owner").add_component<CountingOwner>(); });
    }
    // Gives null when no weapon was made or when it is of another class, so callers assert the
    // result before using it.
    ZUSpotSpawn* Make()
    {
        ZUWeapon* w = nullptr;
        h->build([&] { w = ZUWeaponMaker::MakeWeapon(SPAWN_SPOT, owner, &GC()); });
        return dynamic_cast<ZUSpotSpawn*>(w);
    }
    // Order matters: a spot that went back to its owner is inactive, so it is switched on first,
    // and its attack is set before ResetInfo, which does the firing.
    void Fire(ZUSpotSpawn* spot, ZUBaseActor* attacker)
    {
        h->build([&] {
            spot->game_object().set_active(true);
            spot->SetAtk(100, 0, 0.0f);
            spot->ResetInfo(nullptr, attacker, attacker->GetPos());
        });
    }
    // The alive minions of the summoned index.
    std::vector<TestMinion*> Summoned()
    {
        // Builds a new list on each call, covering both sides. The cast relies on minions of this
        // index being built as TestMinion.
        std::vector<TestMinion*> out;
        for (ZUBaseActor* a : GC().Get_AllAliveMinions())
            if (a->GetIndex() == SUMMONED)
                out.push_back(static_cast<TestMinion*>(a));
        return out;
    }

    CountingOwner* owner = nullptr;
};

TEST_F(SpotSpawnTest, ItSummonsBesideItsAttackerOnItsSideAtTheStagesLevel)
{
    // Taken before the spot exists, since making it, not firing it, is what adds the waiting
    // minion to the pool.
    const size_t pooledBefore = GC().GetPooledServantCount(SUMMONED);
    ZUSpotSpawn* spot = Make();
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(GC().GetPooledServantCount(SUMMONED), pooledBefore + 1);

    // One spot serves both sides in turn, which also shows that it works again after its return.
    // Minions from the first pass may still be alive, so the second compares with a fresh count
    // and clears the return counter.
    for (Side side : {Side::ALLIANCE, Side::ENEMY}) {
        SCOPED_TRACE(static_cast<int>(side));
        TestMinion* necromancer = Minion(side, {100, 0}, 0, side == Side::ALLIANCE ? 600 : 601);
        ASSERT_NE(necromancer, nullptr);
        const size_t before = Summoned().size();
        owner->returns = 0;
        Fire(spot, necromancer);
        std::vector<TestMinion*> summoned = Summoned();
        ASSERT_EQ(summoned.size(), before + 1);
        // Relies on the newest minion standing last in the controller's list of the living.
        TestMinion* raised = summoned.back();
        EXPECT_EQ(raised->GetAllyIndex(), side);
        EXPECT_EQ(raised->level, 7);
        EXPECT_TRUE(raised->noEffectRelic);
        const Vector2 d = raised->GetPos() - necromancer->GetPos();
        // The summoned minion may appear on either side of its attacker, so only the size of the
        // horizontal gap is checked: 50 to 80 units.
        EXPECT_GE(std::fabs(d.x), 50.0f);
        EXPECT_LE(std::fabs(d.x), 80.0f);
        EXPECT_NE(raised->GetID(), necromancer->GetID());
        EXPECT_EQ(owner->returns, 0);
        // The extra 0.05 s keeps the check clear of the frame on which the 1 s timer ends.
        Seconds(1.05);
        EXPECT_EQ(owner->returns, 1) << "back 1 s after firing";
    }
}

TEST_F(SpotSpawnTest, InPvpTheLevelIsOneAboveTheSummonersDeckAverage)
{
    // The two averages differ so that a mixed-up side would show: 4 + 1 = 5 for the alliance, 9 +
    // 1 = 10 for the enemy. Both are set before PVP is prepared.
    n.deck->averageReinforce = 4;
    n.pvp->enemyAverageReinforce = 9;
    GC().PrepareForPVP();
    Frames(2);
    ASSERT_EQ(GC().GetTypeIngame(), ZUGameController::TYPE_INGAME::PVP);
    EXPECT_EQ(ZUSpotSpawn::SummonLevel(GC(), Side::ALLIANCE), 5);
    EXPECT_EQ(ZUSpotSpawn::SummonLevel(GC(), Side::ENEMY), 10);

    // The opponent's summoner raises a minion on the opponent's side.
    ZUSpotSpawn* spot = Make();
    ASSERT_NE(spot, nullptr);
    TestMinion* opponent = Minion(Side::ENEMY, {100, 0}, 0, 800);
    ASSERT_NE(opponent, nullptr);
    Fire(spot, opponent);
    std::vector<TestMinion*> summoned = Summoned();
    ASSERT_EQ(summoned.size(), 1u);
    EXPECT_EQ(summoned[0]->GetAllyIndex(), Side::ENEMY);
    EXPECT_EQ(summoned[0]->level, 10);
}

TEST_F(SpotSpawnTest, InADungeonTheLevelIsTheDungeonsReinforcement)
{
    GC().PrepareForDungeon(1, 0, 0);
    Frames(2);
    ASSERT_EQ(GC().GetTypeIngame(), ZUGameController::TYPE_INGAME::DUNGEON);
    ASSERT_NE(GC().GetDungeonProperReinforce(), User().GetCurrentFloor()) << "the two rules must differ here";
    // Unlike in PVP, both sides get the same level here.
    EXPECT_EQ(ZUSpotSpawn::SummonLevel(GC(), Side::ALLIANCE), GC().GetDungeonProperReinforce());
    EXPECT_EQ(ZUSpotSpawn::SummonLevel(GC(), Side::ENEMY), GC().GetDungeonProperReinforce());
}

TEST_F(SpotSpawnTest, WithoutAnAttackerNothingIsSummonedAndTheSpotStillReturns)
{
    ZUSpotSpawn* spot = Make();
    ASSERT_NE(spot, nullptr);
    h->build([&] {
        spot->game_object().set_active(true);
        // Fired by hand because Fire reads the attacker's position and so cannot take a null one.
        spot->ResetInfo(nullptr, nullptr, {0, 0});
    });
    EXPECT_TRUE(Summoned().empty());
    Seconds(1.05);
    EXPECT_EQ(owner->returns, 1);
}

TEST_F(SpotSpawnTest, TheControllerAnswersTheWeaponsQuestions)
{
    // Asking through the interface checks the answers a weapon would get, not just the
    // controller's own methods.
    IWeaponHost& host = GC();
    EXPECT_EQ(host.GetHero(), GC().GetHero());
    EXPECT_EQ(host.GetEnemyHero(), GC().GetEnemyHero());
    ASSERT_NE(host.GetPathController(), nullptr);
    EXPECT_EQ(host.GetPathController(), GC().GetPathController());
    TestMinion* a = Minion(Side::ENEMY, {0, 0}, 0, 700);
    TestMinion* b = Minion(Side::ENEMY, {300, 0}, 0, 701);
    Minion(Side::ENEMY, {900, 0}, 0, 702);
    ZUBaseActor* found = nullptr;
    EXPECT_TRUE(host.DetectClosestAlliance(a, found));
    EXPECT_EQ(found, b);
    // The third argument is an ally to leave out. With b at 300 excluded, the search has to settle
    // on another one, such as the minion at 900.
    EXPECT_TRUE(host.DetectClosestAlliance(a, found, b));
    EXPECT_NE(found, b);
}

} // namespace
} // namespace battle_test
