/*
 * Sets up a battle without graphics in which weapons, effects and abilities run against real
 * pools. The WeaponTest constructor registers the templates, then builds a host that fills its
 * pools from them and an owner that fires. A test creates actors, starts effects or shots, and
 * steps the harness. Finished elements come back through the Trash methods, which record the
 * returns, and ExpectPoolsIntact compares those records with what the minions still list. An
 * element's active flag is the shared sign of being out, so each take sets it.
 */
#pragma once
// A headless battle for the weapon tests: a fake host with real pools of
// effects and abilities and the real named-timer service, minions that carry
// effects, plain actors that do not (towers, portals), and an owner that
// fires pooled weapons and takes them back.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "battle/ZUBaseActor.h"
#include "battle/ZUPoolScript.h"
#include "battle/ZUPoolStack.h"
#include "battle/ZUPoolsScript.h"
#include "battle/DisplayBar.h"
#include "battle/PathController.h"
#include "battle/IActorHost.h"
#include "battle/ZUBattleLog.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "engine/Random.h"
#include "engine/ResourceRegistry.h"
#include "engine/testing/TestHarness.h"
#include "state/ZUTimerController.h"
#include "weapons/IEffectable.h"
#include "weapons/IWeapon.h"
#include "weapons/IWeaponHost.h"
#include "weapons/ZUAbility.h"
#include "weapons/ZUEffect.h"
#include "weapons/ZUEffectApplier.h"
#include "weapons/ZUWeapon.h"
#include "weapons/ZUWeaponMaker.h"
#include "weapons/ZUWeaponTemplates.h"

// An actor that carries no effects (a tower or a portal).
class PlainActor : public ZUBaseActor {
public:
    // Maximum and current hp start equal, so a test reads damage as the hp it gave minus Hp().
    // ResetInfo runs last, with the side and the hp already in place.
    void Spawn(Defs::ZUALLY_TYPE side, int hp)
    {
        SetAllyIndex(side);
        m_hp = ZUDouble(hp);
        m_currentHp = m_hp;
        ResetInfo(0);
    }
    void SetCore(Vector2 core, float radius)
    {
        m_posCore = core;
        m_radiusCore = radius;
    }
    void SetSpeedIndex(int i) { m_currentIndexSpeed = i; }
    void SetReach(float reach) { m_reach_detect = reach; }
    void SetMagicAtk(bool magic) { m_isMagicAtk = magic; }
    void SetDefencesForTest(int physic, int magic)
    {
        m_defPhysic = ZUDouble(physic);
        m_defMagic = ZUDouble(magic);
    }
    // Places the actor where it was one frame ago and where it is now.
    void Place(Vector2 was, Vector2 now)
    {
        // The order matters, as the last call decides where the actor stands. Make passes one
        // point twice, so a new actor does not seem to have moved there from its default position.
        SetGroundPos(was);
        SetGroundPos(now);
    }
    double Hp() const { return m_currentHp.GetDouble(); }

protected:
    // Tests place actors themselves.
    void update() override {}
};

// A minion as the effects see it: an applier advanced every frame, and a
// kind it may be immune to.
class TestMinion : public PlainActor, public IEffectable {
public:
    ZUEffectApplier applier;
    int effectSize = 0;
    // MAX is the default because none of the tests here start an effect of that type, so a minion
    // accepts each kind until a test names one.
    Defs::TYPE_EFFECT immuneTo = Defs::TYPE_EFFECT::MAX;
    Vector2 hpBar{0.0f, 80.0f};

