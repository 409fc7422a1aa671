/*
 * Builds a whole battle in memory for tests of ZUMinion. MinionTest::Start writes the data, makes
 * the harness and hangs host, timers and road under one root object; MakeMinion then sets up a
 * minion and Spawn puts it on the road and in the host's alive list. From there on the minion
 * drives itself as frames run: it asks FakeMinionHost for targets, timers and the path. The host
 * answers from the alive list and its public fields, which a test may change at any time. What
 * happened is read back from the host's calls and log and from the minion's launches.
 */
#pragma once
// Minions on a small battle of their own: a data file with the rows a test
// needs, a straight road, a host with the battle's timer service, alive list
// and the targeting rules the minion asks for, effects a test sets by hand
// and weapons that only record their launch.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/DisplayBar.h"
#include "battle/IMinionEffects.h"
#include "battle/IMinionHost.h"
#include "battle/PathController.h"
#include "battle/ZUBattleLog.h"
#include "battle/ZUMinion.h"
#include "battle/ZUMinionTemplates.h"
#include "data/Formula.h"
#include "data/ZUDataManager.h"
#include "data/fixtures/ZUDBFixture.h"
#include "engine/AudioSource.h"
#include "engine/Objects.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/testing/TestHarness.h"
#include "state/ZUTimerController.h"

namespace minion_test {

// Effects a test sets directly.
class HandEffects : public IMinionEffects {
public:
    // The getters below hand these out as they are, so a test puts a minion under an effect by
    // setting a number. resets counts the calls of Reset.
    int stun = 0, freeze = 0, shieldPhysic = 0, shieldMagic = 0, resets = 0;
    std::vector<ZUEffect*> applied;
    ZUDouble hps, dps;

    // Clears what a test has set but keeps resets and applied, so the history lasts. A value set
    // by hand before a Reset is lost.
    void Reset() override
    {
        ++resets;
        stun = freeze = shieldPhysic = shieldMagic = 0;
        hps.Clear();
        dps.Clear();
    }
    void DoUpdate() override {}
    // Only notes the effect; the counts above do not change by it.
    void ApplyEffect(ZUEffect* effect) override { applied.push_back(effect); }
    void DisApplyEffect(ZUEffect*) override {}
    ZUEffect* GetEffectFromId(int) const override { return nullptr; }
    // Follows from the amount: a test sets hps above zero and the minion counts as healing, with
    // no flag to keep in step. Is_DamagedEffect does the same with dps.
    bool Is_Healing() const override { return hps.IsBigger(ZUDouble()); }
    ZUDouble GetHPS() const override { return hps; }
    bool Is_DamagedEffect() const override { return dps.IsBigger(ZUDouble()); }
    ZUDouble GetDPS() const override { return dps; }
    int GetStunCount() const override { return stun; }
    int GetFreezeCount() const override { return freeze; }
    int GetShieldPhysicCount() const override { return shieldPhysic; }
    int GetShieldMagicCount() const override { return shieldMagic; }
};

// The arguments of one LaunchWeapon call, with the frame it came in so that tests can compare
// timing.
struct Launch {
    int weaponIndex;
    ZUBaseActor* target;
    int atkF, atkJ;
    float duration;
    Vector2 posStart;
    uint64_t frame;
};

// A minion whose weapons only record their launch.
class TestMinion : public ZUMinion {
public:
    std::vector<Launch> launches;
    // Points into the applier that the minion owns. It stays null when MakeMinion was asked for
    // the real effect applier.
    HandEffects* effects = nullptr;

    // Stands in for a tower or boss portal in the lists.
    void SetTower(bool tower) { m_isTower = tower; }

protected:
    // Replaces the launch without calling the base, so no weapon flies and nobody is hurt by it.
    void LaunchWeapon(int weaponIndex, ZUBaseActor* target, int atkF, int atkJ, float duration,
                      Vector2 posStart) override
    {
        launches.push_back({weaponIndex, target, atkF, atkJ, duration, posStart, engine::frame_count()});
    }
};

// The battle as a minion sees it, with the rules of the battle controller's
// queries over one alive list in join order.
class FakeMinionHost : public engine::Component, public IMinionHost {
public:
    // Kept in join order, which decides ties and "first found" answers below. The references read
    // as null once an actor is destroyed, so Alive tests them.
    std::vector<engine::Ref<ZUBaseActor>> alive;
    // The leaders; in `alive` too, but never counted as minions.
    std::vector<engine::Ref<ZUBaseActor>> heroes;
    // The names of timer starts, trash requests and rebirths, in the order they came, for Count.
    std::vector<std::string> calls;
    ZUBattleLog log;
    // Set with path by MinionTest::Start; both must be there before a minion asks for them.
    ZUTimerController* timers = nullptr;
    PathController* path = nullptr;
    TYPE_INGAME mode = TYPE_INGAME::STAGE;
    bool power10 = false;
    Formula::SpecEffects relic{};

