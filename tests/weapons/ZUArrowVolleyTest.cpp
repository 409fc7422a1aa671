// Volley weapons: two arrows per shot, the second on a higher arc; the volley
// stays out while its arrows fly and returns when the last is home, so
// shooting over and over makes no new objects.
#include "ArrowFixture.h"

#include "weapons/ZUArrowMulti.h"
#include "weapons/ZUArrowUnicon7.h"

using Defs::ZUALLY_TYPE;

namespace {

// Both volley kinds are launched through the owner's Fire, so they are pooled and reused like
// single weapons; the base fixture supplies the owner, the host and the shooter.
class VolleyTest : public ArrowTest {
protected:
    static constexpr int MULTI = 902;
    static constexpr int UNICON = 903;

    VolleyTest()
    {
        AddTemplate(MULTI, R"({"class": "ZUArrowMulti", "sprite": ""})");
        AddTemplate(UNICON, R"({"class": "ZUArrowUnicon7", "sprite": ""})");
    }
    ZUArrowMulti* Volley(int index, ZUBaseActor* target)
    {
        return dynamic_cast<ZUArrowMulti*>(owner->Fire(host, index, target, shooter, {0, 0}));
    }
    static ZUArrow* Sub(ZUArrowMulti* v, int i) { return dynamic_cast<ZUArrow*>(v->GetAllShots().at(i)); }
    // Counts the volleys among the host root's direct children, pooled ones included, so a volley
    // made anew instead of reused raises the number.
    int CountMade() const
    {
        int n = 0;
        for (engine::GameObject* child : host->root->children())
            n += child->get<ZUArrowMulti>() ? 1 : 0;
        return n;
    }
};

TEST_F(VolleyTest, AVolleyFiresTwoArrowsTheSecondHigherAndReturnsWhenBothAreBack)
{
    TestMinion& target = Minion("target", ZUALLY_TYPE::ENEMY, {300, 0});
    ZUArrowMulti* volley = Volley(MULTI, &target);
    ASSERT_NE(volley, nullptr);
    ASSERT_EQ(volley->GetAllShots().size(), 2u);
    EXPECT_EQ(volley->GetArrowsOut(), 2);
    EXPECT_EQ(volley->GetFreeArrowCount(), 0);
    EXPECT_FALSE(volley->IsMoving());
    // Taken last-in first-out: the second one taken flies the higher arc.
    int high = 0;
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(Sub(volley, i)->IsMoving());
        EXPECT_EQ(Sub(volley, i)->GetTrasher(), volley);
        high += Sub(volley, i)->GetBaseHeight() == 120.0f ? 1 : 0;
    }
    EXPECT_EQ(high, 1);
    // An arc of 120 lasts 2 * sqrt(2 * 120 / 2000) = 0.69 s, so both arrows have struck after 1 s.
    // They still wait out the second after their hit, which keeps the volley active until about
    // 1.7 s.
    h.advance(1.0);
    EXPECT_DOUBLE_EQ(target.Hp(), 100000.0 - 200.0);
    EXPECT_TRUE(volley->game_object().active_self());
    EXPECT_EQ(owner->returns, 0);
    h.advance(1.2);
    EXPECT_EQ(owner->returns, 1);
    EXPECT_FALSE(volley->game_object().active_self());
    EXPECT_EQ(volley->GetFreeArrowCount(), 2);
}

