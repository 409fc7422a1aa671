// Rays: a beam hits at once, stays anchored at its start while it follows
// its target, and returns after its delay and end tween; the freeze ray
// freezes minions only; the chain lightning jumps to the nearest ally of the
// target side within 400 (core to core), never back to the first target nor
// to the leader, and returns once no jump is pending and its beams are home.
#include "WeaponFixture.h"

#include <cmath>

#include "weapons/ZURay.h"
#include "weapons/ZURayTesla.h"
#include "weapons/ZURaysTesla.h"

using Defs::TYPE_EFFECT;
using Defs::ZUALLY_TYPE;

namespace {

constexpr int RAY = 5, RAY_FREEZE = 41, CHAIN = 45;
constexpr float DT = 0.05f;

// A minion that dies when a hit takes its last HP.
class MortalMinion : public TestMinion {
public:
    void ApplyDamage(ZUBaseActor* attacker, int atkF, int atkJ, bool isMagic) override
    {
        TestMinion::ApplyDamage(attacker, atkF, atkJ, isMagic);
        if (Hp() <= 0.0)
            Die();
    }
};

bool Has(TestMinion& m, TYPE_EFFECT type)
{
    for (ZUEffect* e : m.applier.GetEffects())
        if (e->GetEffectType() == type)
            return true;
    return false;
}

class RayTest : public WeaponTest {
protected:
    RayTest()
    {
        h.build([this] { shooter = &Minion("shooter", ZUALLY_TYPE::ALLIANCE, {0, 0}); });
        h.step();
    }
    TestMinion& Enemy(const std::string& name, Vector2 pos)
    {
        TestMinion* m = nullptr;
        h.build([&] { m = &Minion(name, ZUALLY_TYPE::ENEMY, pos); });
        return *m;
    }
    ZUWeapon* Fire(int index, ZUBaseActor* to, float dur = 0.0f, Vector2 from = {0, 50})
    {
        ZUWeapon* w = nullptr;
        h.build([&] { w = owner->Fire(host, index, to, shooter, from, 100, dur); });
        return w;
    }
    void Run(float seconds)
    {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / DT)); ++i)
            h.step(DT);
    }
    // The beams of a chain that are out, by the start point they were fired from.
    static std::vector<Vector2> BeamStarts(ZURaysTesla& chain)
    {
        std::vector<Vector2> out;
        for (ZUWeapon* w : chain.GetAllRays())
            if (w->game_object().active_self())
                out.push_back(dynamic_cast<ZURay*>(w)->GetPosStart());
        return out;
    }

    TestMinion* shooter = nullptr;
};

TEST_F(RayTest, ABeamHitsAtOnceFollowsItsTargetFromAFixedStartAndReturns)
{
    TestMinion& target = Enemy("target", {300, 0});
    auto* ray = dynamic_cast<ZURay*>(Fire(RAY, &target));
    ASSERT_NE(ray, nullptr);
    ASSERT_GT(ray->GetHeight(), 0.0f);
    EXPECT_DOUBLE_EQ(target.Hp(), 100000.0 - 100.0);
    ASSERT_NE(ray->GetHit(), nullptr);
    EXPECT_TRUE(ray->GetHit()->game_object().active_self());
    EXPECT_EQ(ray->GetPos(), (Vector2{0, 50}));
    const auto length = [&] { return ray->game_object().local_scale().y * ray->GetHeight(); };
    const float first = std::sqrt(300.0f * 300.0f + 50.0f * 50.0f);
    EXPECT_NEAR(length(), first, 0.01f);

    // The target walks away: the beam stretches to it from the same start.
    h.build([&] { target.Place(target.GetPos(), {400, 50}); });
    h.step(DT);
    EXPECT_NEAR(length(), 400.0f, 0.01f);
    EXPECT_EQ(ray->GetPos(), (Vector2{0, 50}));

    // After the delay it no longer follows, and 0.1 s later it is home.
    float shown = DT;
    while (ray->IsMoving() && shown < 1.0f) {
        h.step(DT);
        shown += DT;
    }
    EXPECT_NEAR(shown, ray->GetDelayFinished(), DT / 2);
    h.build([&] { target.Place(target.GetPos(), {500, 50}); });
    h.step(0.01f);
    EXPECT_NEAR(length(), 400.0f, 0.01f);
    EXPECT_EQ(owner->returns, 0);
    Run(0.15f);
    EXPECT_EQ(owner->returnsByIndex[RAY], 1);
    EXPECT_FALSE(ray->game_object().active_self());
    EXPECT_FALSE(ray->GetHit()->game_object().active_self());
    EXPECT_EQ(host->directAttacks, 1);
    ExpectPoolsIntact();
}