    // Returns a copy without the fallen and the destroyed. TrashServant may therefore erase from
    // alive while a caller is still looping over the result.
    std::vector<ZUBaseActor*> Alive() const
    {
        std::vector<ZUBaseActor*> out;
        for (auto& r : alive)
            if (ZUBaseActor* a = r.get(); a && a->IsAlive())
                out.push_back(a);
        return out;
    }
    // Goes by type, so a leader played by a TestMinion passes too; where leaders must be left out,
    // IsHero is asked as well.
    static bool IsMinion(const ZUBaseActor* a) { return dynamic_cast<const ZUMinion*>(a) != nullptr; }
    static bool InReach(const ZUBaseActor* caller, const ZUBaseActor* a) { return caller->IsOn_reachDetect(a); }

    TYPE_INGAME GetTypeIngame() const override { return mode; }
    bool IsHero(const ZUBase* test) const override
    {
        return test && std::any_of(heroes.begin(), heroes.end(), [test](auto& r) { return r.get() == test; });
    }
    PathController* GetPathController() override { return path; }
    bool IsPower10State() const override { return power10; }
    // Gives the same effects for both sides and any species.
    Formula::SpecEffects GetSpecEffects(Defs::ZUALLY_TYPE, Defs::SPECIES, bool) override { return relic; }

    // The call is noted and then passed on, so the timer really runs. Stops are passed on without
    // a note.
    void Start_Timer(engine::GameObject* target, const std::string& func, float dur, bool isRepeat) override
    {
        calls.push_back("Start_Timer:" + func);
        timers->Start_Timer(target, func, dur, isRepeat);
    }
    void Stop_Timer(engine::GameObject* target, const std::string& func) override { timers->Stop_Timer(target, func); }
    void Stop_TimerAll(engine::GameObject* target) override { timers->Stop_TimerAll(target); }