    // False means the effect was refused, by a dead minion or an immune one, and the applier has
    // not been touched.
    bool ApplyEffect(ZUEffect* effect) override
    {
        if (!ZUBase::IsAlive() || effect->GetEffectType() == immuneTo)
            return false;
        applier.ApplyEffect(effect);
        return true;
    }
    // A removal that comes after death is ignored, since Die has already reset the applier.
    void DisApplyEffect(ZUEffect* effect) override
    {
        if (ZUBase::IsAlive())
            applier.DisApplyEffect(effect);
    }
    // The base is named explicitly because an unqualified call would find this override again and
    // never end.
    Vector2 GetPos() const override { return ZUBase::GetPos(); }
    Vector2 GetLocalPos_Core() const override { return ZUBase::GetLocalPos_Core(); }
    Vector2 GetLocalPos_PhysicShield() const override { return {}; }
    Vector2 GetLocalPos_HpBar() const override { return hpBar; }
    int GetEffectSize() const override { return effectSize; }
    bool IsAlive() const override { return ZUBase::IsAlive(); }
    ZUEffect* GetEffectFromId(int idAbility) override { return applier.GetEffectFromId(idAbility); }

    // The minion's death: no longer alive, every effect back at once.
    void Die()
    {
        // The flag is cleared before the reset, so an ApplyEffect or DisApplyEffect that arrives
        // while the applier lets go of its effects is turned away.
        SetAlive(false);
        applier.Reset();
    }

protected:
    void update() override { applier.DoUpdate(); }
};

// The battle's side of weapons, with pools that record every return; it is
// the actors' host as well, so hits land in its battle log.
class FakeHost : public engine::Component, public IWeaponHost, public IActorHost {
public:
    ZUBattleLog log;

    // Size of each batch of effects, for the first fill and for every refill. Abilities start with
    // FIRST_ABILITIES but grow by 3.
    static constexpr int FIRST_EFFECTS = 48;
    static constexpr int FIRST_ABILITIES = 20;

    // While set, ReuseEffect and ReuseAbility return null and leave their pools as they are.
    bool rebuilding = false;
    std::vector<engine::Ref<ZUBaseActor>> minions;
    std::vector<engine::Ref<ZUBaseActor>> heroes;
    // The two leaders by side (also listed in heroes when set by a test).
    engine::Ref<ZUBaseActor> hero;
    engine::Ref<ZUBaseActor> enemyHero;
    // The map's path, when a test gives one.
    engine::Ref<PathController> path;
    engine::Ref<ZUTimerController> timers;
    engine::Ref<engine::GameObject> root;
    // Raised before it is handed out, so the first id is 1 and no two abilities of one host share
    // an id.
    int abilityId = 0;
    int directAttacks = 0;
    // Returns of something that was not out (a pooled element again).
    int badEffectReturns = 0;
    int badAbilityReturns = 0;
    // Lists each effect ever made, whether pooled or out. Entries are not removed, so its size is
    // the total that the pool check must account for.
    std::vector<engine::Ref<ZUEffect>> allEffects;
    std::vector<engine::Ref<ZUAbility>> allAbilities;

    // Call it once, after the templates are registered. The root has to exist before the two
    // loads, because both create their objects under it.
    void Fill()
    {
        timers = &game_object().add_component<ZUTimerController>();
        root = &engine::create_object("AllObjects", &game_object());
        LoadEffect();
        LoadBTAbility(FIRST_ABILITIES);
    }

    void LoadEffect()
    {
        for (int i = 0; i < FIRST_EFFECTS; ++i) {
            engine::GameObject* go = engine::app().resources().instantiate(ZUWeaponTemplates::EFFECT_PATH, root.get());
            auto* effect = go->get<ZUEffect>();
            // A pooled effect must be inactive: OutEffects counts active objects, and TrashEffect
            // takes an inactive one for a repeated return.
            go->set_active(false);
            effect->InitInfo();
            m_effectPool.Push(effect);
            allEffects.emplace_back(effect);
        }
    }
    void LoadBTAbility(int num)
    {
        for (int i = 0; i < num; ++i) {
            engine::GameObject* go = engine::app().resources().instantiate(ZUWeaponTemplates::ABILITY_PATH, root.get());
            auto* ability = go->get<ZUAbility>();
            m_abilityPool.AddItemsToPool(go, ability);
            allAbilities.emplace_back(ability);
        }
    }

