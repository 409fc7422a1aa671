// Status effects on a minion: the sums and counters its applier keeps, the
// counter kinds, refusals, placement, and that every effect goes back to the
// pool exactly once.
#include "WeaponFixture.h"

#include "engine/anim/TriggerRecord.h"

using Defs::TYPE_EFFECT;
using Defs::ZUALLY_TYPE;

namespace {

// These tests put status effects on one ally and one enemy and read what each minion's applier
// then holds: the damage and heal sums, the counts by kind and the list of effects. Effects mostly
// go in through GiveDirect, with Hurt as the short form from ally to enemy, and time moves when a
// test calls h.step or h.advance. Each effect object is borrowed from the host's pool, so many
// tests end by checking that the pools are intact.
class EffectTest : public WeaponTest {
protected:
    EffectTest()
    {
        ally = &Minion("ally", ZUALLY_TYPE::ALLIANCE, {0, 0});
        enemy = &Minion("enemy", ZUALLY_TYPE::ENEMY, {100, 0});
    }
    // A bad effect from the ally onto the enemy.
    void Hurt(TYPE_EFFECT type, int value, float duration) { GiveDirect(ally, enemy, type, value, duration); }

    TestMinion* ally = nullptr;
    TestMinion* enemy = nullptr;
};

TEST_F(EffectTest, PoisonAndDamageAddUpAndAnEndedPoisonLeavesTheSum)
{
    // The first poison is the short one, so it can end while the other two effects still run.
    Hurt(TYPE_EFFECT::POISON, 100, 0.5f);
    Hurt(TYPE_EFFECT::POISON, 100, 2.0f);
    Hurt(TYPE_EFFECT::DAMAGE, 50, 2.0f);
    // Poison and damage share one sum: 100 + 100 + 50 = 250.
    EXPECT_DOUBLE_EQ(enemy->applier.GetDPS().GetDouble(), 250.0);
    EXPECT_TRUE(enemy->applier.Is_DamagedEffect());
    EXPECT_FALSE(enemy->applier.Is_Healing());

    // 0.6 s is past the 0.5 s poison and short of the two 2 s effects, so just 100 leaves the sum:
    // 250 - 100 = 150, with two effects still listed.
    h.advance(0.6);
    EXPECT_DOUBLE_EQ(enemy->applier.GetDPS().GetDouble(), 150.0);
    EXPECT_EQ(enemy->applier.GetEffects().size(), 2u);
    ExpectPoolsIntact();
}

TEST_F(EffectTest, HealsAddUpOnTheirOwnSum)
{
    // An enemy's heal aimed at the ally is refused (wrong side).
    GiveDirect(enemy, ally, TYPE_EFFECT::HEAL, 30, 1.0f);
    // A heal from the minion's own side is taken. The ally must end at 70, not 100, which shows
    // that the refused 30 added nothing.
    GiveDirect(enemy, enemy, TYPE_EFFECT::HEAL, 30, 1.0f);
    GiveDirect(ally, ally, TYPE_EFFECT::HEAL, 70, 1.0f);
    EXPECT_DOUBLE_EQ(ally->applier.GetHPS().GetDouble(), 70.0);
    EXPECT_DOUBLE_EQ(enemy->applier.GetHPS().GetDouble(), 30.0);
    EXPECT_DOUBLE_EQ(ally->applier.GetDPS().GetDouble(), 0.0);
}

TEST_F(EffectTest, CountersCountTheirKinds)
{
    // The values are 0 because these kinds are counted by how many are running, not summed.
    Hurt(TYPE_EFFECT::STUN, 0, 1.0f);
    Hurt(TYPE_EFFECT::STUN, 0, 1.0f);
    Hurt(TYPE_EFFECT::FREEZE, 0, 1.0f);
    Hurt(TYPE_EFFECT::SPEED_DOWN, 0, 1.0f);
    GiveDirect(ally, ally, TYPE_EFFECT::SHIELD_PHYSIC, 0, 1.0f);
    GiveDirect(ally, ally, TYPE_EFFECT::SHIELD_MAGIC, 0, 1.0f);
    GiveDirect(ally, ally, TYPE_EFFECT::SPEED_UP, 0, 1.0f);
    GiveDirect(ally, ally, TYPE_EFFECT::SPEED_UP, 0, 1.0f);
    EXPECT_EQ(enemy->applier.GetStunCount(), 2);
    EXPECT_EQ(enemy->applier.GetFreezeCount(), 1);
    // The speed index is signed: one SPEED_DOWN gives -1 here, and the two SPEED_UP on the ally
    // give +2.
    EXPECT_EQ(enemy->applier.GetAdditionalIndexSpeed(), -1);
    EXPECT_TRUE(ally->applier.Is_Shield_Physic());
    EXPECT_TRUE(ally->applier.Is_Shield_Magic());
    EXPECT_EQ(ally->applier.GetAdditionalIndexSpeed(), 2);
    EXPECT_FALSE(ally->applier.Is_Stun());
    // All eight effects last 1 s, so after 1.1 s the counters are back at zero and no effect is
    // out of the pool.
    h.advance(1.1);
    EXPECT_FALSE(enemy->applier.Is_Stun());
    EXPECT_FALSE(ally->applier.Is_Shield_Physic());
    EXPECT_EQ(host->OutEffects(), 0);
    ExpectPoolsIntact();
}

TEST_F(EffectTest, AStunAcceptedUnderUnstunEndsAtOnce)
{
    // The UNSTUN has to be running before the stun arrives, and its 2 s keep it there while the
    // checks run.
    GiveDirect(enemy, enemy, TYPE_EFFECT::UNSTUN, 0, 2.0f);
    Hurt(TYPE_EFFECT::STUN, 0, 5.0f);
    EXPECT_EQ(enemy->applier.GetStunCount(), 0);
    // This is an ASSERT because the next line reads element 0.
    ASSERT_EQ(enemy->applier.GetEffects().size(), 1u);
    EXPECT_EQ(enemy->applier.GetEffects()[0]->GetEffectType(), TYPE_EFFECT::UNSTUN);
    ExpectPoolsIntact();
}

TEST_F(EffectTest, TwoCountersOfOneKindReturnTheCounteredEffectOnce)
{
    GiveDirect(enemy, enemy, TYPE_EFFECT::UNPOISON, 0, 2.0f);
    GiveDirect(enemy, enemy, TYPE_EFFECT::UNPOISON, 0, 2.0f);
    // Counted once both counters are out. The poison borrows one effect and gives it back, so the
    // number must match afterwards; a return by each counter would leave it one too high.
    int pooled = host->PooledEffects();
    // Both counters are listed when the poison's recomputation runs.
    Hurt(TYPE_EFFECT::POISON, 100, 5.0f);
    EXPECT_DOUBLE_EQ(enemy->applier.GetDPS().GetDouble(), 0.0);
    EXPECT_EQ(host->PooledEffects(), pooled);
    ExpectPoolsIntact();
    // No effect may be handed out twice afterwards.
    std::vector<ZUEffect*> taken;
    // Empties the pool so that each pooled pointer can be compared. The effects taken here are not
    // put back, so the pool check has to come before this loop.
    while (host->PooledEffects() > 0)
        taken.push_back(host->ReuseEffect());
    // Sorting brings equal pointers side by side, where adjacent_find can see an effect that was
    // pooled twice.
    std::sort(taken.begin(), taken.end());
    EXPECT_EQ(std::adjacent_find(taken.begin(), taken.end()), taken.end());
}

TEST_F(EffectTest, AnUnfreezeOfNoDurationClearsFreezesAndLeavesNextFrame)
{
    Hurt(TYPE_EFFECT::FREEZE, 0, 3.0f);
    Hurt(TYPE_EFFECT::FREEZE, 0, 3.0f);
    GiveDirect(enemy, enemy, TYPE_EFFECT::UNFREEZE, 0, 0.0f);
    EXPECT_FALSE(enemy->applier.Is_Freeze());
    // Both freezes are gone already, and the one effect left is the UNFREEZE itself, which stays
    // listed until the next update.
    EXPECT_EQ(enemy->applier.GetEffects().size(), 1u);
    h.step();
    EXPECT_TRUE(enemy->applier.GetEffects().empty());
    // An UNFREEZE still at work would cancel this freeze at once, so its staying shows that the
    // counter has really gone.
    Hurt(TYPE_EFFECT::FREEZE, 0, 3.0f);
    EXPECT_TRUE(enemy->applier.Is_Freeze());
    ExpectPoolsIntact();
}

TEST_F(EffectTest, TheSameEffectIsAcceptedOnce)
{
    // The effect is built by hand because the test needs to pass the very same object to
    // ApplyEffect twice.
    ZUEffect* effect = host->ReuseEffect();
    effect->ResetEffectInfo(host, 7, enemy, ZUEffectData(TYPE_EFFECT::POISON, 40, 0, 2.0f));
    enemy->applier.ApplyEffect(effect);
    enemy->applier.ApplyEffect(effect);
    EXPECT_EQ(enemy->applier.GetEffects().size(), 1u);
    // 40 and not 80: the second ApplyEffect must neither list the effect again nor add its value
    // again.
    EXPECT_DOUBLE_EQ(enemy->applier.GetDPS().GetDouble(), 40.0);
    EXPECT_EQ(enemy->applier.GetEffectFromId(7), effect);
    EXPECT_EQ(enemy->applier.GetEffectFromId(8), nullptr);
}

TEST_F(EffectTest, AnImmuneMinionRefusesAndTheEffectGoesBack)
{
    enemy->immuneTo = TYPE_EFFECT::STUN;
    // No frame runs between this count and the next, so a refused effect has to be back in the
    // pool as soon as the call ends.
    int pooled = host->PooledEffects();
    Hurt(TYPE_EFFECT::STUN, 0, 2.0f);
    EXPECT_FALSE(enemy->applier.Is_Stun());
    EXPECT_EQ(host->PooledEffects(), pooled);
    ExpectPoolsIntact();
}

TEST_F(EffectTest, ShieldsOfABossPlayTheBossTriggers)
{
    struct Case {
        TYPE_EFFECT type;
        int effectSize;
        const char* trigger;
    };
    // An effectSize of 1 picks the _BOSS trigger for the two shields, while the heal row shows
    // that other kinds keep their plain name at that size.
    const Case cases[] = {
        {TYPE_EFFECT::SHIELD_MAGIC, 1, "SHIELD_MAGIC_BOSS"},
        {TYPE_EFFECT::SHIELD_MAGIC, 0, "SHIELD_MAGIC"},
        {TYPE_EFFECT::SHIELD_PHYSIC, 1, "SHIELD_PHYSIC_BOSS"},
        {TYPE_EFFECT::SHIELD_PHYSIC, 0, "SHIELD_PHYSIC"},
        {TYPE_EFFECT::HEAL, 1, "HEAL"},
    };
    for (const Case& c : cases) {
        ally->effectSize = c.effectSize;
        size_t before = h.triggers().size();
        GiveDirect(ally, ally, c.type, 1, 1.0f);
        // Without a new entry, back() would show the trigger of an earlier case, or read an empty
        // list.
        ASSERT_GT(h.triggers().size(), before);
        EXPECT_EQ(h.triggers().back().name, c.trigger) << c.trigger;
    }
}

TEST_F(EffectTest, ASpeedEffectSitsAboveTheBarAndThenFollowsLower)
{
    // Place takes the earlier position first and the current one second; here they are equal, so
    // the minion stands still.
    ally->Place({10, 20}, {10, 20});
    GiveDirect(ally, ally, TYPE_EFFECT::SPEED_UP, 0, 2.0f);
    ZUEffect* effect = ally->applier.GetEffects().at(0);
    // At the start the effect sits at 20 + 80 + 50 = 150; after one update it follows at 20 + 80 +
    // 30 = 130.
    EXPECT_FLOAT_EQ(effect->game_object().world_position().y, 20 + 80 + 50);
    EXPECT_FLOAT_EQ(effect->game_object().world_position().x, 10);
    ally->Place({10, 20}, {40, 20});
    h.step();
    EXPECT_FLOAT_EQ(effect->game_object().world_position().y, 20 + 80 + 30);
    EXPECT_FLOAT_EQ(effect->game_object().world_position().x, 40);
}

TEST_F(EffectTest, ADeathReturnsEveryEffectAndZeroesTheAggregates)
{
    Hurt(TYPE_EFFECT::POISON, 100, 5.0f);
    Hurt(TYPE_EFFECT::STUN, 0, 5.0f);
    Hurt(TYPE_EFFECT::FREEZE, 0, 5.0f);
    // Die does the clean-up itself: no frame is stepped before the checks.
    enemy->Die();
    EXPECT_TRUE(enemy->applier.GetEffects().empty());
    EXPECT_FALSE(enemy->applier.Is_DamagedEffect());
    EXPECT_FALSE(enemy->applier.Is_Stun());
    EXPECT_FALSE(enemy->applier.Is_Freeze());
    EXPECT_EQ(host->OutEffects(), 0);
    ExpectPoolsIntact();
}

TEST_F(EffectTest, AnEffectOfNoDurationEndsAtItsFirstUpdate)
{
    Hurt(TYPE_EFFECT::STUN, 0, 0.0f);
    // A stun of no duration still counts until the next update, unlike one that meets an UNSTUN.
    EXPECT_TRUE(enemy->applier.Is_Stun());
    h.step();
    EXPECT_FALSE(enemy->applier.Is_Stun());
    ExpectPoolsIntact();
}

TEST_F(EffectTest, AnEffectThatFindsItsTargetDeadLeavesTheListAndIsNotReturnedAgain)
{
    Hurt(TYPE_EFFECT::POISON, 100, 5.0f);
    // The pointer is kept because the effect is about to leave the list, and the rest of the test
    // follows this one object.
    ZUEffect* effect = enemy->applier.GetEffects().at(0);
    // Not alive, yet its applier still runs (no death clean-up yet).
    enemy->SetAlive(false);
    h.step();
    EXPECT_FALSE(effect->game_object().active_self());
    EXPECT_TRUE(enemy->applier.GetEffects().empty());
    // The effect goes to another minion; the old one's reset must not touch it.
    ZUEffect* again = host->ReuseEffect();
    // The rest proves something only if the pool hands out the same object again.
    ASSERT_EQ(again, effect);
    again->ResetEffectInfo(host, 99, ally, ZUEffectData(TYPE_EFFECT::HEAL, 5, 0, 5.0f));
    again->Run();
    // If the old applier still held the effect, this reset would stop it while it runs on the
    // ally.
    enemy->applier.Reset();
    EXPECT_TRUE(again->IsRunning());
    EXPECT_TRUE(again->game_object().active_self());
    EXPECT_EQ(ally->applier.GetEffects().size(), 1u);
    ExpectPoolsIntact();
}

TEST_F(EffectTest, AnEndingEffectDoesNotMakeTheNextOneSkipItsFrame)
{
    Hurt(TYPE_EFFECT::POISON, 10, 0.0f);
    Hurt(TYPE_EFFECT::POISON, 20, 5.0f);
    // Effects are listed in the order they were given, so index 1 is the 5 s poison.
    ZUEffect* second = enemy->applier.GetEffects().at(1);
    h.step();
    // The first poison ends in this frame and the second moves from index 1 to 0. A loop that went
    // on to the next index would pass over it and leave its time at 0 instead of 1/60 s.
    EXPECT_FLOAT_EQ(second->GetElapsedTime(), 1.0f / 60.0f);
}

} // namespace