    // Takes the first match in join order, not the nearest. Leaders are tried after all the
    // minions, so one is returned only when no enemy minion is in reach.
    ZUBaseActor* DetectEnemyMinion(ZUBaseActor* caller) override
    {
        for (ZUBaseActor* a : Alive())
            if (IsMinion(a) && !IsHero(a) && a->isDetectable() && IsEnemy(caller, a) && InReach(caller, a))
                return a;
        for (auto& r : heroes)
            if (ZUBaseActor* hero = r.get(); hero && hero->isDetectable() && IsEnemy(caller, hero) && InReach(caller, hero))
                return hero;
        return nullptr;
    }
    ZUBaseActor* DetectFacility(ZUBaseActor* caller) override
    {
        for (ZUBaseActor* a : Alive())
            if (a->IsTower() && a->isDetectable() && IsEnemy(caller, a) && InReach(caller, a))
                return a;
        return nullptr;
    }
    ZUBaseActor* DetectClosestEnemy(ZUBaseActor* caller) override
    {
        ZUBaseActor* best = nullptr;
        float bestD = 0;
        for (ZUBaseActor* a : Alive()) {
            // Towers are left out but leaders are not, unlike in DetectEnemyMinion's first pass.
            if (a->IsTower() || !a->isDetectable() || !IsEnemy(caller, a) || !InReach(caller, a))
                continue;
            // A squared distance, good enough for comparing. The strict test below keeps the
            // earlier joined of two equally near enemies.
            float d = Formula::LengthDoubleVector2(caller->GetPos(), a->GetPos());
            if (!best || d < bestD)
                best = a, bestD = d;
        }
        return best;
    }
    ZUBaseActor* DetectAnyAttackableEnemy(ZUBaseActor* caller) override
    {
        // Asks for the striking circle rather than the reach, so the answer can be hit at once
        // from where the caller stands and faces.
        for (ZUBaseActor* a : Alive())
            if (!a->IsTower() && a->isDetectable() && IsEnemy(caller, a) && caller->IsOverlap_attackCircle_enemyCircle(a))
                return a;
        return nullptr;
    }
    ZUBaseActor* DetectProvokeEnemyMinion(ZUBaseActor* caller) override
    {
        // The limit is a fixed 350 units, squared to 122500, whatever the caller's own reach: 340
        // gives 115600 and is in, exactly 350 is out.
        for (ZUBaseActor* a : Alive()) {
            auto* m = dynamic_cast<ZUMinion*>(a);
            if (m && m->IsProvoke() && m->isDetectable() && IsEnemy(caller, m) &&
                Formula::LengthDoubleVector2(caller->GetPos(), m->GetPos()) < 122500.0f)
                return m;
        }
        return nullptr;
    }
    ZUBaseActor* DetectWeekestEnemy(ZUBaseActor* caller) override
    {
        ZUBaseActor* best = nullptr;
        // Compares current points, not the share that is left: 400 of 1000 is weaker than 500 of
        // 500. On a tie the earlier joined stays.
        for (ZUBaseActor* a : Alive())
            if (!a->IsTower() && a->isDetectable() && IsEnemy(caller, a) && InReach(caller, a) &&
                (!best || a->Get_CurrentHp().IsLess(best->Get_CurrentHp())))
                best = a;
        return best;
    }
    ZUBaseActor* DetectDamagedAlliance(ZUBaseActor* caller) override
    {
        ZUBaseActor* best = nullptr;
        // Starting at 0 with a strict test leaves out unhurt allies, so the result is null when
        // nobody needs healing.
        double most = 0.0;
        for (ZUBaseActor* a : Alive()) {
            auto* m = dynamic_cast<ZUMinion*>(a);
            if (!m || m == caller || !m->isDetectable() || IsEnemy(caller, m) || !InReach(caller, m))
                continue;
            if (m->GetSubHP() > most)
                best = m, most = m->GetSubHP();
        }
        return best;
    }
    ZUBaseActor* DetectRandomAlliance(ZUBaseActor* caller, bool isInDetectArea) override
    {
        std::vector<ZUBaseActor*> list;
        for (ZUBaseActor* a : Alive())
            if (IsMinion(a))
                list.push_back(a);
        if (list.empty())
            return nullptr;
        const int n = static_cast<int>(list.size());
        // One draw from the battle's seeded generator, made even if no ally turns out to fit. More
        // or fewer draws here would shift the later random results of a seeded fight.
        const int s = engine::rng().range_int(0, n);
        for (int k = 0; k < n; ++k) {
            // Walks once round the list from the random start, so a fitting ally is found wherever
            // it stands: with three minions and start 2 the order is 2, 0, 1. The caller is in the
            // list as well and can be the answer.
            ZUBaseActor* a = list[static_cast<size_t>((s + k) % n)];
            if (a->isDetectable() && !IsEnemy(caller, a) && (!isInDetectArea || InReach(caller, a)))
                return a;
        }
        return nullptr;
    }
    void Attack_Broad(ZUBaseActor* attacker, int atkF, int atkJ, bool isMagic, bool isOnlyEnemy) override
    {
        for (ZUBaseActor* a : Alive())
            if ((!isOnlyEnemy || IsEnemy(attacker, a)) && attacker->IsOverlap_attackCircle_enemyCircle(a))
                a->ApplyDamage(attacker, atkF, atkJ, isMagic);
    }
    void TrashServant(int, ZUBaseActor* actor, float trashDuration) override
    {
        // The text holds the delay as std::to_string writes it, with six decimals: 1.5 becomes
        // "TrashServant:1.500000".
        calls.push_back("TrashServant:" + std::to_string(trashDuration));
        // The actor leaves the list at once, without waiting for the delay. The object is not
        // destroyed here, so a test can still look at it.
        alive.erase(std::remove_if(alive.begin(), alive.end(), [actor](auto& r) { return r.get() == actor; }),
                    alive.end());
    }
    void ReserveReborn(ZUMinion*) override { calls.push_back("ReserveReborn"); }
    ZUBattleLog* GetBattleLog() override { return &log; }

    // Matches the whole text, so a timer has to be asked for with its prefix, as in "Start_Timer:"
    // and the function's name.
    size_t Count(const std::string& call) const { return static_cast<size_t>(std::count(calls.begin(), calls.end(), call)); }
};

// A barrack as its guards see it.
class FakeTower : public engine::Component, public IGuardTower {
public:
    Vector2 road{0, 0};
    float comeBack = 700.0f;
    std::vector<ZUMinion*> removed;

