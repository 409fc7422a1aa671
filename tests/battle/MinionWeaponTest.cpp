// Minions with the real weapon family: pooled arrows, passive shields given
// by abilities, and effects taken or refused.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "MinionFixture.h"
#include "engine/ResourceRegistry.h"
#include "weapons/IWeaponHost.h"
#include "weapons/ZUAbility.h"
#include "weapons/ZUEffect.h"
#include "weapons/ZUEffectApplier.h"
#include "weapons/ZUWeaponTemplates.h"

namespace {

using namespace minion_test;
using STATE = ZUMinion::STATE;
using Defs::ZUALLY_TYPE;

// These four numbers are row indexes: ArmedRows files each row under one, and MakeArmed passes one
// to InitMinionInfo. kArrow belongs to the separate numbering of the weapon data, so its being
// equal to kArcher links nothing.
constexpr int kArcher = 1;
constexpr int kDummy = 2;
constexpr int kKnight = 3; // passive physical shield
constexpr int kStoic = 4;  // immune to stun
constexpr int kArrow = 1;  // a plain arrow in the weapon data

// The battle as minions and their weapons see it.
class ArmedHost : public FakeMinionHost, public IWeaponHost {
public:
    // Parent of the pooled objects. It is empty until Fill runs, and GetAllObjectsRoot returns
    // null until then.
    engine::Ref<engine::GameObject> root;
    int abilityId = 0;

    // Stocks eight effects and eight abilities, all switched off until Take hands them out. A test
    // calls this before its first spawn or ability, because an empty pool makes ReuseEffect and
    // ReuseAbility return null. It instantiates by path, so the weapon templates must already be
    // registered, which Prepare does.
    void Fill()
    {
        root = &engine::create_object("AllObjects", &game_object());
        for (int i = 0; i < 8; ++i) {
            engine::GameObject* go = engine::app().resources().instantiate(ZUWeaponTemplates::EFFECT_PATH, root.get());
            go->set_active(false);
            go->get<ZUEffect>()->InitInfo();
            m_effects.push_back(go->get<ZUEffect>());
            go = engine::app().resources().instantiate(ZUWeaponTemplates::ABILITY_PATH, root.get());
            go->set_active(false);
            m_abilities.push_back(go->get<ZUAbility>());
        }
    }

