/*
 * Checks what happens when minions strike, are struck or use skills, mostly by calling
 * ApplyDamage, PlaySkill, Trigger_Skill or HandleEvent directly instead of waiting for a fight to
 * develop. Most opponents neither move nor attack, which keeps hit points and positions under the
 * control of the case. Chances are tested in two ways: a queued draw pins the exact limit, and a
 * seeded run of many tries measures the rate. Weapons are not followed to their hit; the cases
 * read the launches that the test minion records.
 */
#include "MinionFixture.h"

namespace {

using namespace minion_test;
using STATE = ZUMinion::STATE;
using Defs::ZUALLY_TYPE;

// StrikeRows has no row of index 1, so the fighter uses what the fixture provides. Several other
// indexes carry rules of their own, such as skill caps and bombs, and cannot be renumbered freely.
constexpr int kFighter = 1;
constexpr int kDummy = 2;
constexpr int kElf = 3;
constexpr int kOrc = 4;
constexpr int kHealer = 5;    // an ally skill, no strike
constexpr int kTwoSkills = 6; // a second skill one time in (interval + 1)
constexpr int kSiege = 7;     // seeks towers, never turns on attackers
constexpr int kMulti = 9;
constexpr int kCapped = 113;  // at most five skills a life
constexpr int kBomber = 23;
constexpr int kBomber28 = 28;

// Base for most rows: it stands still and has no attack, so a change in its hit points comes from
// the calls of the case and not from a brawl nearby.
Row Dummy(int index)
{
    Row r;
    r.index = index;
    r.notMove = true;
    r.hasAtk = false;
    return r;
}

// A Dummy with a skill. The value 2500 is per mille of the attack, so an attack of 100 gives 250,
// and a reach of 300 covers the distances used in the skill cases.
Row Skilled(int index, Defs::TYPE_TARGET_SKILL target)
{
    Row r = Dummy(index);
    r.skillIndex = 30;
    r.skillTarget = target;
    r.skillDelay = 0.5f;
    r.skillValue = 2500;
    r.skillValue2 = 4.0f;
    r.reach = 300.0f;
    return r;
}

std::vector<Row> StrikeRows()
{
    Row elf = Dummy(kElf);
    elf.species = Defs::SPECIES::ELF;
    Row orc = Dummy(kOrc);
    orc.species = Defs::SPECIES::ORC;
    orc.delayAtk = 2.0f;
    Row two = Skilled(kTwoSkills, Defs::TYPE_TARGET_SKILL::ENEMY_REGION);
    two.skill2Index = 31;
    two.skill2Interval = 3;
    two.skill2Value = 500;
    two.skill2Value2 = 1.5f;
    Row siege = Dummy(kSiege);
    siege.likeTower = true;
    Row multi;
    // This row and the bombers start from a plain Row and not from Dummy, since they have to be
    // able to strike.
    multi.index = kMulti;
    multi.multiAtk = true;
    Row bomber;
    bomber.index = kBomber;
    // Being undead, a bomber would qualify for rising, which is what gives the check that it never
    // does so its meaning.
    bomber.species = Defs::SPECIES::UNDEAD;
    Row bomber28 = bomber;
    bomber28.index = kBomber28;
    return {Dummy(kDummy), elf, orc, Skilled(kHealer, Defs::TYPE_TARGET_SKILL::ALLIANCE_ALONE), two, siege, multi,
            Skilled(kCapped, Defs::TYPE_TARGET_SKILL::ENEMY_REGION), bomber, bomber28,
            Skilled(26, Defs::TYPE_TARGET_SKILL::ENEMY_REGION), Skilled(31, Defs::TYPE_TARGET_SKILL::ENEMY_REGION),
            Skilled(114, Defs::TYPE_TARGET_SKILL::ENEMY_REGION), Skilled(40, Defs::TYPE_TARGET_SKILL::ENEMY_REGION)};
}

class MinionStrikeTest : public MinionTest {
protected:
    MinionStrikeTest() : MinionTest(StrikeRows()) {}
    // The random source is shared between cases. Clearing it in the destructor also covers a case
    // that leaves early on a failed ASSERT with draws still queued.
    ~MinionStrikeTest() override { engine::rng().clear_script(); }
};

TEST_F(MinionStrikeTest, AnElfDodgesAFifthOfTheHitsEntirely)
{
    TestMinion& elf = SpawnNew(kElf, ZUALLY_TYPE::ALLIANCE, {0, 0});
    TestMinion& foe = SpawnNew(kFighter, ZUALLY_TYPE::ENEMY, {300, 0});
    // A dodge leaves no trace: no damage, no attacker, no new target.
    engine::rng().queue_float(0.19f);
    elf.ApplyDamage(&foe, 10, 0, false);
    EXPECT_DOUBLE_EQ(elf.Get_CurrentHp().GetDouble(), 1000);
    EXPECT_EQ(elf.Get_UnderAttacker(), nullptr);
    EXPECT_EQ(elf.GetTarget(), nullptr);
    // The limit itself counts as a hit: 0.19 dodges, 0.2 does not. This hit also proves that the
    // missing traces above came from the dodge.
    engine::rng().queue_float(0.2f);
    elf.ApplyDamage(&foe, 10, 0, false);
    EXPECT_DOUBLE_EQ(elf.Get_CurrentHp().GetDouble(), 990);
    EXPECT_EQ(elf.GetTarget(), &foe);

    for (uint64_t seed : {1u, 2u, 3u}) {
        engine::rng().Seed(seed);
        // Healing to the full 1000 before each seed keeps the elf alive, because 900 hits of 1
        // leave at least 100 even if none is dodged.
        elf.ApplyHeal(ZUDouble(1000));
        int landed = 0;
        const int hits = 900;
        for (int i = 0; i < hits; ++i) {
            const double before = elf.Get_CurrentHp().GetDouble();
            elf.ApplyDamage(&foe, 1, 0, false);
            landed += elf.Get_CurrentHp().GetDouble() < before ? 1 : 0;
        }
        // With 900 tries at 0.2 the standard deviation is about 0.013, so a tolerance of 0.04 is
        // three of them.
        EXPECT_NEAR(1.0 - static_cast<double>(landed) / hits, 0.2, 0.04) << "seed " << seed;
    }
    // Others never dodge.
    TestMinion& human = SpawnNew(kDummy, ZUALLY_TYPE::ALLIANCE, {0, 50});
    for (int i = 0; i < 100; ++i)
        human.ApplyDamage(&foe, 1, 0, false);
    EXPECT_DOUBLE_EQ(human.Get_CurrentHp().GetDouble(), 900);
}

TEST_F(MinionStrikeTest, AnOrcBelowFortyPercentTurnsBerserkForTheRestOfItsLife)
{
    TestMinion& orc = SpawnNew(kOrc, ZUALLY_TYPE::ALLIANCE, {0, 0});
    EXPECT_DOUBLE_EQ(orc.GetHpBerserk().GetDouble(), 400);
    EXPECT_FLOAT_EQ(orc.GetRelaxDuration(), 2.0f);
    // The hits lead to the limit and then past it: 1000 - 600 = 400 is still calm, and 10 more
    // leave 390, which is below.
    orc.ApplyDamage(nullptr, 600, 0, false);
    EXPECT_FALSE(orc.IsBerserkMode()) << "exactly 40 % is not below it";
    orc.ApplyDamage(nullptr, 10, 0, false);
    EXPECT_TRUE(orc.IsBerserkMode());
    EXPECT_EQ(orc.GetSkeleton()->color(), (engine::Color{1.0f, 0.5f, 0.5f, 1.0f}));
    EXPECT_FLOAT_EQ(orc.GetRelaxDuration(), 0.7f);
    // The heal lifts the orc from 390 to 990, far above the limit, to show that the change is not
    // taken back within a life.
    orc.ApplyHeal(ZUDouble(600));
    EXPECT_TRUE(orc.IsBerserkMode());
    // A new life starts calm.
    orc.MakeDie(true);
    Spawn(orc, ZUALLY_TYPE::ALLIANCE, {0, 0});
    EXPECT_FALSE(orc.IsBerserkMode());
    EXPECT_FLOAT_EQ(orc.GetRelaxDuration(), 2.0f);
    // Other species never turn.
    TestMinion& human = SpawnNew(kDummy, ZUALLY_TYPE::ALLIANCE, {0, 0});
    human.ApplyDamage(nullptr, 990, 0, false);
    EXPECT_FALSE(human.IsBerserkMode());
}

TEST_F(MinionStrikeTest, AShieldOfTheHitsKindTakesNoDamageButStillRetargets)
{
    TestMinion& m = SpawnNew(kDummy, ZUALLY_TYPE::ALLIANCE, {0, 0});
    TestMinion& mage = SpawnNew(kFighter, ZUALLY_TYPE::ENEMY, {300, 0});
    m.effects->shieldMagic = 1;
    // The last argument of ApplyDamage tells magic (true) from physical (false), and only the
    // shield of that kind absorbs the hit. Absorbing comes before the attacker is recorded but
    // does not stop the retargeting.
    m.ApplyDamage(&mage, 100, 0, true);
    EXPECT_DOUBLE_EQ(m.Get_CurrentHp().GetDouble(), 1000);
    EXPECT_EQ(m.GetTarget(), &mage);
    EXPECT_EQ(m.Get_UnderAttacker(), nullptr) << "a shielded hit records no attacker";
    m.ApplyDamage(&mage, 100, 0, false);
    EXPECT_DOUBLE_EQ(m.Get_CurrentHp().GetDouble(), 900) << "the other kind goes through";
    EXPECT_EQ(m.Get_UnderAttacker(), &mage);
    m.effects->shieldPhysic = 1;
    m.ApplyDamage(&mage, 100, 0, false);
    EXPECT_DOUBLE_EQ(m.Get_CurrentHp().GetDouble(), 900);
}

TEST_F(MinionStrikeTest, AttacksFromTowersAndLeadersAndOnSiegeMinionsDoNotRetarget)
{
    TestMinion& tower = SpawnNew(kDummy, ZUALLY_TYPE::ENEMY, {300, 0});
    tower.SetTower(true);
    TestMinion& leader = SpawnNew(kDummy, ZUALLY_TYPE::ENEMY, {400, 0});
    // Being listed among the host's heroes is what makes this otherwise ordinary dummy a leader.
    host->heroes.push_back(&leader);
    TestMinion& foe = SpawnNew(kFighter, ZUALLY_TYPE::ENEMY, {200, 0});

    TestMinion& m = SpawnNew(kDummy, ZUALLY_TYPE::ALLIANCE, {0, 0});
    // These two hits must come first, while the minion has no target. After the fighter's hit the
    // target would be set already and a null check could prove nothing.
    m.ApplyDamage(&tower, 1, 0, false);
    m.ApplyDamage(&leader, 1, 0, false);
    EXPECT_EQ(m.GetTarget(), nullptr);
    m.ApplyDamage(&foe, 1, 0, false);
    EXPECT_EQ(m.GetTarget(), &foe);

    TestMinion& siege = SpawnNew(kSiege, ZUALLY_TYPE::ALLIANCE, {0, 50});
    siege.ApplyDamage(&foe, 1, 0, false);
    EXPECT_EQ(siege.GetTarget(), nullptr);
    // The lost hit point shows that the hit did land, so the empty target comes from the siege
    // rule and not from a hit that was dropped.
    EXPECT_DOUBLE_EQ(siege.Get_CurrentHp().GetDouble(), 999);
}

TEST_F(MinionStrikeTest, SkillsStopAtTheirCapPerLife)
{
    struct Case { int index; int cap; };
    // A cap of 0 stands for no limit at all, not for no skills.
    for (Case c : {Case{kCapped, 5}, Case{26, 10}, Case{31, 20}, Case{114, 10}, Case{40, 0}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(ZUMinion::GetSkillCap(c.index), c.cap);
        TestMinion& m = SpawnNew(c.index, ZUALLY_TYPE::ALLIANCE, {0, 0});
        Frames(1);
        // Three tries beyond the cap must fail: for a cap of 5, eight tries give five plays.
        // Without a cap, 30 tries go well past the highest cap listed, 20, and all must succeed.
        const int tries = c.cap == 0 ? 30 : c.cap + 3;
        int played = 0;
        for (int i = 0; i < tries; ++i)
            played += m.PlaySkill() ? 1 : 0;
        EXPECT_EQ(played, c.cap == 0 ? tries : c.cap);
    }
}

TEST_F(MinionStrikeTest, ADueSkillPastTheCapReturnsToIdleWithoutAnAnimation)
{
    TestMinion& m = SpawnNew(kCapped, ZUALLY_TYPE::ALLIANCE, {-100, 0});
    TestMinion& foe = SpawnNew(kDummy, ZUALLY_TYPE::ENEMY, {100, 0});
    // Uses up all five plays of this life directly, so that the skill triggered below is the first
    // one beyond the cap.
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(m.PlaySkill());
    Frames(30);
    m.SetTarget(&foe);
    m.Trigger_Skill();
    ASSERT_TRUE(m.IsSkillDue());
    ASSERT_TRUE(h->run_until([&] { return m.GetLifeState() == STATE::SKILL; }, 5));
    // The minion does enter SKILL and finds the cap only there. The due flag must be cleared
    // although nothing was played, or the refused skill would stay pending.
    Frames(2);
    EXPECT_FALSE(m.IsSkillDue());
    EXPECT_EQ(m.GetLifeState(), STATE::IDLE);
    EXPECT_EQ(m.GetCountPlaySkill(), 5);
    EXPECT_TRUE(m.launches.empty());
}

TEST_F(MinionStrikeTest, TheSecondSkillReplacesTheFirstOnceInIntervalPlusOne)
{
    TestMinion& m = SpawnNew(kTwoSkills, ZUALLY_TYPE::ALLIANCE, {0, 0});
    engine::rng().Seed(7);
    int second = 0;
    const int plays = 4000;
    for (int i = 0; i < plays; ++i) {
        ASSERT_TRUE(m.PlaySkill());
        second += m.GetSkeleton()->current_name() == "skill_2" ? 1 : 0;
    }
    // An interval of 3 means one play in 3 + 1, so about 1000 of the 4000 show the second
    // animation.
    EXPECT_NEAR(static_cast<double>(second) / plays, 0.25, 0.03);

    Row always = Skilled(kTwoSkills, Defs::TYPE_TARGET_SKILL::ENEMY_REGION);
    always.skill2Index = 31;
    // Interval 0 is the lower edge: one play in 0 + 1, so the second skill must replace the first
    // on each play and no luck is involved.
    always.skill2Interval = 0;
    Start({always});
    TestMinion& a = SpawnNew(kTwoSkills, ZUALLY_TYPE::ALLIANCE, {0, 0});
    for (int i = 0; i < 50; ++i) {
        a.PlaySkill();
        EXPECT_EQ(a.GetSkeleton()->current_name(), "skill_2");
    }
}

TEST_F(MinionStrikeTest, SkillWeaponsLeaveOnTheirEventsWithTheirShareOfTheAttack)
{
    TestMinion& m = SpawnNew(kTwoSkills, ZUALLY_TYPE::ENEMY, {0, 0});
    TestMinion& foe = SpawnNew(kDummy, ZUALLY_TYPE::ALLIANCE, {-100, 0});
    m.SetTarget(&foe);
    m.Trigger_Skill();
    ASSERT_EQ(m.GetTargetSkill(), &foe);
    // The events are handed in by hand, as the skeleton would send them: sk1 releases the first
    // skill's weapon and sk2 the second's.
    m.HandleEvent("sk1");
    m.HandleEvent("sk2");
    ASSERT_EQ(m.launches.size(), 2u);
    // 2500 and 500 per mille of an attack of 100; the extra values are the
    // weapons' durations; the start is the bone "sp1" mirrored (facing left).
    EXPECT_EQ(m.launches[0].weaponIndex, 30);
    EXPECT_EQ(m.launches[0].atkF, 250);
    EXPECT_FLOAT_EQ(m.launches[0].duration, 4.0f);
    EXPECT_EQ(m.launches[0].posStart, (Vector2{-18, 50}));
    EXPECT_EQ(m.launches[1].weaponIndex, 31);
    EXPECT_EQ(m.launches[1].atkF, 50);
    EXPECT_FLOAT_EQ(m.launches[1].duration, 1.5f);
    // A skill target that died since the trigger gets nothing.
    foe.MakeDie(true);
    // The target was chosen at the trigger, before its death, so whether it still lives has to be
    // tested again when the event arrives.
    m.HandleEvent("sk1");
    m.HandleEvent("sk2");
    EXPECT_EQ(m.launches.size(), 2u);
}

TEST_F(MinionStrikeTest, AnAllySkillGoesToTheMostDamagedAllyElseToAnyAllyInReach)
{
    TestMinion& healer = SpawnNew(kHealer, ZUALLY_TYPE::ALLIANCE, {0, 0});
    TestMinion& a = SpawnNew(kDummy, ZUALLY_TYPE::ALLIANCE, {50, 0});
    TestMinion& b = SpawnNew(kDummy, ZUALLY_TYPE::ALLIANCE, {-50, 0});
    // This one has lost more than anybody else on the field but belongs to the other side, so a
    // search that forgot to compare sides would pick it.
    SpawnNew(kDummy, ZUALLY_TYPE::ENEMY, {20, 0}).ApplyDamage(nullptr, 900, 0, false);
    healer.Trigger_Skill();
    EXPECT_TRUE(healer.IsSkillDue());
    ZUBaseActor* any = healer.GetTargetSkill();
    EXPECT_TRUE(any == &healer || any == &a || any == &b) << "nobody hurt: a random ally, itself included";
    a.ApplyDamage(nullptr, 100, 0, false);
    b.ApplyDamage(nullptr, 300, 0, false);
    // A new trigger chooses again and replaces the random ally from before. With 300 lost against
    // 100, b has to win.
    healer.Trigger_Skill();
    EXPECT_EQ(healer.GetTargetSkill(), &b);
}

TEST_F(MinionStrikeTest, ABomberBlowsUpOnItsFirstStrikeAndNeverRises)
{
    struct Case { int index; int bomb; };
    for (Case c : {Case{kBomber, 28}, Case{kBomber28, 29}}) {
        SCOPED_TRACE(c.index);
        // Each round starts the world afresh, so the bomber and the dummy of the previous round
        // cannot take part in this one.
        Start(StrikeRows());
        TestMinion& b = SpawnNew(c.index, ZUALLY_TYPE::ALLIANCE, {-100, 0});
        TestMinion& d = SpawnNew(kDummy, ZUALLY_TYPE::ENEMY, {0, 0});
        EXPECT_TRUE(b.IsBombman());
        // A rising draw is waiting; a bomber's death must not take it.
        engine::rng().queue_float(0.9f);
        ASSERT_TRUE(h->run_until([&] { return !b.IsAlive(); }, 300));
        ASSERT_EQ(b.launches.size(), 1u);
        // Minion and weapon numbers are separate ranges: minion 23 throws weapon 28, while minion
        // 28 throws weapon 29.
        EXPECT_EQ(b.launches[0].weaponIndex, c.bomb);
        EXPECT_EQ(b.launches[0].target, &d);
        EXPECT_EQ(b.launches[0].atkF, 100) << "the bomb carries the whole attack";
        EXPECT_EQ(b.GetLifeState(), STATE::DIE);
        EXPECT_FALSE(b.IsRebirthing());
        EXPECT_EQ(b.GetSkeleton()->current_name(), "die");
        // The unused draw is still queued and would otherwise be taken by the next round.
        engine::rng().clear_script();
    }
}

TEST_F(MinionStrikeTest, AMultiAttackHitsEveryEnemyInItsFrontCircle)
{
    TestMinion& m = SpawnNew(kMulti, ZUALLY_TYPE::ALLIANCE, {0, 0});
    TestMinion& a = SpawnNew(kDummy, ZUALLY_TYPE::ENEMY, {35, 10});
    TestMinion& b = SpawnNew(kDummy, ZUALLY_TYPE::ENEMY, {40, -10});
    // Stands as far away as the enemy at x 35, but at the back, so distance alone cannot explain
    // why it is spared.
    TestMinion& behind = SpawnNew(kDummy, ZUALLY_TYPE::ENEMY, {-35, 0});
    TestMinion& friendly = SpawnNew(kDummy, ZUALLY_TYPE::ALLIANCE, {36, 0});
    m.HandleEvent("atk");
    EXPECT_DOUBLE_EQ(a.Get_CurrentHp().GetDouble(), 900);
    EXPECT_DOUBLE_EQ(b.Get_CurrentHp().GetDouble(), 900);
    EXPECT_DOUBLE_EQ(behind.Get_CurrentHp().GetDouble(), 1000);
    EXPECT_DOUBLE_EQ(friendly.Get_CurrentHp().GetDouble(), 1000);
    // A plain melee strike without a target hits nothing.
    TestMinion& plain = SpawnNew(kFighter, ZUALLY_TYPE::ALLIANCE, {0, 0});
    // Without multiAtk the strike needs a target, and none was set. The enemies in front therefore
    // stay at the 900 left by the multi-attack.
    plain.HandleEvent("atk");
    EXPECT_DOUBLE_EQ(a.Get_CurrentHp().GetDouble(), 900);
}

TEST_F(MinionStrikeTest, EffectsAreRefusedWhereTheMinionIsImmuneOrGone)
{
    Row immune = Dummy(kDummy);
    immune.immunFreeze = true;
    immune.immunStun = true;
    immune.immunForceMove = true;
    Start({immune});
    TestMinion& m = SpawnNew(kDummy, ZUALLY_TYPE::ENEMY, {0, 0});
    EXPECT_FALSE(m.AcceptsEffect(Defs::TYPE_EFFECT::FREEZE));
    EXPECT_FALSE(m.AcceptsEffect(Defs::TYPE_EFFECT::STUN));
    // An effect outside the row's immunities still goes through, so the two refusals above are
    // decided effect by effect.
    EXPECT_TRUE(m.AcceptsEffect(Defs::TYPE_EFFECT::POISON));
    m.ForcePos({300, 0});
    // No frame has run yet, so an immune minion must refuse the move when it is asked and not
    // merely skip it in its next step.
    EXPECT_FALSE(m.IsForcePosPending());
    TestMinion& plain = SpawnNew(kFighter, ZUALLY_TYPE::ENEMY, {0, 0});
    EXPECT_TRUE(plain.AcceptsEffect(Defs::TYPE_EFFECT::FREEZE));
    // The shield visual sits on the side the minion faces (bone at x 12).
    EXPECT_EQ(plain.GetLocalPos_PhysicShield(), (Vector2{-12, 30}));
    plain.MakeDie(true);
    // HEAL is the harmless effect, and the same minion accepted one before. Death alone is
    // therefore reason enough to refuse.
    EXPECT_FALSE(plain.AcceptsEffect(Defs::TYPE_EFFECT::HEAL));
}

} // namespace