TEST_F(VolleyTest, AHundredVolleysMakeNoNewObjects)
{
    TestMinion& target = Minion("target", ZUALLY_TYPE::ENEMY, {300, 0});
    // One after another: the first batch serves every shot.
    for (int shot = 0; shot < 100; ++shot) {
        // 2.5 s is longer than a volley's whole trip, so the previous one is home before the next
        // shot. The target loses 200 per volley, 40,000 over the 200 shots of this test, and so
        // stays alive throughout.
        ASSERT_NE(Volley(MULTI, &target), nullptr);
        h.advance(2.5);
    }
    EXPECT_EQ(CountMade(), ZUWeaponMaker::BATCH_RANGE);
    EXPECT_EQ(owner->returns, 100);
    // Overlapping shots every 0.25 s: a few more, then no growth.
    int madeAfter20 = 0;
    for (int shot = 0; shot < 100; ++shot) {
        ASSERT_NE(Volley(MULTI, &target), nullptr);
        h.advance(0.25);
        // A volley is out for about 1.7 s, so at one shot per 0.25 s some seven overlap. Twenty
        // shots span 5 s, well past the point where returning volleys cover the demand.
        if (shot == 19)
            madeAfter20 = CountMade();
    }
    EXPECT_EQ(CountMade(), madeAfter20);
    EXPECT_LE(madeAfter20, 12);
    h.advance(3.0);
    EXPECT_EQ(owner->pools.GetCount(MULTI), CountMade());
    EXPECT_EQ(owner->returns, 200);
    ExpectPoolsIntact();
}

TEST_F(VolleyTest, AVolleyFiredAgainEarlyShootsTheArrowsItHas)
{
    TestMinion& target = Minion("target", ZUALLY_TYPE::ENEMY, {300, 0});
    ZUArrowMulti* volley = Volley(MULTI, &target);
    h.advance(1.5); // the lower arrow is home, the higher still fading
    int free = volley->GetFreeArrowCount();
    ASSERT_EQ(free, 1);
    volley->ResetInfo(&target, shooter, {0, 0});
    // The arrow still fading and the one just fired make two.
    EXPECT_EQ(volley->GetArrowsOut(), 2);
    EXPECT_EQ(volley->GetFreeArrowCount(), 0);
    volley->ResetInfo(&target, shooter, {0, 0}); // none free: nothing to fire
    EXPECT_EQ(volley->GetArrowsOut(), 2);
    h.advance(3.0);
    // Three launches yield one return, because the volley goes home when its last arrow does, not
    // once per launch.
    EXPECT_EQ(owner->returns, 1);
    EXPECT_EQ(volley->GetFreeArrowCount(), 2);
}

TEST_F(VolleyTest, DelayFinishedWaitsForTheArrows)
{
    TestMinion& target = Minion("target", ZUALLY_TYPE::ENEMY, {300, 0});
    ZUArrowMulti* volley = Volley(MULTI, &target);
    volley->game_object().send("DelayFinished");
    EXPECT_EQ(owner->returns, 0);
    EXPECT_TRUE(Sub(volley, 0)->game_object().active_in_hierarchy());
    h.advance(2.5);
    EXPECT_EQ(owner->returns, 1);
    // A repeated message after the return must do nothing; a second return would put the same
    // volley into the pool twice.
    volley->game_object().send("DelayFinished");
    EXPECT_EQ(owner->returns, 1);
}

TEST_F(VolleyTest, TheUnicornVolleyChoosesItsTargetLikeTheStunArrow)
{
    PlainActor& portal = Make<PlainActor>("portal", ZUALLY_TYPE::ENEMY, {600, 0});
    host->heroes.emplace_back(&portal);
    TestMinion& aimed = Minion("aimed", ZUALLY_TYPE::ENEMY, {900, 0});
    shooter->SetReach(100.0f);
    // Nothing in reach: the given target.
    ZUArrowMulti* first = Volley(UNICON, &aimed);
    // Here it differs from the stun arrow, which goes back unfired when no enemy is in reach.
    EXPECT_EQ(Sub(first, 0)->GetTarget(), &aimed);
    EXPECT_EQ(Sub(first, 1)->GetTarget(), &aimed);
    TestMinion& near = Minion("near", ZUALLY_TYPE::ENEMY, {60, 0});
    ZUArrowMulti* second = Volley(UNICON, &aimed);
    EXPECT_EQ(Sub(second, 0)->GetTarget(), &near);
    EXPECT_EQ(Sub(second, 1)->GetTarget(), &near);
    ZUArrowMulti* third = Volley(UNICON, &portal);
    // The portal is out of reach at 600 while near stands at 60, yet a leader that was aimed at
    // wins over the choice by reach.
    EXPECT_EQ(Sub(third, 0)->GetTarget(), &portal);
}

} // namespace