TEST_F(RayTest, TheFreezeRayFreezesMinionsOnlyAndARayWithoutTargetHarmsNobody)
{
    TestMinion& target = Enemy("target", {300, 0});
    PlainActor* tower = nullptr;
    h.build([&] { tower = &Make<PlainActor>("tower", ZUALLY_TYPE::ENEMY, {200, 0}); });

    Fire(RAY, &target, 2.0f);
    EXPECT_FALSE(Has(target, TYPE_EFFECT::FREEZE));
    Fire(RAY_FREEZE, &target, 2.0f);
    EXPECT_TRUE(Has(target, TYPE_EFFECT::FREEZE));
    EXPECT_DOUBLE_EQ(target.Hp(), 100000.0 - 200.0);
    Fire(RAY_FREEZE, tower, 2.0f);
    EXPECT_DOUBLE_EQ(tower->Hp(), 100000.0 - 100.0);
    Fire(RAY_FREEZE, nullptr, 2.0f);
    EXPECT_EQ(host->directAttacks, 3);

    Run(1.0f);
    EXPECT_EQ(owner->returns, 4);
    Run(1.5f);
    EXPECT_FALSE(Has(target, TYPE_EFFECT::FREEZE));
    ExpectPoolsIntact();
}

TEST_F(RayTest, AFreezeRayFiredAsARangeShotFreezesOnlyUntilTheFirstUpdate)
{
    TestMinion& target = Enemy("target", {300, 0});
    Fire(RAY_FREEZE, &target, 0.0f);
    EXPECT_TRUE(Has(target, TYPE_EFFECT::FREEZE));
    h.step(DT);
    h.step(DT);
    EXPECT_FALSE(Has(target, TYPE_EFFECT::FREEZE));
    Run(0.5f);
    ExpectPoolsIntact();
}

TEST_F(RayTest, TheChainJumpsAToBToCAndNeverToTheLeader)
{
    TestMinion& a = Enemy("A", {300, 0});
    TestMinion& b = Enemy("B", {600, 0});
    TestMinion& c = Enemy("C", {900, 0});
    PlainActor* leader = nullptr;
    h.build([&] {
        // Nearer to A than B is, but a leader is never a link of the chain.
        leader = &Make<PlainActor>("enemy portal", ZUALLY_TYPE::ENEMY, {350, 0});
        host->heroes.emplace_back(leader);
        host->enemyHero = leader;
    });
    auto* chain = dynamic_cast<ZURaysTesla*>(Fire(CHAIN, &a));
    ASSERT_NE(chain, nullptr);
    ASSERT_EQ(chain->GetAllRays().size(), static_cast<size_t>(ZURaysTesla::RAY_COUNT));
    const double full = 100000.0;
    EXPECT_DOUBLE_EQ(a.Hp(), full - 100.0);
    EXPECT_DOUBLE_EQ(b.Hp(), full);

    Run(0.2f);
    EXPECT_DOUBLE_EQ(b.Hp(), full - 100.0);
    EXPECT_DOUBLE_EQ(c.Hp(), full);
    Run(0.2f);
    EXPECT_DOUBLE_EQ(c.Hp(), full - 100.0);
    EXPECT_DOUBLE_EQ(a.Hp(), full - 100.0) << "A is not hit again";
    EXPECT_DOUBLE_EQ(leader->Hp(), full);
    std::vector<Vector2> starts = BeamStarts(*chain);
    EXPECT_NE(std::find(starts.begin(), starts.end(), b.GetPos_Core()), starts.end()) << "beam 3 starts at B";
    EXPECT_FALSE(chain->IsJumpPending());
    EXPECT_EQ(owner->returns, 0) << "the last beam is still out";

    Run(0.6f);
    EXPECT_EQ(owner->returnsByIndex[CHAIN], 1);
    EXPECT_EQ(chain->GetFreeRayCount(), ZURaysTesla::RAY_COUNT);
    EXPECT_EQ(chain->GetRaysOut(), 0);
    ExpectPoolsIntact();

    // Back in the pool, it is the chain the next shot takes.
    EXPECT_EQ(Fire(CHAIN, &a), chain);
}