    ZUEffect* ReuseEffect() override { return Take(m_effects); }
    void TrashEffect(ZUEffect* effect) override { Give(m_effects, effect); }
    ZUAbility* ReuseAbility() override { return Take(m_abilities); }
    void TrashAbility(ZUAbility* ability) override { Give(m_abilities, ability); }
    // Increments before returning, so the first id is 1 and no id repeats within one host.
    int GetAbilityId() override { return ++abilityId; }
    // Leaders are filtered out by their own test, so the result holds no hero even where IsMinion
    // accepts one.
    std::vector<ZUBaseActor*> Get_AllAliveMinions() override
    {
        std::vector<ZUBaseActor*> out;
        for (ZUBaseActor* a : Alive())
            if (IsMinion(a) && !FakeMinionHost::IsHero(a))
                out.push_back(a);
        return out;
    }
    std::vector<ZUBaseActor*> Get_AllAliveActors() override { return Alive(); }
    // The weapon interface's question is answered by the fake host's own logic. The class name
    // before the call matters: without it the method would call itself forever. IsEnemy, IsHero
    // and Attack_Direct forward in the same way.
    ZUBaseActor* DetectRandomAlliance(ZUBaseActor* caller, bool isInDetectArea) override
    {
        return FakeMinionHost::DetectRandomAlliance(caller, isInDetectArea);
    }
    bool IsEnemy(const ZUBase* caller, const ZUBase* other) const override
    {
        return FakeMinionHost::IsEnemy(caller, other);
    }
    bool IsHero(const ZUBase* test) const override { return FakeMinionHost::IsHero(test); }
    ZUBaseActor* DetectRandomEnemy(ZUBaseActor*, bool) override { return nullptr; }
    void Attack_Direct(ZUBaseActor* attacker, ZUBaseActor* target, int atkF, int atkJ, bool isMagic) override
    {
        FakeMinionHost::Attack_Direct(attacker, target, atkF, atkJ, isMagic);
    }
    engine::GameObject* GetAllObjectsRoot() override { return root.get(); }
    // Declaring this overload hides the Start_Timer overloads inherited from FakeMinionHost; the
    // using line below brings them back for callers that hold an ArmedHost.
    void Start_Timer(engine::GameObject* target, const std::string& func, float dur) override
    {
        timers->Start_Timer(target, func, dur, false);
    }
    using FakeMinionHost::Start_Timer;

private:
    // Takes from the back, so the object given back last is reused first. It is switched on before
    // the caller gets it, and an empty pool gives null instead of growing.
    template <class T>
    static T* Take(std::vector<T*>& pool)
    {
        if (pool.empty())
            return nullptr;
        T* t = pool.back();
        pool.pop_back();
        t->game_object().set_active(true);
        return t;
    }
    // Giving back an object that already lies in the pool does nothing. Stored twice, it would be
    // handed to two users at once.
    template <class T>
    static void Give(std::vector<T*>& pool, T* t)
    {
        if (std::find(pool.begin(), pool.end(), t) != pool.end())
            return;
        t->game_object().set_active(false);
        pool.push_back(t);
    }
    std::vector<ZUEffect*> m_effects;
    std::vector<ZUAbility*> m_abilities;
};

// A minion that fires its real weapons.
class ArmedMinion : public TestMinion {
protected:
    // Runs both versions for each launch. TestMinion's override alone would stand in front of
    // ZUMinion's, so the latter is named explicitly to get a real arrow out of the pool.
    void LaunchWeapon(int weaponIndex, ZUBaseActor* target, int atkF, int atkJ, float duration,
                      Vector2 posStart) override
    {
        TestMinion::LaunchWeapon(weaponIndex, target, atkF, atkJ, duration, posStart);
        ZUMinion::LaunchWeapon(weaponIndex, target, atkF, atkJ, duration, posStart);
    }
};

// Knight and stoic are copies of the finished dummy, so they too stand still and have no attack. A
// field set on the dummy after those copies would not reach them.
std::vector<Row> ArmedRows()
{
    Row archer;
    archer.index = kArcher;
    archer.ranger = true;
    archer.reach = 320.0f;
    archer.rangeIndex = kArrow;
    Row dummy;
    dummy.index = kDummy;
    dummy.notMove = true;
    dummy.hasAtk = false;
    Row knight = dummy;
    knight.index = kKnight;
    knight.passivePhysic = true;
    Row stoic = dummy;
    stoic.index = kStoic;
    stoic.immunStun = true;
    return {archer, dummy, knight, stoic};
}

// Reads the whole file unchanged. A file that cannot be opened gives an empty string, not an
// error, so a wrong path shows up only later, in whatever uses the data.
std::string BuiltContent(const std::string& resource)
{
    std::ifstream in(std::string(ZU_TEST_CONTENT_DIR) + "/" + resource, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class MinionWeaponTest : public MinionTest {
protected:
    // Start is called from this body because virtual calls made while the base constructor runs
    // cannot reach this class's Prepare and AddHost.
    MinionWeaponTest() : MinionTest({}, false) { Start(ArmedRows()); }

    // Copies the built arrow data into the test's own content under the same resource path, after
    // making the directory for it, then registers the weapon templates that Fill and the minions
    // instantiate.
    void Prepare() override
    {
        std::filesystem::create_directories(content->Dir() / "skills");
        content->WriteText(ZUWeaponTemplates::DataPath(kArrow), BuiltContent(ZUWeaponTemplates::DataPath(kArrow)));
        ZUWeaponTemplates::Register(h->app().resources());
    }
    FakeMinionHost& AddHost(engine::GameObject& root) override
    {
        armed = &root.add_component<ArmedHost>();
        return *armed;
    }
    // The host is set before InitMinionInfo, and by the time this returns an archer already owns
    // its first arrow. The running number in the name keeps two minions of one index apart.
    ArmedMinion& MakeArmed(int index)
    {
        auto& go = engine::create_object("armed_" + std::to_string(index) + "_" + std::to_string(++made_),
                                         &host->game_object());
        go.add_component<engine::SkeletonAnimation>().set_skeleton_data(TestSkeleton());
        go.add_component<engine::AudioSource>();
        auto& m = go.add_component<ArmedMinion>();
        m.SetMinionHost(host);
        m.InitMinionInfo(index);
        return m;
    }

    // Set by AddHost during Start. The null initializer runs before the constructor body, so it
    // does not wipe that pointer.
    ArmedHost* armed = nullptr;
};

TEST_F(MinionWeaponTest, ARangerWhoseOnlyArrowIsInFlightChargesTwoMore)
{
    armed->Fill();
    ArmedMinion& archer = MakeArmed(kArcher);
    EXPECT_EQ(archer.GetPoolCount(kArrow), 1) << "one arrow at set-up";
    Spawn(archer, ZUALLY_TYPE::ALLIANCE, {-100, 0});
    TestMinion& target = SpawnNew(kDummy, ZUALLY_TYPE::ENEMY, {150, 0});
    Frames(1);
    archer.SetTarget(&target);
    archer.Run_Range();
    EXPECT_EQ(archer.GetPoolCount(kArrow), 0);
    // The pool is empty now, so this shot makes two arrows and fires one: 0 + 2 - 1 = 1. With the
    // two in flight that is three arrows, the count expected once both are home.
    archer.Run_Range();
    EXPECT_EQ(archer.GetPoolCount(kArrow), 1) << "two made, one of them shot";
    // Both arrows land and come home.
    Seconds(3.0);
    EXPECT_EQ(archer.GetPoolCount(kArrow), 3);
    EXPECT_LT(target.Get_CurrentHp().GetDouble(), 1000.0);
}

TEST_F(MinionWeaponTest, APassiveShieldIsUpFromTheSpawnAndStopsItsKindOfHit)
{
    armed->Fill();
    TestMinion& knight = Spawn(MakeMinion(kKnight, false), ZUALLY_TYPE::ALLIANCE, {0, 0});
    Frames(1);
    auto* applier = dynamic_cast<ZUEffectApplier*>(knight.GetEffectApplier());
    ASSERT_TRUE(applier);
    EXPECT_EQ(applier->GetShieldPhysicCount(), 1);
    knight.ApplyDamage(nullptr, 300, 0, false);
    EXPECT_DOUBLE_EQ(knight.Get_CurrentHp().GetDouble(), 1000);
    // The same 300 as a magic hit passes the physical shield: 1000 - 300 = 700.
    knight.ApplyDamage(nullptr, 300, 0, true);
    EXPECT_DOUBLE_EQ(knight.Get_CurrentHp().GetDouble(), 700);
    // Its next life gets a fresh one.
    knight.MakeDie(true);
    // Death has to take the shield away. If it stayed, the next spawn would leave the count at 2
    // instead of 1.
    EXPECT_EQ(applier->GetShieldPhysicCount(), 0);
    Spawn(knight, ZUALLY_TYPE::ALLIANCE, {0, 0});
    EXPECT_EQ(applier->GetShieldPhysicCount(), 1);
}

TEST_F(MinionWeaponTest, AStunStunsAndAnImmuneMinionRefusesIt)
{
    armed->Fill();
    TestMinion& plain = Spawn(MakeMinion(kDummy, false), ZUALLY_TYPE::ENEMY, {0, 0});
    TestMinion& stoic = Spawn(MakeMinion(kStoic, false), ZUALLY_TYPE::ENEMY, {0, 60});
    TestMinion& caster = SpawnNew(kArcher, ZUALLY_TYPE::ALLIANCE, {-200, 0});
    Frames(1);
    for (TestMinion* m : {&plain, &stoic}) {
        ZUAbility* ability = armed->ReuseAbility();
        ASSERT_TRUE(ability);
        // Each target gets its own ability and a new id. The stun lasts 1.0 s, so it still holds
        // after the two frames below and is over after the further 1.5 s.
        ability->Reset_Ability(armed, &caster, armed->GetAbilityId(),
                               ZUEffectData(Defs::TYPE_EFFECT::STUN, 0, 0, 1.0f));
        ability->RunAbility_Direct(m);
    }
    Frames(2);
    EXPECT_EQ(plain.GetLifeState(), STATE::STUN);
    EXPECT_NE(stoic.GetLifeState(), STATE::STUN);
    // The count shows that the stun was never taken on, which the life state alone would not
    // prove.
    EXPECT_EQ(dynamic_cast<ZUEffectApplier*>(stoic.GetEffectApplier())->GetStunCount(), 0);
    Seconds(1.5);
    EXPECT_EQ(plain.GetLifeState(), STATE::IDLE) << "the stun wears off";
}

} // namespace