    ZUEffect* ReuseEffect() override
    {
        if (rebuilding)
            return nullptr;
        // Refilling before the pop means Pop is not called on an empty stack. With 48 effects out,
        // the 49th request makes 48 more and leaves 47 pooled.
        if (m_effectPool.Count() == 0)
            LoadEffect();
        ZUEffect* effect = m_effectPool.Pop();
        effect->game_object().set_active(true);
        return effect;
    }
    void TrashEffect(ZUEffect* effect) override
    {
        // The check has to come before the object is switched off, because afterwards every return
        // would look like a repeated one.
        if (!effect->game_object().active_self() || m_effectPool.Contains(effect))
            ++badEffectReturns;
        effect->game_object().set_active(false);
        m_effectPool.Push(effect);
    }
    ZUAbility* ReuseAbility() override
    {
        if (rebuilding)
            return nullptr;
        if (m_abilityPool.GetCount() == 0)
            LoadBTAbility(3);
        ZUAbility* ability = m_abilityPool.ReuseItem();
        ability->game_object().set_active(true);
        return ability;
    }
    void TrashAbility(ZUAbility* ability) override
    {
        // The flag is read before TrashItem, since an ability that is back in its pool is inactive
        // and would be counted as a bad return.
        if (!ability->game_object().active_self())
            ++badAbilityReturns;
        m_abilityPool.TrashItem(&ability->game_object(), ability);
    }
    int GetAbilityId() override { return ++abilityId; }
    bool IsEnemy(const ZUBase* caller, const ZUBase* other) const override
    {
        // Uses the weapon host's own rule, so the tests exercise the real side check. The
        // qualified name keeps the call from coming back here.
        return IWeaponHost::IsEnemy(caller, other);
    }
    ZUBattleLog* GetBattleLog() override { return &log; }

    std::vector<ZUBaseActor*> Get_AllAliveMinions() override
    {
        // Dead minions and refs without an object are left out. The order of `minions` is kept,
        // which decides whom DetectEnemyMinion finds first.
        std::vector<ZUBaseActor*> out;
        for (auto& ref : minions)
            if (ZUBaseActor* m = ref.get(); m && m->IsAlive())
                out.push_back(m);
        return out;
    }
    std::vector<ZUBaseActor*> Get_AllAliveActors() override
    {
        // Living entries of `heroes` come first, followed by the living minions.
        std::vector<ZUBaseActor*> out;
        for (auto& ref : heroes)
            if (ZUBaseActor* a = ref.get(); a && a->IsAlive())
                out.push_back(a);
        for (ZUBaseActor* m : Get_AllAliveMinions())
            out.push_back(m);
        return out;
    }
    bool IsHero(const ZUBase* test) const override
    {
        // Only the `heroes` list counts, so setting `hero` or `enemyHero` alone does not make an
        // actor a leader. Null gives false, even if a listed ref has lost its object.
        return std::any_of(heroes.begin(), heroes.end(), [test](const auto& r) { return test && r.get() == test; });
    }
    ZUBaseActor* DetectRandomEnemy(ZUBaseActor* caller, bool isInDetectArea) override
    {
        std::vector<ZUBaseActor*> alive = Get_AllAliveMinions();
        int count = static_cast<int>(alive.size());
        // One draw picks the starting place and the loop goes round from there, so a seed fixes
        // the result. With 4 minions and a start of 3 the order is 3, 0, 1, 2. With none alive the
        // loop does not run and the result is null.
        int start = engine::rng().range_int(0, count);
        for (int k = 0; k < count; ++k) {
            ZUBaseActor* m = alive[static_cast<size_t>((start + k) % count)];
            if (m->isDetectable() && (!isInDetectArea || caller->IsOn_reachDetect(m)) && IsEnemy(caller, m))
                return m;
        }
        return nullptr;
    }
    // The first detectable enemy minion within the caller's reach.
    ZUBaseActor* DetectEnemyMinion(ZUBaseActor* caller) override
    {
        // First means earliest in `minions`, not nearest, and nothing is drawn. A null caller
        // matches no minion and so gives null.
        for (ZUBaseActor* m : Get_AllAliveMinions())
            if (caller && m->isDetectable() && IsEnemy(caller, m) && caller->IsOn_reachDetect(m))
                return m;
        return nullptr;
    }
    void Attack_Direct(ZUBaseActor* attacker, ZUBaseActor* target, int atkF, int atkJ, bool isMagic) override
    {
        // Counts the call, then passes it to the real implementation, so the damage is still
        // dealt.
        ++directAttacks;
        IWeaponHost::Attack_Direct(attacker, target, atkF, atkJ, isMagic);
    }
    // Attack circles of the minions that have one (by actor).
    std::map<const ZUBaseActor*, std::pair<Vector2, float>> attackCircles;
    // When the actor has no entry, the result is false and pos and radius keep the caller's
    // values.
    bool GetAttackCircle(const ZUBaseActor* actor, Vector2& pos, float& radius) override
    {
        auto it = attackCircles.find(actor);
        if (it == attackCircles.end())
            return false;
        pos = it->second.first;
        radius = it->second.second;
        return true;
    }
    ZUBaseActor* GetHero() const override { return hero.get(); }
    ZUBaseActor* GetEnemyHero() const override { return enemyHero.get(); }
    PathController* GetPathController() const override { return path.get(); }
    engine::GameObject* GetAllObjectsRoot() override { return root.get(); }
    void Start_Timer(engine::GameObject* target, const std::string& func, float dur) override
    {
        // A null target becomes an empty ref, as ref() cannot be called on null. Stop_Timer does
        // the same, so both name the same target.
        timers->Start_Timer(target ? target->ref() : engine::Ref<engine::GameObject>{}, func, dur, false);
    }
    void Stop_Timer(engine::GameObject* target, const std::string& func) override
    {
        timers->Stop_Timer(target ? target->ref() : engine::Ref<engine::GameObject>{}, func);
    }

