// Every projectile goes back to its owner's pool once per shot: a hundred
// shots in a row, each while earlier ones are still out, make no more
// weapons than are out at the same time, and none is returned twice.
#include "ProjectileFixture.h"

#include <set>

using Defs::ZUALLY_TYPE;

namespace {

// Weapon objects of a skill index under the battle's root.
int MadeOf(engine::GameObject* root, int index)
{
    int n = 0;
    for (engine::GameObject* child : root->children())
        if (auto* w = child->get<ZUWeapon>(); w && w->GetSkillIndex() == index)
            ++n;
    return n;
}

TEST_F(ProjectileTest, AHundredShotsReturnAHundredTimesWithoutGrowth)
{
    TestMinion& target = Minion("target", ZUALLY_TYPE::ENEMY, {250, 0});
    struct Case {
        int index;
        double lifetime; // longest time a shot stays out
    };
    const Case cases[] = {{BOLT, 1.0},  {BOLT_POISON, 1.0}, {HEAL_BOLT, 1.0}, {BOMB, 3.0},
                          {PUMPKIN, 3.0}, {FIREBALL, 7.0}, {METEO, 3.0},     {METEO_STUN, 3.0}};
    constexpr double kEvery = 0.5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        std::set<ZUWeapon*> seen;
        for (int shot = 0; shot < 100; ++shot) {
            ZUWeapon* w = owner->Fire(host, c.index, &target, shooter, {0, 0}, 1, 0.1f);
            ASSERT_NE(w, nullptr);
            seen.insert(w);
            h.advance(kEvery);
        }
        h.advance(c.lifetime);
        EXPECT_EQ(owner->returnsByIndex[c.index], 100);
        const int made = MadeOf(host->root.get(), c.index);
        EXPECT_EQ(owner->pools.GetCount(c.index), made);
        EXPECT_LE(made, static_cast<int>(c.lifetime / kEvery) + ZUWeaponMaker::BATCH_RANGE);
        EXPECT_LE(static_cast<int>(seen.size()), made);
    }
    ExpectPoolsIntact();
}

} // namespace
