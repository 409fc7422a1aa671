// The weapon base: its collision test and the owner's pools by skill index.
#include "WeaponFixture.h"
#include "weapons/ZUWeaponClasses.h"

namespace {

using Defs::ZUALLY_TYPE;

// Exercises the weapon base through a fixture that supplies the host and an owner that counts
// returns. Some tests call the maker directly, others fire through the owner, which takes from its
// pools and has a batch made when the index has none left. Where a test needs a shot to land or go
// back, h.advance must run before health or counters are read.
class WeaponBaseTest : public WeaponTest {};

TEST_F(WeaponBaseTest, CoreCirclesThatJustTouchCollide)
{
    PlainActor& target = Make<PlainActor>("target", ZUALLY_TYPE::ENEMY);
    target.SetCore({0, 10}, 10.0f);
    auto& weapon = engine::create_object("w", host->root.get()).add_component<ZUWeapon>();
    weapon.SetHost(host);
    weapon.InitInfo(5, owner);
    EXPECT_FALSE(weapon.DetectCollision()); // no target yet
    weapon.ResetInfo(&target, nullptr, {});
    struct Case {
        Vector2 weaponAt;
        bool hits;
    };
    // The target's core is centred at (0, 10). A distance of 20 counts as a hit and 20.01 does
    // not; the last case is 12 by 12 away, about 16.97, so it hits too.
    const Case cases[] = {{{20, 10}, true}, {{0, 30}, true}, {{20.01f, 10}, false}, {{12, 22}, true}};
    for (const Case& c : cases) {
        weapon.SetBulletPos(c.weaponAt);
        EXPECT_EQ(weapon.DetectCollision(), c.hits) << c.weaponAt.x << "," << c.weaponAt.y;
    }
}

TEST_F(WeaponBaseTest, AnEmptyPoolMakesTwoForARangeShotAndOneForASkill)
{
    TestMinion& target = Minion("target", ZUALLY_TYPE::ENEMY, {300, 0});
    ZUWeapon* shot = owner->Fire(host, 1, &target, nullptr, {0, 0});
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->GetSkillIndex(), 1);
    // Two were made and one is in use, so one remains.
    EXPECT_EQ(owner->pools.GetCount(1), 1);
    owner->Fire(host, 12, &target, nullptr, {0, 0}, 100, 0.0f, ZUWeaponMaker::BATCH_SKILL);
    EXPECT_EQ(owner->pools.GetCount(12), 0);
}

TEST_F(WeaponBaseTest, AWeaponReturnsUnderItsOwnIndexWhateverStackItCameFrom)
{
    TestMinion& target = Minion("target", ZUALLY_TYPE::ENEMY, {300, 0});
    ZUWeapon* weapon = ZUWeaponMaker::MakeWeapon(1, owner, host);
    ASSERT_NE(weapon, nullptr);
    // Puts a weapon of index 1 into stack 5 by hand, so its own index and the stack it is taken
    // from differ.
    owner->pools.AddItemsToPool(&weapon->game_object(), weapon, 5);
    ZUWeapon* taken = owner->Fire(host, 5, &target, nullptr, {0, 0});
    ASSERT_EQ(taken, weapon);
    h.advance(2.0);
    EXPECT_EQ(owner->returnsByIndex[1], 1);
    EXPECT_EQ(owner->pools.GetCount(1), 1);
    EXPECT_EQ(owner->pools.GetCount(5), 0);
}

TEST_F(WeaponBaseTest, AShotCarriesItsAttackAndTheShootersKindOfDamage)
{
    PlainActor& mage = Make<PlainActor>("mage", ZUALLY_TYPE::ALLIANCE);
    mage.SetMagicAtk(true);
    TestMinion& target = Minion("target", ZUALLY_TYPE::ENEMY, {300, 0});
    target.SetDefencesForTest(30, 70);
    owner->Fire(host, 1, &target, &mage, {0, 0}, 100);
    h.advance(1.0);
    // Magic damage meets the second defence: 100 less 70 is 30. With no shooter, the next shot
    // meets the first defence instead: 100 less 30 is 70.
    EXPECT_DOUBLE_EQ(target.Hp(), 100000.0 - 30.0);
    owner->Fire(host, 1, &target, nullptr, {0, 0}, 100);
    h.advance(1.0);
    EXPECT_DOUBLE_EQ(target.Hp(), 100000.0 - 30.0 - 70.0);
}

TEST_F(WeaponBaseTest, AMissingTemplateOrClassMakesNoWeapon)
{
    EXPECT_EQ(ZUWeaponMaker::MakeWeapon(777, owner, host), nullptr);
    // A class whose code is still to come.
    if (ZUWeaponClasses::Pending().empty())
        return;
    engine::json::Json pending = engine::json::Json::object();
    pending["class"] = std::string(ZUWeaponClasses::Pending().front());
    pending["sprite"] = "x";
    h.app().resources().add(ZUWeaponMaker::TemplatePath(902), [pending](engine::GameObject* parent) {
        return ZUWeaponTemplates::Build(pending, parent, "pending");
    });
    EXPECT_EQ(ZUWeaponMaker::MakeWeapon(902, owner, host), nullptr);
    EXPECT_TRUE(h.log_contains("not built yet"));
    ZUPoolsScript<ZUWeapon> pools;
    // The pool is empty and the batch of two cannot be made, so the request must end in null.
    EXPECT_EQ(ZUWeaponMaker::TakeWeapon(pools, 902, 2, owner, host), nullptr);
}

} // namespace