    int PooledEffects() const { return m_effectPool.Count(); }
    int PooledAbilities() const { return m_abilityPool.GetCount(); }
    // Counts active objects among all that were made and does not ask the pool, which makes it an
    // independent figure to hold against PooledEffects.
    int OutEffects() const
    {
        int n = 0;
        for (auto& ref : allEffects)
            if (ZUEffect* e = ref.get(); e && e->game_object().active_self())
                ++n;
        return n;
    }

private:
    ZUPoolStack<ZUEffect> m_effectPool;
    ZUPoolScript<ZUAbility> m_abilityPool;
};

// A shooter: keeps its weapons in pools by skill index and takes them back.
class TestOwner : public engine::Component, public IWeapon {
public:
    ZUPoolsScript<ZUWeapon> pools;
    std::map<int, int> returnsByIndex;
    int returns = 0;

    // The weapon goes to the pool of its own skill index, the key Fire takes it by. Each call is
    // counted, so a weapon returned twice shows up as a surplus over the shots fired.
    void TrashRangeWeapon(ZUWeapon* range) override
    {
        ++returns;
        ++returnsByIndex[range->GetSkillIndex()];
        pools.TrashItem(&range->game_object(), range, range->GetSkillIndex());
    }
    // Takes a weapon of the index (making a batch when empty) and fires it.
    ZUWeapon* Fire(IWeaponHost* host, int index, ZUBaseActor* target, ZUBaseActor* attacker, Vector2 posStart,
                   int atkF = 100, float dur = 0.0f, int batch = ZUWeaponMaker::BATCH_RANGE)
    {
        // A null from the maker is passed on, and nothing has been activated by then.
        ZUWeapon* weapon = ZUWeaponMaker::TakeWeapon(pools, index, batch, this, host);
        if (!weapon)
            return nullptr;
        weapon->game_object().set_active(true);
        weapon->SetAtk(atkF, 0, dur);
        // Comes last, so that the shot starts on an active object with its attack and duration
        // already set.
        weapon->ResetInfo(target, attacker, posStart);
        return weapon;
    }
};