    Vector2 GetRoadPos() const override { return road; }
    bool IsReachLimitedOn(const ZUBaseActor* actor) const override
    {
        // Both sides are squared. With 700, a guard 690 away is within the limit (476100 < 490000)
        // and one at exactly 700 is not.
        return Formula::LengthDoubleVector2(road, actor->GetPos()) < comeBack * comeBack;
    }
    void RemoveGuard(ZUMinion* guard) override { removed.push_back(guard); }
};

// A row of the minion sheet with the fields the tests vary; the rest are
// those of a plain melee fighter.
struct Row {
    // Also the row's place in the table DataWith builds, so it must be from 0 to 149.
    int index = 0;
    int rank = 0;
    Defs::SPECIES species = Defs::SPECIES::HUMAN;
    bool ranger = false;
    float reach = 200.0f;
    int speed = 5;
    bool hasAtk = true;
    bool likeTower = false;
    bool provoke = false;
    int hpBase = 1000, atkBase = 100, defPhysic = 0, defMagic = 0;
    bool magicAtk = false, multiAtk = false;
    int rangeIndex = 0;
    float delayAtk = 1.0f;
    int skillIndex = 0;
    Defs::TYPE_TARGET_SKILL skillTarget = Defs::TYPE_TARGET_SKILL::NONE;
    float skillDelay = 0.0f;
    int skillValue = 0;
    float skillValue2 = 0.0f;
    int skill2Index = 0, skill2Interval = 0, skill2Value = 0;
    float skill2Value2 = 0.0f;
    bool notMove = false, immunFreeze = false, immunStun = false, immunForceMove = false;
    bool passivePhysic = false, passiveMagic = false;

    // The arguments go by position, and many neighbours are numbers or flags that convert into
    // each other without a compiler error. A new field has to be put in at the exact place the
    // constructor expects.
    ZU_DB::MinionParam Param() const
    {
        return ZU_DB::MinionParam(index, rank, static_cast<int>(species), ranger, reach, speed, hasAtk, likeTower,
                                  provoke, hpBase, atkBase, magicAtk, multiAtk, defPhysic, defMagic, rangeIndex,
                                  delayAtk, skillIndex, static_cast<int>(skillTarget), skillDelay, skillValue,
                                  skillValue2, skill2Index, skill2Interval, skill2Value, skill2Value2, notMove,
                                  immunFreeze, immunStun, immunForceMove, passivePhysic, passiveMagic, 0, 0, 0, 0,
                                  0);
    }
};

// The skeleton table every test minion plays: "attack" 0.6 s with "atk" at
// 0.3, the skills 0.8 s with their event at 0.4.
inline std::shared_ptr<const engine::SkeletonData> TestSkeleton()
{
    // The tests depend on these names and numbers: the event at 0.3 gives the delay from strike to
    // hit, and the bone "rp" the place a shot leaves from.
    auto data = std::make_shared<engine::SkeletonData>();
    data->set_name("test_minion");
    data->add_animation({"idle", 1.0f, true, {}});
    data->add_animation({"mv", 0.8f, true, {}});
    data->add_animation({"attack", 0.6f, false, {{"atk", 0.3f}}});
    data->add_animation({"skill_1", 0.8f, false, {{"sk1", 0.4f}}});
    data->add_animation({"skill_2", 0.8f, false, {{"sk2", 0.4f}}});
    data->add_animation({"die", 0.7f, false, {}});
    data->add_bone("hp", {0, 80});
    data->add_bone("rp", {20, 40});
    data->add_bone("shield", {12, 30});
    data->add_bone("sp1", {18, 50});
    return data;
}

// A data file of 150 plain rows (statistics: level base 1000 at level 0,
// so hit points are HpBase and attack AtkBase) under the rows a test gives.
inline std::vector<uint8_t> DataWith(const std::vector<Row>& rows)
{
    zu_test::DataTables d = zu_test::SmallTables();
    d.minions.clear();
    for (int i = 0; i < 150; ++i) {
        Row r;
        // Index and position agree, which lets the loop below replace a row by its index.
        r.index = i;
        d.minions.push_back(r.Param());
    }
    for (const Row& r : rows)
        d.minions[static_cast<size_t>(r.index)] = r.Param();
    // Keeps this table as long as the minion table, with the added entries having no recipe.
    d.revMinions.resize(d.minions.size(), zu_test::NoRecipe());
    return zu_test::BuildZUDB(d);
}

// The straight road of a fixture map: the own portal at (-640, 0), the enemy
// portal at (640, 0).
inline const std::vector<std::string>& RoadPoints()
{
    static const std::vector<std::string> points = {"-760,0,1520", "-640,0,1400", "0,0,760", "640,0,120", "760,0,0"};
    return points;
}
inline const std::vector<std::string>& RoadArea()
{
    static const std::vector<std::string> area = {"-790,-320", "790,-320", "790,320", "-790,320"};
    return area;
}

// Makes a battle in its constructor unless told otherwise. Start may be called again for another,
// after which references to the earlier battle's minions and host are no longer valid.
class MinionTest : public ::testing::Test {
protected:
    // Rows to put in the data before the battle is made.
    // A fixture with its own host starts the battle from its constructor.
    explicit MinionTest(std::vector<Row> rows = {}, bool start = true)
    {
        // In this constructor a virtual call reaches this class's own AddHost and Prepare, not an
        // override. A fixture that overrides them passes false and calls Start from its own
        // constructor.
        if (start)
            Start(rows);
    }

