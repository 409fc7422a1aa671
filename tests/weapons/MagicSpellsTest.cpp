// The ten spells in a fake battle: what each does to which side, when, and
// with which values.
#include "MagicFixture.h"

#include <set>

#include "data/Formula.h"
#include "weapons/MagicArrowRain.h"
#include "weapons/MagicFireballs.h"
#include "weapons/MagicFreeze.h"
#include "weapons/MagicHealAngel.h"
#include "weapons/MagicMorph.h"
#include "weapons/MagicShieldMagic.h"
#include "weapons/MagicShieldPhysic.h"
#include "weapons/MagicSilence.h"
#include "weapons/MagicSpawnArmor.h"
#include "weapons/MagicTeleport.h"
#include "weapons/ZUMagicDesc.h"

namespace magic_testing {
namespace {

using Side = Defs::ZUALLY_TYPE;

// Runs spells directly, without the controller's buttons or cooldowns, so each test picks caster
// and parameters freely. The caster passed to Run decides which side is helped or harmed.
class SpellTest : public MagicTest {
protected:
    // A spell made from its template as the controller makes it.
    template <class Spell>
    Spell& MakeSpell(int index)
    {
        engine::GameObject* go =
            h.app().resources().instantiate(ZUMagicTemplates::TemplatePath(index), mhost->root.get());
        EXPECT_NE(go, nullptr);
        auto* spell = go->get<Spell>();
        EXPECT_NE(spell, nullptr) << "template " << index << " carries another spell";
        // Host and controller are in place before InitInfo runs, and InitInfo before any Run.
        spell->SetHost(mhost);
        spell->SetMagicController(magic);
        spell->InitInfo();
        return *spell;
    }
    // Keeps the order of the applier's list, so comparing with a vector checks order and number as
    // well as kind.
    static std::vector<Defs::TYPE_EFFECT> Kinds(const TestMinion& m)
    {
        std::vector<Defs::TYPE_EFFECT> out;
        for (ZUEffect* e : m.applier.GetEffects())
            out.push_back(e->GetEffectType());
        return out;
    }
};

TEST_F(SpellTest, EachTemplateCarriesTheSpellOfItsIndex)
{
    Start();
    // The real check is inside MakeSpell, which looks for the named spell type on the template.
    // Indices 0 to 9 each have one, and index 10 must have none.
    EXPECT_NE(&MakeSpell<MagicSpawnArmor>(0), nullptr);
    EXPECT_NE(&MakeSpell<MagicArrowRain>(1), nullptr);
    EXPECT_NE(&MakeSpell<MagicHealAngel>(2), nullptr);
    EXPECT_NE(&MakeSpell<MagicFreeze>(3), nullptr);
    EXPECT_NE(&MakeSpell<MagicShieldPhysic>(4), nullptr);
    EXPECT_NE(&MakeSpell<MagicFireballs>(5), nullptr);
    EXPECT_NE(&MakeSpell<MagicShieldMagic>(6), nullptr);
    EXPECT_NE(&MakeSpell<MagicTeleport>(7), nullptr);
    EXPECT_NE(&MakeSpell<MagicMorph>(8), nullptr);
    EXPECT_NE(&MakeSpell<MagicSilence>(9), nullptr);
    EXPECT_FALSE(h.app().resources().has(ZUMagicTemplates::TemplatePath(10)));
}

TEST_F(SpellTest, ArrowRainFiresOneArrowPerTickAtMostOnePerFrameThenStops)
{
    Start();
    Minion("enemy", Side::ENEMY, {200.0f, 0.0f});
    auto& rain = MakeSpell<MagicArrowRain>(1);
    EXPECT_EQ(rain.GetPoolCount(), MagicArrowRain::NUM_POOLED);

    // 60 frames a second: a tick every second frame, 30 arrows in about 0.9 to 1 s.
    rain.Run(myLeader, 100, 0, 30);
    int left = rain.GetArrowsLeft();
    ASSERT_EQ(left, 30);
    double t = 0.0;
    // The time limit ends the loop if the count stops falling; the bounds on t below would then
    // fail.
    while (rain.GetArrowsLeft() > 0 && t < 2.0) {
        h.step(1.0 / 60);
        t += 1.0 / 60;
        // Checked on every frame, so two arrows leaving in one frame fail even if the total time
        // is right.
        EXPECT_GE(rain.GetArrowsLeft(), left - 1);
        left = rain.GetArrowsLeft();
    }
    EXPECT_GT(t, 0.85);
    EXPECT_LT(t, 1.05);
    // The spell still counts as running on the frame that uses up the last arrow and ends within
    // the next two frames.
    EXPECT_TRUE(rain.IsMagicing());
    h.step(1.0 / 60);
    h.step(1.0 / 60);
    EXPECT_FALSE(rain.IsMagicing());
    // At most one a frame even when frames are long.
    rain.Run(myLeader, 100, 0, 5);
    for (int f = 1; f <= 5; ++f) {
        // A 0.2 s frame spans about six ticks of 1/30 s, yet the count may fall by just one:
        // missed ticks are not made up. Five such frames take it from 5 to 0.
        h.step(0.2);
        EXPECT_EQ(rain.GetArrowsLeft(), 5 - f);
    }
}

TEST_F(SpellTest, ArrowRainArrowsHitOnlyTheCastersEnemies)
{
    Start();
    TestMinion& enemy = Minion("enemy", Side::ENEMY, {200.0f, 0.0f});
    TestMinion& friendM = Minion("friend", Side::ALLIANCE, {-200.0f, 0.0f});
    auto& rain = MakeSpell<MagicArrowRain>(1);
    rain.Run(myLeader, 100, 0, 20);
    // The lowest pool size seen proves that arrows really left the pool; the full pool at the end
    // alone would also fit a rain that fired nothing.
    int lowestPool = rain.GetPoolCount();
    // 400 frames are about 6.7 s, while 20 arrows are released in under a second, so the rest is
    // time for them to land and return.
    for (int f = 0; f < 400; ++f) {
        h.step(1.0 / 60);
        lowestPool = std::min(lowestPool, rain.GetPoolCount());
    }
    EXPECT_LT(lowestPool, MagicArrowRain::NUM_POOLED);
    EXPECT_LT(enemy.Hp(), 100000.0);
    EXPECT_EQ(friendM.Hp(), 100000.0);
    // Every arrow came back to the pool.
    EXPECT_EQ(rain.GetPoolCount(), MagicArrowRain::NUM_POOLED);
}

TEST_F(SpellTest, ArrowRainWithoutEnemiesFiresNothingButTheCountStillFalls)
{
    Start();
    Minion("friend", Side::ALLIANCE, {-200.0f, 0.0f});
    auto& rain = MakeSpell<MagicArrowRain>(1);
    rain.Run(myLeader, 100, 0, 10);
    // Ten ticks need about a third of a second. The count reaches 0 while the pool stays full, so
    // a tick without a target uses up its arrow without taking one from the pool.
    h.advance(1.0, 60);
    EXPECT_EQ(rain.GetArrowsLeft(), 0);
    EXPECT_EQ(rain.GetPoolCount(), MagicArrowRain::NUM_POOLED);
}

TEST_F(SpellTest, RainAttackValueByMode)
{
    Start();
    auto& rain = MakeSpell<MagicArrowRain>(1);
    // Stage: the level's value itself.
    rain.Run(myLeader, 321, 2, 0);
    EXPECT_EQ(rain.GetAtkF(), 321);
    EXPECT_EQ(rain.GetAtkJ(), 2);

    int f = 0, j = 0;
    // PVP, cast by the player: measured on the opponent's strength (at least 1).
    mhost->mode = TYPE_INGAME::PVP;
    mhost->enemyAverage = 6;
    mhost->myAverage = 1;
    // The level's 321 and 2 are passed again but must not matter here; the expected pair comes
    // from the formula with the PVP base and strength 6. The player's own average is 1, so reading
    // the wrong side would show.
    rain.Run(myLeader, 321, 2, 0);
    Formula::GetProperAtk(MagicArrowRain::ATK_BASE_FOR_PVP, 6).GetIntNum_jiSu(f, j);
    EXPECT_EQ(rain.GetAtkF(), f);
    EXPECT_EQ(rain.GetAtkJ(), j);
    mhost->enemyAverage = 0;
    // A strength of 0 is raised to 1 before it reaches the formula.
    rain.Run(myLeader, 321, 2, 0);
    Formula::GetProperAtk(MagicArrowRain::ATK_BASE_FOR_PVP, 1).GetIntNum_jiSu(f, j);
    EXPECT_EQ(rain.GetAtkF(), f);
    // Cast by the opponent: measured on the player's deck.
    mhost->myAverage = 9;
    // The opponent's average is still 0 here, so the expected 9 can come just from the player's
    // side.
    rain.Run(enemyLeader, 321, 2, 0);
    Formula::GetProperAtk(MagicArrowRain::ATK_BASE_FOR_PVP, 9).GetIntNum_jiSu(f, j);
    EXPECT_EQ(rain.GetAtkF(), f);
    EXPECT_EQ(rain.GetAtkJ(), j);

    // Dungeon: its own base and the dungeon's level.
    mhost->mode = TYPE_INGAME::DUNGEON;
    mhost->dungeonLevel = 12;
    rain.Run(myLeader, 321, 2, 0);
    Formula::GetProperAtk(MagicArrowRain::ATK_BASE_FOR_DUNGEON, 12).GetIntNum_jiSu(f, j);
    EXPECT_EQ(rain.GetAtkF(), f);
    EXPECT_EQ(rain.GetAtkJ(), j);
}

TEST_F(SpellTest, FireballsAreAlwaysTenAndP2IsTheirBurn)
{
    Start();
    Minion("enemy", Side::ENEMY, {200.0f, 0.0f});
    auto& balls = MakeSpell<MagicFireballs>(5);
    EXPECT_EQ(balls.GetPoolCount(), MagicFireballs::COUNT_BALLS);
    // The last parameter is the burn in tenths of a second: 3 gives 0.3 s, 25 gives 2.5 s and 400
    // gives 40 s. For the rain the same position is the arrow count, so three different values
    // must all leave ten balls.
    for (int p2 : {3, 25, 400}) {
        balls.Run(myLeader, 50, 0, p2);
        EXPECT_EQ(balls.GetBallsLeft(), 10) << p2;
        EXPECT_FLOAT_EQ(balls.GetBurnDuration(), p2 * 0.1f);
        int left = balls.GetBallsLeft();
        int ticks = 0;
        // Stops as soon as the spell ends, or after 120 frames, which is 2 s. As the count may
        // drop by no more than one a frame, ten counted drops mean ten separate frames.
        for (int f = 0; f < 120 && balls.IsMagicing(); ++f) {
            h.step(1.0 / 60);
            if (balls.GetBallsLeft() < left)
                ++ticks;
            EXPECT_GE(balls.GetBallsLeft(), left - 1);
            left = balls.GetBallsLeft();
        }
        EXPECT_EQ(ticks, 10) << p2;
        EXPECT_FALSE(balls.IsMagicing());
        // Gives the balls of this round time to finish before the same spell is run again.
        h.advance(3.0, 60);
    }
}

TEST_F(SpellTest, FreezeByThePlayerFreezesOnlyTheOpponentsMinions)
{
    Start();
    TestMinion& enemy = Minion("enemy", Side::ENEMY, {200.0f, 0.0f});
    TestMinion& own = Minion("own", Side::ALLIANCE, {-200.0f, 0.0f});
    auto& freeze = MakeSpell<MagicFreeze>(3);
    // The first parameter is in tenths of a second: 25 freezes for 2.5 s.
    freeze.Run(myLeader, 25, 0, 0);
    EXPECT_EQ(Kinds(enemy), std::vector<Defs::TYPE_EFFECT>{Defs::TYPE_EFFECT::FREEZE});
    EXPECT_TRUE(Kinds(own).empty());
    ASSERT_EQ(enemy.applier.GetEffects().size(), 1u);
    EXPECT_FLOAT_EQ(enemy.applier.GetEffects()[0]->GetDuration(), 2.5f);
    ExpectPoolsIntact();
}

TEST_F(SpellTest, HealByThePlayerHealsOnlyThePlayersMinionsForSevenSeconds)
{
    Start();
    TestMinion& enemy = Minion("enemy", Side::ENEMY, {200.0f, 0.0f});
    TestMinion& own = Minion("own", Side::ALLIANCE, {-200.0f, 0.0f});
    auto& heal = MakeSpell<MagicHealAngel>(2);
    // Here the first two parameters are the healing number and its exponent part, not a time; the
    // duration is a constant of the spell.
    heal.Run(myLeader, 40, 1, 0);
    EXPECT_EQ(heal.GetHealF(), 40);
    EXPECT_EQ(heal.GetHealJ(), 1);
    EXPECT_TRUE(Kinds(enemy).empty());
    ASSERT_EQ(Kinds(own), std::vector<Defs::TYPE_EFFECT>{Defs::TYPE_EFFECT::HEAL});
    EXPECT_FLOAT_EQ(own.applier.GetEffects()[0]->GetDuration(), MagicHealAngel::HEAL_DURATION);
}

TEST_F(SpellTest, ShieldsCastByTheOpponentGuardOnlyTheOpponentsMinions)
{
    Start();
    TestMinion& enemy = Minion("enemy", Side::ENEMY, {200.0f, 0.0f});
    TestMinion& own = Minion("own", Side::ALLIANCE, {-200.0f, 0.0f});
    // With the opponent's leader as caster the helped side flips too. Both shields read their
    // first parameter as tenths of a second, so 40 lasts 4 s and 30 lasts 3 s.
    MakeSpell<MagicShieldPhysic>(4).Run(enemyLeader, 40, 0, 0);
    MakeSpell<MagicShieldMagic>(6).Run(enemyLeader, 30, 0, 0);
    // The effects stand in the order of the casts, physical first, and the duration checks below
    // rely on that.
    EXPECT_EQ(Kinds(enemy),
              (std::vector<Defs::TYPE_EFFECT>{Defs::TYPE_EFFECT::SHIELD_PHYSIC, Defs::TYPE_EFFECT::SHIELD_MAGIC}));
    EXPECT_TRUE(Kinds(own).empty());
    ASSERT_EQ(enemy.applier.GetEffects().size(), 2u);
    EXPECT_FLOAT_EQ(enemy.applier.GetEffects()[0]->GetDuration(), 4.0f);
    EXPECT_FLOAT_EQ(enemy.applier.GetEffects()[1]->GetDuration(), 3.0f);
}

TEST_F(SpellTest, StatusSpellsDoNothingWhileTheAbilityPoolGivesNone)
{
    Start();
    TestMinion& enemy = Minion("enemy", Side::ENEMY, {200.0f, 0.0f});
    auto& freeze = MakeSpell<MagicFreeze>(3);
    // Raised after the minion and the spell exist, so the cast itself is the one thing affected.
    // The same cast with 25 does freeze an enemy when the flag is off.
    mhost->rebuilding = true;
    freeze.Run(myLeader, 25, 0, 0);
    EXPECT_TRUE(Kinds(enemy).empty());
}

// One row per source of the summoned level. The name becomes part of the test's name, so it must
// be unique and use just letters, digits and underscores.
struct SpawnCase {
    const char* name;
    TYPE_INGAME mode;
    bool byPlayer;
    // Stage takes the cleared floor, 37, and dungeon the dungeon's level, 23. PVP takes the
    // average of the caster's own side plus one: 4 + 1 = 5 for the player, 8 + 1 = 9 for the
    // opponent. The rain, in contrast, measures itself on the other side.
    int expectedLevel;
};

class SpawnLevels : public SpellTest, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(SpawnLevels, LevelOfTheSummonedMinions)
{
    const SpawnCase& c = GetParam();
    Start();
    // All four sources are set in every case and all differ, so a level read from the wrong one
    // cannot match by chance.
    User().ClearFloor(37);
    mhost->mode = c.mode;
    mhost->dungeonLevel = 23;
    mhost->myAverage = 4;
    mhost->enemyAverage = 8;
    auto& spawn = MakeSpell<MagicSpawnArmor>(0);
    int p0 = 0, p1 = 0, p2 = 0;
    // For this spell p0 is the index of the minion to summon and p1 how many of them.
    Params(0, 3, p0, p1, p2);
    // Also catches a failed lookup, which would leave the zeros in place; with a count of 0 the
    // checks in the loop below would not run.
    ASSERT_GT(p1, 0);
    TestMinion* caster = c.byPlayer ? myLeader : enemyLeader;
    spawn.Run(caster, p0, p1, p2);
    ASSERT_EQ(mhost->spawned.size(), static_cast<size_t>(p1));
    // A set drops repeated ids, so equal sizes at the end mean that every summoned minion got its
    // own.
    std::set<uint32_t> ids;
    for (const auto& s : mhost->spawned) {
        EXPECT_EQ(s.ally, caster->GetAllyIndex());
        EXPECT_EQ(s.mbi._index, p0);
        EXPECT_EQ(s.mbi._rank, ZUDataManager::Instance().GetMinionInfo(p0).Rank());
        EXPECT_EQ(s.mbi._level, c.expectedLevel);
        EXPECT_EQ(s.mbi._reinforce, 0);
        EXPECT_FALSE(s.mbi._isOnDeck);
        ids.insert(s.mbi._id);
    }
    EXPECT_EQ(ids.size(), mhost->spawned.size());
}

INSTANTIATE_TEST_SUITE_P(Magic, SpawnLevels,
                         ::testing::Values(SpawnCase{"stage", TYPE_INGAME::STAGE, true, 37},
                                           SpawnCase{"dungeon", TYPE_INGAME::DUNGEON, true, 23},
                                           SpawnCase{"pvp_player", TYPE_INGAME::PVP, true, 5},
                                           SpawnCase{"pvp_opponent", TYPE_INGAME::PVP, false, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpellTest, ASpawnOfAnIndexTheDataDoesNotHaveIsSkipped)
{
    Start();
    auto& spawn = MakeSpell<MagicSpawnArmor>(0);
    // Valid indices run from 0 to count - 1. The count itself and -1 lie just outside and must
    // spawn nothing, while count - 1 must still give its two minions.
    const int count = ZUDataManager::Instance().GetTotalMinionCount();
    spawn.Run(myLeader, count, 3, 0);
    spawn.Run(myLeader, -1, 3, 0);
    EXPECT_TRUE(mhost->spawned.empty());
    EXPECT_TRUE(h.log_contains("nothing spawned"));
    spawn.Run(myLeader, count - 1, 2, 0);
    EXPECT_EQ(mhost->spawned.size(), 2u);
}

class MorphTest : public SpellTest {
protected:
    TestMinion* weak = nullptr;
    TestMinion* strongFirst = nullptr;
    TestMinion* strongLater = nullptr;
    TestMinion* own = nullptr;
    MagicMorph* morph = nullptr;

    void SetUp() override
    {
        Start();
        weak = &Minion("weak", Side::ENEMY, {100.0f, 0.0f});
        strongFirst = &Minion("strongFirst", Side::ENEMY, {200.0f, 0.0f});
        strongLater = &Minion("strongLater", Side::ENEMY, {300.0f, 50.0f});
        own = &Minion("own", Side::ALLIANCE, {-100.0f, 0.0f});
        // The two 5s test the tie, which goes to the one later in the list. The player's own
        // minion has the highest rank, so a morph cast by the player must pass it over because of
        // its side, not its rank.
        mhost->ranks = {{weak, 2}, {strongFirst, 5}, {strongLater, 5}, {own, 7}};
        morph = &MakeSpell<MagicMorph>(8);
    }
    // Asks whether the minion is listed on the field, not whether it lives: a morphed minion is
    // missing here although it has not died.
    bool Alive(ZUBaseActor* a)
    {
        auto list = mhost->Get_AllAliveMinions();
        return std::find(list.begin(), list.end(), a) != list.end();
    }
};

TEST_F(MorphTest, TheStrongestEnemyBecomesASheepAndComesBackWhereTheSheepStands)
{
    // The target is chosen at once, but the swap waits for the morph animation, so nothing is
    // spawned yet.
    morph->Run(myLeader, 0, 0, 0);
    EXPECT_EQ(morph->GetTarget(), strongLater);
    EXPECT_TRUE(morph->game_object().active_self());
    EXPECT_TRUE(mhost->spawned.empty());

    // The extra 0.05 s carries the clock just past the swap.
    h.advance(morph->m_timeMorphAnimation + 0.05);
    ASSERT_EQ(mhost->spawned.size(), 1u);
    const auto& sheep = mhost->spawned[0];
    EXPECT_EQ(sheep.ally, Side::ENEMY);
    EXPECT_EQ(sheep.mbi._index, MagicMorph::SHEEP_INDEX);
    EXPECT_EQ(sheep.mbi._rank, MagicMorph::SHEEP_RANK);
    ZUBaseActor* sheepActor = sheep.actor.get();
    ASSERT_NE(sheepActor, nullptr);
    EXPECT_EQ(sheepActor->GetPos(), (Vector2{300.0f, 50.0f}));
    // The morphed minion is kept far off the field and out of the alive lists while the sheep
    // takes its place and side.
    EXPECT_EQ(strongLater->GetPos(), (Vector2{30000.0f, 30000.0f}));
    EXPECT_FALSE(Alive(strongLater));
    EXPECT_TRUE(morph->IsTrackSheep());

    // The sheep wanders meanwhile; the minion returns where it stands.
    mhost->MoveMinionInstantly(sheepActor, {150.0f, 20.0f});
    // The wait is split in two, first up to the change back and then its animation. After both,
    // the minion must be listed again and the sheep dead.
    h.advance(morph->m_timeMorphing - morph->m_timeMorphAnimation);
    h.advance(morph->m_timeMorphAnimation);
    EXPECT_TRUE(Alive(strongLater));
    EXPECT_TRUE(strongLater->IsAlive());
    // The position is the sheep's last one, not the (300, 50) where the minion was morphed.
    EXPECT_EQ(strongLater->GetPos(), (Vector2{150.0f, 20.0f}));
    EXPECT_FALSE(sheepActor->IsAlive());
    EXPECT_FALSE(morph->IsTrackSheep());
    h.advance(0.1);
    EXPECT_FALSE(morph->IsMoving());
    EXPECT_FALSE(morph->game_object().active_self());
}

TEST_F(MorphTest, AKilledSheepKillsTheMorphedMinionForGood)
{
    morph->Run(myLeader, 0, 0, 0);
    h.advance(morph->m_timeMorphAnimation + 0.05);
    ASSERT_EQ(mhost->spawned.size(), 1u);
    auto* sheep = dynamic_cast<TestMinion*>(mhost->spawned[0].actor.get());
    ASSERT_NE(sheep, nullptr);
    // Killed directly, as a fight would do it, before the morph time runs out. When the time
    // comes, the hidden minion must die with it instead of returning.
    sheep->Die();
    h.advance(morph->m_timeMorphing + morph->m_timeMorphAnimation);
    EXPECT_FALSE(strongLater->IsAlive());
    EXPECT_FALSE(Alive(strongLater));
    EXPECT_FALSE(morph->game_object().active_self());
}

TEST_F(MorphTest, OpponentsMorphTakesThePlayersStrongestAndPutsItAsideOnTheOtherSide)
{
    morph->Run(enemyLeader, 0, 0, 0);
    EXPECT_EQ(morph->GetTarget(), own);
    h.advance(morph->m_timeMorphAnimation + 0.05);
    ASSERT_EQ(mhost->spawned.size(), 1u);
    EXPECT_EQ(mhost->spawned[0].ally, Side::ALLIANCE);
    // The x sign follows the side of the morphed minion: +30000 for the opponent's, -30000 for the
    // player's.
    EXPECT_EQ(own->GetPos(), (Vector2{-30000.0f, 30000.0f}));
}

TEST_F(MorphTest, NoEnemyMinionMeansNothingIsMorphed)
{
    morph->Run(myLeader, 0, 0, 0);
    // One full morph runs to its end first, so the spell has had a target. The second Run must
    // then find none and not fall back on the old one.
    h.advance(20.0);
    // Clears the first sheep, so a spawn found at the end can come from the second Run alone.
    mhost->spawned.clear();
    for (ZUBaseActor* m : {weak, strongFirst, strongLater})
        dynamic_cast<TestMinion*>(m)->Die();
    morph->Run(myLeader, 0, 0, 0);
    EXPECT_FALSE(morph->game_object().active_self());
    h.advance(12.0);
    EXPECT_TRUE(mhost->spawned.empty());
}

class TeleportTest : public SpellTest {
protected:
    MagicTeleport* teleport = nullptr;
    void SetUp() override
    {
        Start();
        teleport = &MakeSpell<MagicTeleport>(7);
    }
};

TEST_F(TeleportTest, SendsEnemiesInThePortalBackToTheirStart)
{
    TestMinion& near = Minion("near", Side::ENEMY, {310.0f, 10.0f});
    TestMinion& far = Minion("far", Side::ENEMY, {600.0f, 0.0f});
    TestMinion& own = Minion("own", Side::ALLIANCE, {300.0f, 0.0f});
    mhost->hasLeading = true;
    mhost->leadingPos = {300.0f, 0.0f};
    mhost->leadingPoint = 3;
    // The first parameter is the portal's time in tenths of a second, so 20 gives the 2 s. The
    // nearby minion stands about 14 units from the portal, the distant one 300.
    teleport->Run(myLeader, 20, 60, 0); // 2 s portal
    // The portal opens a moment after the cast, not inside Run.
    EXPECT_FALSE(teleport->IsMagicing());
    h.advance(0.12);
    ASSERT_TRUE(teleport->IsMagicing());
    EXPECT_EQ(teleport->GetPortalPos(), (Vector2{300.0f, 0.0f}));
    ASSERT_NE(teleport->GetPortal(), nullptr);
    EXPECT_TRUE(teleport->GetPortal()->active_self());
    EXPECT_EQ(near.GetPos(), (Vector2{30000.0f, 30000.0f}));
    // The player's minion stands exactly at the portal's centre and stays, so side counts as well
    // as distance.
    EXPECT_EQ(own.GetPos(), (Vector2{300.0f, 0.0f}));
    EXPECT_EQ(far.GetPos(), (Vector2{600.0f, 0.0f}));
    // A minion on its way takes one effect from the free ones, and the effect is back once the
    // minion has arrived.
    EXPECT_EQ(teleport->GetFreeEffectCount(), static_cast<size_t>(MagicTeleport::NUM_EFFECTS - 1));

    h.advance(1.0);
    // Back at the enemy's start, the last path point.
    EXPECT_EQ(near.GetPos(), mhost->path.back());
    EXPECT_EQ(teleport->GetFreeEffectCount(), static_cast<size_t>(MagicTeleport::NUM_EFFECTS));

    // A minion walking in later is taken too, while the portal is open.
    far.Place({290.0f, 0.0f}, {290.0f, 0.0f});
    // About 1.5 s after the cast, so the portal is still open; the second after that takes the
    // clock past its 2 s.
    h.advance(0.35);
    EXPECT_EQ(far.GetPos(), (Vector2{30000.0f, 30000.0f}));

    h.advance(1.0);
    EXPECT_FALSE(teleport->IsMagicing());
    EXPECT_FALSE(teleport->GetPortal()->active_self());
    // Closing the portal does not end the spell object at once: it stays active for a while and
    // switches itself off later.
    EXPECT_TRUE(teleport->game_object().active_self());
    h.advance(5.0);
    EXPECT_FALSE(teleport->game_object().active_self());
}

TEST_F(TeleportTest, ALeaderStillAtItsStartOpensThePortalTwoPointsBeforeTheEnd)
{
    // Two ways to have no useful leader, one found at point 0 and none found at all, must give the
    // same place. With five path points that is path[2], at (0, 0).
    for (bool found : {true, false}) {
        mhost->hasLeading = found;
        mhost->leadingPos = {900.0f, 0.0f};
        mhost->leadingPoint = 0;
        teleport->Run(myLeader, 10, 60, 0);
        h.advance(0.15);
        EXPECT_EQ(teleport->GetPortalPos(), mhost->GetPathPosLast(2)) << found;
        // Lets the first portal run out completely, as both rounds use the same spell object.
        h.advance(7.0);
    }
}

TEST_F(TeleportTest, OpponentsTeleportReturnsThePlayersMinionToThePlayersStart)
{
    TestMinion& mine = Minion("mine", Side::ALLIANCE, {100.0f, 0.0f});
    mhost->hasLeading = true;
    mhost->leadingPos = {100.0f, 0.0f};
    mhost->leadingPoint = 4;
    teleport->Run(enemyLeader, 10, 60, 0);
    h.advance(0.15);
    // Parking place and return point both follow the minion's side: negative x, then the first
    // path point at (-900, 0).
    EXPECT_EQ(mine.GetPos(), (Vector2{-30000.0f, 30000.0f}));
    h.advance(1.0);
    EXPECT_EQ(mine.GetPos(), mhost->path.front());
}

TEST_F(TeleportTest, OneMinionPerStep)
{
    std::vector<TestMinion*> crowd;
    // The three stand at x = 0, 1 and 2, all within the portal from the start, so just the pace of
    // the spell can hold them back.
    for (int i = 0; i < 3; ++i)
        crowd.push_back(&Minion("m" + std::to_string(i), Side::ENEMY, {float(i), 0.0f}));
    mhost->hasLeading = true;
    mhost->leadingPos = {0.0f, 0.0f};
    mhost->leadingPoint = 2;
    teleport->Run(myLeader, 30, 60, 0);
    auto away = [&] {
        int n = 0;
        for (TestMinion* m : crowd)
            n += m->GetPos().x > 10000.0f;
        return n;
    };
    h.advance(0.12);
    EXPECT_EQ(away(), 1);
    h.advance(0.3);
    // About 0.42 s after the cast a second minion has been taken and the first is still away,
    // which gives 2.
    EXPECT_EQ(away(), 2);
}

TEST_F(SpellTest, LevelTextsFillTheirFormatsFromTheParameters)
{
    const ZUDataManager& data = ZUDataManager::Instance();
    // Tenths as seconds: 25 shows 2.5, 30 shows 3.
    EXPECT_NE(ZUMagicDesc::FormatDesc(3, 25, 0, 0).find("2.5"), std::string::npos);
    const std::string three = ZUMagicDesc::FormatDesc(9, 30, 0, 0);
    EXPECT_NE(three.find('3'), std::string::npos);
    // A whole number of seconds drops its decimal, so "3.0" must not appear.
    EXPECT_EQ(three.find("3.0"), std::string::npos);
    EXPECT_EQ(three.find('{'), std::string::npos);
    // Spawn: the count and the minion's name.
    const std::string spawn = ZUMagicDesc::FormatDesc(0, 137, 4, 0);
    EXPECT_NE(spawn.find('4'), std::string::npos);
    EXPECT_NE(spawn.find(data.GetLocalizedString("m137")), std::string::npos);
    // Rain: arrows and the big number in display form.
    const std::string rain = ZUMagicDesc::FormatDesc(1, 1500, 1, 30);
    EXPECT_NE(rain.find("30"), std::string::npos);
    EXPECT_NE(rain.find(ZUDouble(1500, 1).GetStringNum()), std::string::npos);
    // Every level of every magic reads with no placeholder left.
    for (int m = 0; m < Defs::TOTAL_MAGICS; ++m)
        for (int lev = 0; lev < Defs::MAX_MAGIC_LEVEL; ++lev) {
            const std::string text = ZUMagicDesc::GetLevelDesc(m, lev);
            EXPECT_FALSE(text.empty()) << m << "/" << lev;
            EXPECT_EQ(text.find("{0}"), std::string::npos) << m << "/" << lev << ": " << text;
            EXPECT_EQ(text.find("{1}"), std::string::npos) << m << "/" << lev << ": " << text;
        }
    // A magic or a level one past the end gives an empty text instead of a failure.
    EXPECT_TRUE(ZUMagicDesc::GetLevelDesc(10, 0).empty());
    EXPECT_TRUE(ZUMagicDesc::GetLevelDesc(0, 10).empty());
}

} // namespace
} // namespace magic_testing