class WeaponTest : public ::testing::Test {
protected:
    WeaponTest() : h(engine::AppConfig{}, ZU_TEST_CONTENT_DIR)
    {
        // Both registrations must precede the build, because Fill instantiates effects and
        // abilities from these templates.
        DisplayBar::RegisterTemplate(h.app().resources());
        ZUWeaponTemplates::Register(h.app().resources());
        h.build([this] {
            auto& battle = engine::create_object("Battle");
            host = &battle.add_component<FakeHost>();
            host->Fill();
            owner = &engine::create_object("Owner", &battle).add_component<TestOwner>();
        });
        h.step();
    }

    // The host is set before InitActorInfo, and Spawn comes last. The actor is not added to
    // `minions` or `heroes`, so the host's queries miss it until the test lists it. The large
    // default hp lets it survive many small hits.
    template <class T>
    T& Make(const std::string& name, Defs::ZUALLY_TYPE side, Vector2 pos = {}, int hp = 100000)
    {
        auto& go = engine::create_object(name, host->root.get());
        auto& actor = go.add_component<T>();
        actor.SetHost(host);
        actor.InitActorInfo();
        actor.Place(pos, pos);
        actor.Spawn(side, hp);
        return actor;
    }
    // Adds the minion to the host's list, which the target searches and ExpectPoolsIntact go
    // through.
    TestMinion& Minion(const std::string& name, Defs::ZUALLY_TYPE side, Vector2 pos = {})
    {
        TestMinion& m = Make<TestMinion>(name, side, pos);
        host->minions.emplace_back(&m);
        return m;
    }
    // An effect started through a direct ability of `owner` on `target`.
    void GiveDirect(ZUBaseActor* from, ZUBaseActor* target, Defs::TYPE_EFFECT type, int value, float duration)
    {
        ZUAbility* ability = host->ReuseAbility();
        // A failed ASSERT leaves only this helper and the test goes on, so later checks may fail
        // as well.
        ASSERT_NE(ability, nullptr);
        // Every call takes a new ability id, which is how two effects of one type on the same
        // target are told apart.
        ability->Reset_Ability(host, from, host->GetAbilityId(), ZUEffectData(type, value, 0, duration));
        ability->RunAbility_Direct(target);
    }
    // Every effect and ability made is either pooled or out, and none came
    // back twice.
    void ExpectPoolsIntact()
    {
        // Abilities are checked only by this count of bad returns, while for effects the totals
        // are compared too.
        EXPECT_EQ(host->badEffectReturns, 0);
        EXPECT_EQ(host->badAbilityReturns, 0);
        // With 48 made and 2 running, 46 must be pooled. An effect that was lost or pushed twice
        // breaks the sum.
        EXPECT_EQ(host->PooledEffects() + host->OutEffects(), static_cast<int>(host->allEffects.size()));
        // Out effects are exactly those some minion lists, each once.
        std::vector<ZUEffect*> listed;
        for (auto& ref : host->minions)
            if (auto* m = dynamic_cast<TestMinion*>(ref.get()))
                for (ZUEffect* e : m->applier.GetEffects()) {
                    EXPECT_TRUE(e->game_object().active_self());
                    EXPECT_TRUE(e->IsRunning());
                    EXPECT_EQ(std::count(listed.begin(), listed.end(), e), 0);
                    listed.push_back(e);
                }
        // The listed effects are active and distinct, so equal counts mean that the two sets are
        // the same. An active effect that no minion lists makes the right side larger.
        EXPECT_EQ(static_cast<int>(listed.size()), host->OutEffects());
    }

    // Declared first, so it is built before the two pointers are set and destroyed last. They
    // point to components of its objects and own nothing.
    engine::testing::TestHarness h;
    FakeHost* host = nullptr;
    TestOwner* owner = nullptr;
};