    // The host object's component; an armed battle's host also fires weapons.
    virtual FakeMinionHost& AddHost(engine::GameObject& root) { return root.add_component<FakeMinionHost>(); }
    // Before the battle is built (templates, content).
    virtual void Prepare() {}

    // A fresh battle (a test may start several).
    void Start(const std::vector<Row>& rows)
    {
        // The old harness goes before the content folder it ran on. Starting the counters at zero
        // gives equal names and ids to two battles built alike, so their logs can be compared.
        h.reset();
        content.reset();
        made_ = 0;
        ids_ = 0;
        content = std::make_unique<zu_test::TempContent>();
        // The data file has to be there before the harness starts up.
        content->WriteData(DataWith(rows));
        h = std::make_unique<engine::testing::TestHarness>();
        // Templates are registered, and Prepare has run, before the first object of the battle is
        // made.
        DisplayBar::RegisterTemplate(h->app().resources());
        ZUMinionTemplates::RegisterTemplates(h->app().resources());
        Prepare();
        h->build([this] {
            auto& root = engine::create_object("Battle");
            host = &AddHost(root);
            host->timers = &engine::create_object("TimerController", &root).add_component<ZUTimerController>();
            host->path = &engine::create_object("PathC", &root).add_component<PathController>();
            host->path->Init();
            // The road comes after Init and before the first frame, so no minion meets a
            // controller without points.
            host->path->ResetPaths(RoadPoints(), RoadArea());
        });
        // Lets one frame pass before the test adds its minions.
        h->step();
    }

    // A minion object set up for the row of the index, not yet spawned;
    // with effects set by hand, or else its real effect applier.
    TestMinion& MakeMinion(int index, bool handEffects = true)
    {
        TestMinion* made = nullptr;
        // The running number keeps names apart when a test makes several minions of one index.
        auto& go = engine::create_object("minion_" + std::to_string(index) + "_" + std::to_string(++made_),
                                         &host->game_object());
        go.add_component<engine::SkeletonAnimation>().set_skeleton_data(TestSkeleton());
        go.add_component<engine::AudioSource>();
        made = &go.add_component<TestMinion>();
        if (handEffects) {
            auto effects = std::make_unique<HandEffects>();
            // The plain pointer is taken before the move, because the minion owns the effects
            // afterwards.
            made->effects = effects.get();
            made->SetEffectApplier(std::move(effects));
        }
        made->SetMinionHost(host);
        // Comes last: host and effects are in place before the row is read.
        made->InitMinionInfo(index);
        return *made;
    }

    // Spawns it as a spawner of the battle does.
    TestMinion& Spawn(TestMinion& m, Defs::ZUALLY_TYPE side, Vector2 pos, IGuardTower* tower = nullptr,
                      int32_t level = 0)
    {
        // Enemies start facing left and the own side right, toward each other along the road.
        m.SetHead(side == Defs::ZUALLY_TYPE::ENEMY);
        // Ids count from 1 in spawn order, so a test that spawns in the same order gets the same
        // ids.
        m.ResetServantInfo(side, tower, ZUMinionData(static_cast<uint32_t>(++ids_), m.GetIndex(), 0, level, 0, true),
                           pos, false);
        m.TransiteSpawn();
        // Joining is a step of its own, and without it the host's searches would not find this
        // minion. It comes after the spawn, so join order is spawn order.
        host->alive.push_back(&m);
        return m;
    }
    TestMinion& SpawnNew(int index, Defs::ZUALLY_TYPE side, Vector2 pos) { return Spawn(MakeMinion(index), side, pos); }

    // Counts steps, for tests that need an exact frame; Seconds takes a length of time instead.
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            h->step();
    }
    void Seconds(double s) { h->advance(s); }

    // Declared before h, so at the end of a test the harness is destroyed first, the same order as
    // in Start.
    std::unique_ptr<zu_test::TempContent> content;
    std::unique_ptr<engine::testing::TestHarness> h;
    // Belongs to the battle's root object, so it is valid until the next Start.
    FakeMinionHost* host = nullptr;
    int made_ = 0;
    int ids_ = 0;
};

} // namespace minion_test
