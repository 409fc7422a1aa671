// Fireballs: the scattered aim and its shadow, the blast that spares the
// leaders, the burning patch that does not, a fireball whose shooter died,
// and the trail of particles that thins out and comes back.
#include "ProjectileFixture.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/anim/SpriteRenderer.h"
#include "weapons/ZUFireball.h"
#include "weapons/ZUParticle.h"

using Defs::TYPE_EFFECT;
using Defs::ZUALLY_TYPE;

namespace {

// These tests fire fireballs at a chosen spot and follow them through flight, blast, burning patch
// and return to the owner. FireAt fixes the scatter so that the landing point is known, Fly
// carries the shot to its landing, and h.advance then runs the patch's clock. The two particle
// tests step the flight by hand instead, because they need to see single frames.
class FireballTest : public ProjectileTest {
protected:
    ZUFireball* FireAt(ZUBaseActor* target, float rx, float ry, int atk = 1000)
    {
        // The two values must be queued before the shot, which draws them as it is fired, x first.
        // With 40 and -40 and a target at (300, 0), the aim is (340, -40).
        engine::rng().queue_float(rx);
        engine::rng().queue_float(ry);
        return Shoot<ZUFireball>(FIREBALL, target, {0, 0}, atk);
    }
};

TEST_F(FireballTest, TheAimIsScatteredWithinFortyAndTheShadowWaitsThere)
{
    TestMinion& target = Minion("target", ZUALLY_TYPE::ENEMY, {300, 0});
    // The core is 30 above the target's position, yet the aim is y = 0 - 40 = -40 and not -10: the
    // scatter is added to the position, not to the core.
    target.SetCore({0, 30}, 10);
    auto* exact = FireAt(&target, 40.0f, -40.0f);
    ASSERT_NE(exact, nullptr);
    EXPECT_EQ(exact->GetSupposeEndPos(), (Vector2{340, -40}));
    EXPECT_FLOAT_EQ(exact->GetGroundY(), -40.0f);
    ASSERT_NE(exact->GetShadow(), nullptr);
    // The shadow is already shown at the landing point although no frame has run yet.
    EXPECT_TRUE(exact->GetShadow()->active_self());
    EXPECT_FLOAT_EQ(exact->GetShadow()->world_position().x, 340.0f);
    EXPECT_FLOAT_EQ(exact->GetShadow()->world_position().y, -40.0f);
    // The weapon stays at the origin; its child flies.
    EXPECT_FLOAT_EQ(exact->game_object().world_position().x, 0.0f);
    EXPECT_EQ(exact->game_object().get<engine::SpriteRenderer>()->sprite(), "");
    // Nothing is queued for these shots, so they draw their own scatter. No frame runs in the
    // loop, so the target stays where it was for the comparison.
    for (int shot = 0; shot < 30; ++shot) {
        auto* f = Shoot<ZUFireball>(FIREBALL, &target);
        const Vector2 off = f->GetSupposeEndPos() - target.GetPos();
        EXPECT_LE(std::abs(off.x), 40.0f);
        EXPECT_LE(std::abs(off.y), 40.0f);
    }
    Fly(exact);
    EXPECT_FLOAT_EQ(exact->GetFireballPos().y, -40.0f);
    // Aimed at the core's height, it comes down to the ground line beyond.
    EXPECT_GT(exact->GetFireballPos().x, 340.0f);
    EXPECT_LT(exact->GetFireballPos().x, 400.0f);
}

TEST_F(FireballTest, TheBlastSparesLeadersButThePatchBurnsABossAndReturnsOnTime)
{
    TestMinion& target = Minion("target", ZUALLY_TYPE::ENEMY, {300, 0});
    // The boss and the portal stand only 5 and 10 from the target, so it is their being leaders,
    // not distance, that spares them from the blast.
    TestMinion& boss = Boss({305, 0});
    PlainActor& portal = Portal({310, 0});
    auto* fireball = FireAt(&target, 0.0f, 0.0f);
    Fly(fireball);
    // The damage checks below mean nothing unless the fireball has landed.
    ASSERT_FALSE(fireball->IsMoving());
    EXPECT_EQ(camera->shakes, 1);
    // The blast: the minion only.
    EXPECT_DOUBLE_EQ(target.Hp(), 100000.0 - 1000.0);
    EXPECT_DOUBLE_EQ(boss.Hp(), 100000.0);
    EXPECT_DOUBLE_EQ(portal.Hp(), 100000.0);
    // The patch: a quarter of the attack per second to every enemy minion in it.
    ASSERT_TRUE(HasEffect(boss, TYPE_EFFECT::DAMAGE));
    ASSERT_TRUE(HasEffect(target, TYPE_EFFECT::DAMAGE));
    for (ZUEffect* e : boss.applier.GetEffects())
        if (e->GetEffectType() == TYPE_EFFECT::DAMAGE) {
            // A quarter of the attack: 1000 / 4 = 250.
            EXPECT_EQ(e->GetValue().m_atkF, 250);
            EXPECT_FLOAT_EQ(e->GetDuration(), 1.0f);
        }
    EXPECT_TRUE(fireball->GetHit()->game_object().active_self());
    h.advance(2.0);
    // The effect lasts 1 s and 2 s have passed, so it must have been given again; 250 rather than
    // 500 shows that it does not pile up.
    EXPECT_DOUBLE_EQ(boss.applier.GetDPS().GetDouble(), 250.0); // still burning, refreshed
    EXPECT_DOUBLE_EQ(portal.Hp(), 100000.0);
    // Burning for 4 s, then a 1.5 s fade, then home.
    h.advance(3.4);
    EXPECT_EQ(owner->returns, 0);
    h.advance(0.2);
    EXPECT_EQ(owner->returns, 1);
    EXPECT_FALSE(fireball->game_object().active_self());
    // Gives the last burn effect time to run out, since it lives on the minion and not on the
    // fireball.
    h.advance(1.5);
    EXPECT_FALSE(HasEffect(boss, TYPE_EFFECT::DAMAGE));
    EXPECT_FALSE(boss.applier.Is_DamagedEffect());
    ExpectPoolsIntact();
}

TEST_F(FireballTest, AFireballWhoseShooterDiedBlastsBurnsNobodyAndStillReturns)
{
    TestMinion& target = Minion("target", ZUALLY_TYPE::ENEMY, {300, 0});
    auto* fireball = FireAt(&target, 0.0f, 0.0f);
    // One short step puts the fireball in flight before its shooter dies.
    h.step(0.01);
    shooter->SetAlive(false);
    // Counted before the landing: the same number afterwards shows that no ability was taken from
    // the pool for a burning patch.
    const int pooled = host->PooledAbilities();
    Fly(fireball);
    // The blast still deals the full 1000 set when the shot was fired, so it does not depend on a
    // living shooter.
    EXPECT_DOUBLE_EQ(target.Hp(), 100000.0 - 1000.0);
    EXPECT_FALSE(HasEffect(target, TYPE_EFFECT::DAMAGE));
    EXPECT_EQ(host->PooledAbilities(), pooled);
    // The times are those of a fireball whose shooter lives: still out at 5.4 s, home by 5.6 s.
    h.advance(5.4);
    EXPECT_EQ(owner->returns, 0);
    h.advance(0.2);
    EXPECT_EQ(owner->returns, 1);
}

TEST_F(FireballTest, TheTrailThinsOutWhenItsParticlesAreOutAndTheyAllComeBack)
{
    // Long-lived particles and a high arc: the 15 run out in flight.
    h.app().resources().add(ZUWeaponTemplates::PARTICLE_FIREBALL_PATH, [](engine::GameObject* parent) {
        auto& go = engine::create_object("particle_fireball", parent);
        go.add_component<engine::SpriteRenderer>().set_sprite("p");
        // With one particle leaving about every 0.06 s, 15 are used up after about 0.9 s, before
        // the first comes back at 1.5 s.
        go.add_component<ZUParticle>().SetDuration(1.5f);
        return &go;
    });
    TestMinion& target = Minion("target", ZUALLY_TYPE::ENEMY, {300, 0});
    engine::rng().queue_float(0.0f);
    engine::rng().queue_float(0.0f);
    // The weapon is taken by hand because the base height has to be set before ResetInfo starts
    // the flight.
    ZUWeapon* w = ZUWeaponMaker::TakeWeapon(owner->pools, FIREBALL, 1, owner, host);
    auto* fireball = dynamic_cast<ZUFireball*>(w);
    ASSERT_NE(fireball, nullptr);
    ASSERT_EQ(fireball->GetFreeParticleCount(), ZUFireball::PARTICLE_COUNT);
    fireball->SetBaseHeight(400.0f);
    fireball->game_object().set_active(true);
    fireball->SetAtk(100, 0, 0.0f);
    fireball->ResetInfo(&target, shooter, {0, 0});

    int lowest = ZUFireball::PARTICLE_COUNT;
    int shown = 0;
    int lastFree = fireball->GetFreeParticleCount();
    // A negative lastShownAt means that no particle has left yet, so the first one measures no
    // gap; minGap starts above any gap expected here.
    double lastShownAt = -1.0, minGap = 10.0;
    for (double t = 0; fireball->IsMoving(); t += 0.01) {
        h.step(0.01);
        const int free = fireball->GetFreeParticleCount();
        // A lower free count means that particles left, a higher one that some came back. If both
        // happen in one step they cancel out, so shown can be too low but not too high.
        if (free < lastFree) {
            shown += lastFree - free;
            if (lastShownAt >= 0.0)
                minGap = std::min(minGap, t - lastShownAt);
            lastShownAt = t;
        }
        lastFree = free;
        lowest = std::min(lowest, free);
    }
    EXPECT_EQ(lowest, 0);
    EXPECT_GT(shown, ZUFireball::PARTICLE_COUNT); // some came back and flew again
    // The small margin allows for the rounding in t, which is a sum of 0.01 steps.
    EXPECT_GE(minGap, ZUFireball::DELAY_PARTICLE - 1e-6);
    // 2 s is longer than a particle's 1.5 s, so even one shown just before the landing is back.
    h.advance(2.0);
    EXPECT_EQ(fireball->GetFreeParticleCount(), ZUFireball::PARTICLE_COUNT);
}

TEST_F(FireballTest, AParticleFadesOverItsDurationOfAtLeastHalfASecond)
{
    TestMinion& target = Minion("target", ZUALLY_TYPE::ENEMY, {300, 0});
    auto* fireball = FireAt(&target, 0.0f, 0.0f);
    // The first particle leaves once more than 0.05 s have passed.
    for (int i = 0; i < 3; ++i)
        h.step(0.03);
    // The steps end at 0.03, 0.06 and 0.09 s, so the first particle leaves in the second one. The
    // search goes by component because the fireball has other children too.
    ZUParticle* shown = nullptr;
    for (engine::GameObject* child : fireball->game_object().children())
        if (auto* p = child->get<ZUParticle>(); p && child->active_self())
            shown = p;
    ASSERT_NE(shown, nullptr);
    EXPECT_GE(shown->GetDuration(), ZUParticle::MIN_DURATION);
    auto* sprite = shown->game_object().get<engine::SpriteRenderer>();
    h.step(shown->GetDuration() / 2.0);
    // The margin covers the time the particle was already out: 0.03 s of a 0.5 s life is 0.06.
    EXPECT_NEAR(sprite->color().a, 0.5f, 0.1f);
    // The extra 0.02 s takes it clearly past its full duration.
    h.step(shown->GetDuration() / 2.0 + 0.02);
    EXPECT_FALSE(shown->game_object().active_self());
}

} // namespace