struct GapCase {
    float gap;
    bool jumps;
};

class ChainGapTest : public RayTest, public ::testing::WithParamInterface<GapCase> {};

TEST_P(ChainGapTest, AJumpReachesFourHundredCoreToCore)
{
    const GapCase g = GetParam();
    TestMinion& a = Enemy("A", {300, 0});
    TestMinion& b = Enemy("B", {300 + g.gap, 0});
    auto* chain = dynamic_cast<ZURaysTesla*>(Fire(CHAIN, &a));
    ASSERT_NE(chain, nullptr);
    Run(0.25f);
    EXPECT_EQ(b.Hp() < 100000.0, g.jumps);
    Run(0.8f);
    EXPECT_EQ(owner->returnsByIndex[CHAIN], 1) << "the chain is home after a short chain too";
    EXPECT_EQ(chain->GetFreeRayCount(), ZURaysTesla::RAY_COUNT);
    ExpectPoolsIntact();
}

INSTANTIATE_TEST_SUITE_P(Gaps, ChainGapTest, ::testing::Values(GapCase{300, true}, GapCase{400, true},
                                                              GapCase{401, false}));

TEST_F(RayTest, TheChainJumpsOnFromATargetItsFirstBeamKilled)
{
    MortalMinion* a = nullptr;
    h.build([&] {
        a = &Make<MortalMinion>("A", ZUALLY_TYPE::ENEMY, {300, 0}, 50);
        host->minions.emplace_back(a);
    });
    TestMinion& b = Enemy("B", {600, 0});
    auto* chain = dynamic_cast<ZURaysTesla*>(Fire(CHAIN, a));
    ASSERT_NE(chain, nullptr);
    EXPECT_FALSE(a->IsAlive());
    for (ZUWeapon* w : chain->GetAllRays()) {
        if (w->game_object().active_self()) {
            EXPECT_FALSE(dynamic_cast<ZURay*>(w)->GetHit()->game_object().active_self()) << "no hit on the dead";
        }
    }
    Run(0.2f);
    EXPECT_DOUBLE_EQ(b.Hp(), 100000.0 - 100.0);
    std::vector<Vector2> starts = BeamStarts(*chain);
    EXPECT_NE(std::find(starts.begin(), starts.end(), a->GetPos_Core()), starts.end());
    Run(1.0f);
    EXPECT_EQ(owner->returnsByIndex[CHAIN], 1);
    ExpectPoolsIntact();
}

TEST_F(RayTest, AChainWithNoFreeBeamFiresNoneAndStillComesHomeOnce)
{
    TestMinion& a = Enemy("A", {300, 0});
    auto* chain = dynamic_cast<ZURaysTesla*>(Fire(CHAIN, &a));
    ASSERT_NE(chain, nullptr);
    // Fired again and again while out: the fourth finds every beam busy.
    h.build([&] {
        for (int i = 0; i < 3; ++i)
            chain->ResetInfo(&a, shooter, {0, 50});
    });
    EXPECT_EQ(chain->GetFreeRayCount(), 0);
    EXPECT_EQ(chain->GetRaysOut(), ZURaysTesla::RAY_COUNT);
    EXPECT_DOUBLE_EQ(a.Hp(), 100000.0 - 300.0);
    Run(1.5f);
    EXPECT_EQ(owner->returnsByIndex[CHAIN], 1);
    EXPECT_EQ(chain->GetFreeRayCount(), ZURaysTesla::RAY_COUNT);
    ExpectPoolsIntact();
}

} // namespace
