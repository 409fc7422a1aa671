#pragma once
// A headless battle for the magic tests: the weapon tests' fake host, told
// what a battle tells the magic (fighting or rebuilding, both leaders, the
// mode and the sides' strength, spawns, moves, the alive lists), with the
// magic controller on a child object as the game places it, and stand-ins
// for its three battle buttons and its slot menu.
#include "WeaponFixture.h"

#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/ZUDataManager.h"
#include "engine/MethodTable.h"
#include "state/SAVELOAD_100.h"
#include "state/ZUDegreeController.h"
#include "state/ZULocalUser.h"
#include "weapons/IMagicButton.h"
#include "weapons/IMagicSlotMenu.h"
#include "weapons/ZUMagicController.h"
#include "weapons/ZUMagicTemplates.h"

namespace magic_testing {

class MagicHost : public FakeHost {
public:
    bool fighting = true;
    engine::Ref<ZUBaseActor> myLeader;
    engine::Ref<ZUBaseActor> enemyLeader;
    TYPE_INGAME mode = TYPE_INGAME::STAGE;
    int dungeonLevel = 1;
    int myAverage = 0;
    int enemyAverage = 0;
    // Handed out with a post-increment, so the ids run 5000, 5001 and so on, and no two requests
    // to this host share one.
    uint32_t nextId = 5000;
    struct Spawned {
        Defs::ZUALLY_TYPE ally;
        ZUMinionData mbi;
        // Null when no factory was set; the request is recorded all the same.
        engine::Ref<ZUBaseActor> actor;
    };
    std::vector<Spawned> spawned;
    std::vector<bool> enemySilenceMarks;
    // Set by the test. A minion without an entry counts as rank 0, because the lookup inserts a
    // zero for it.
    std::map<const ZUBaseActor*, int> ranks;
    bool hasLeading = false;
    Vector2 leadingPos;
    int leadingPoint = 0;
    // Runs from the player's start at index 0 to the opponent's start at the last index, so which
    // end is "home" depends on the side.
    std::vector<Vector2> path{{-900.0f, 0.0f}, {-300.0f, 0.0f}, {0.0f, 0.0f}, {300.0f, 0.0f}, {900.0f, 0.0f}};
    // Makes a minion for a spawn; the fixture sets it.
    std::function<ZUBaseActor*(Defs::ZUALLY_TYPE, Vector2)> makeMinion;

    // Either flag alone blocks casting. The spell tests call Run on a spell directly and so do not
    // pass through this check themselves.
    bool IsMagicCastAllowed() const override { return fighting && !rebuilding; }
    ZUBaseActor* GetLeader(bool isEnemy) const override { return isEnemy ? enemyLeader.get() : myLeader.get(); }
    void ShowEnemyMagicSilence(bool isOn) override { enemySilenceMarks.push_back(isOn); }
    TYPE_INGAME GetIngameMode() const override { return mode; }
    int GetDungeonLevel() const override { return dungeonLevel; }
    int GetSideAverageReinforce(bool isEnemySide) override { return isEnemySide ? enemyAverage : myAverage; }
    uint32_t NewTransientMinionId() override { return nextId++; }
    ZUBaseActor* SpawnMagicMinion(Defs::ZUALLY_TYPE ally, const ZUMinionData& mbi) override
    {
        return Record(ally, mbi, {});
    }
    ZUBaseActor* SpawnMagicInstanceMinion(Defs::ZUALLY_TYPE ally, const ZUMinionData& mbi, Vector2 pos) override
    {
        return Record(ally, mbi, pos);
    }
    // Highest rank, the later one on ties; towers and leaders are no minions.
    ZUBaseActor* DetectStrongestEnemyGlobal(ZUBaseActor* caller) override
    {
        ZUBaseActor* best = nullptr;
        // Starting below zero lets an unlisted minion of rank 0 still win. With ranks 2, 5, 5 in
        // list order, the >= takes the first 5 and then replaces it with the second. Without a
        // detectable enemy the result is null.
        int bestRank = -1;
        for (ZUBaseActor* m : Get_AllAliveMinions())
            if (m->isDetectable() && IsEnemy(caller, m) && ranks[m] >= bestRank) {
                bestRank = ranks[m];
                best = m;
            }
        return best;
    }
    bool GetLastPosEnemyMinion(ZUBaseActor*, Vector2& pos, int& point) override
    {
        // Both outputs are written even when the answer is false, so a caller has to go by the
        // return value.
        pos = leadingPos;
        point = leadingPoint;
        return hasLeading;
    }
    Vector2 GetPathPosZero(int index) const override { return path[static_cast<size_t>(index)]; }
    // Counts back from the end: with the five default points, index 2 gives path[5 - 1 - 2], the
    // middle point (0, 0). The index must stay below the number of points.
    Vector2 GetPathPosLast(int index) const override { return path[path.size() - 1 - static_cast<size_t>(index)]; }
    void MoveMinionInstantly(ZUBaseActor* minion, Vector2 pos) override
    {
        if (auto* m = dynamic_cast<PlainActor*>(minion))
            m->Place(pos, pos);
    }
    void KillMinionForGood(ZUBaseActor* minion) override
    {
        if (auto* m = dynamic_cast<TestMinion*>(minion))
            m->Die();
    }
    void TakeOutOfAliveLists(ZUBaseActor* minion) override
    {
        // Drops the list's reference to this actor and nothing more; the actor is not killed, so
        // whoever still holds it can put it back later.
        std::erase_if(minions, [minion](const engine::Ref<ZUBaseActor>& r) { return r.get() == minion; });
    }
    // Appends without looking for a duplicate, so the minion must have been taken out first. It
    // comes back as the last entry, which also matters for ties in rank.
    void PutBackInAliveLists(ZUBaseActor* minion) override { minions.emplace_back(minion); }
    void Start_TimerWith(engine::GameObject* target, const std::string& func, float dur,
                         const engine::Value& obj) override
    {
        // A null target is passed on as an empty reference instead of being dereferenced.
        timers->Start_Timer(target ? target->ref() : engine::Ref<engine::GameObject>{}, func, dur, false, obj);
    }

private:
    ZUBaseActor* Record(Defs::ZUALLY_TYPE ally, const ZUMinionData& mbi, Vector2 pos)
    {
        ZUBaseActor* actor = makeMinion ? makeMinion(ally, pos) : nullptr;
        // The minion data is stored by value, so the entry shows the request as it was at the
        // call, whatever the caller does with its own data later.
        spawned.push_back({ally, mbi, actor});
        return actor;
    }
};

// A battle button: records what the controller tells it.
class ButtonStandIn : public engine::Component, public IMagicButton {
public:
    int index = -1;
    bool isOn = false;
    bool silenceMark = false;
    // The -1 values here and above mean "not told yet", which a test can tell apart from a real 0.
    int remain = -1;
    float per = -1.0f;
    int inits = 0;
    void Init(int i) override
    {
        // Init clears the silence mark but leaves the on state and the timer values as they were;
        // the counter shows repeated calls.
        index = i;
        silenceMark = false;
        ++inits;
    }
    void SetOn(bool on) override { isOn = on; }
    void SetTimer(int remainTime, float p) override
    {
        remain = remainTime;
        per = p;
    }
    void AniFxSilent() override { silenceMark = true; }
    void disActiveSilent() override { silenceMark = false; }
    int GetIndex() const override { return index; }
};

// Counts the named calls "Hit" it gets.
class HitRecorder : public engine::Component {
public:
    int hits = 0;
    void Hit() { ++hits; }
    const engine::MethodTable* method_table() const override
    {
        // Built once and chained to the base table, so the inherited named methods stay reachable
        // next to "Hit".
        static const engine::MethodTable table(Component::method_table(), {{"Hit", &HitRecorder::Hit}});
        return &table;
    }
};

class SlotMenuStandIn : public engine::Component, public IMagicSlotMenu {
public:
    int unlockIndex = -1;
    std::map<int, int> slots;
    int resets = 0;
    void Reset(int u, const std::map<int, int>& s) override
    {
        unlockIndex = u;
        // A copy, so later changes to the caller's map do not show here until the next Reset.
        slots = s;
        ++resets;
    }
};

class MagicTest : public WeaponTest {
protected:
    // The same object as the inherited host pointer, kept with its full type so that tests can
    // reach the magic fields.
    MagicHost* mhost = nullptr;
    ZUMagicController* magic = nullptr;
    std::array<ButtonStandIn*, 3> buttons{};
    SlotMenuStandIn* menu = nullptr;
    TestMinion* myLeader = nullptr;
    TestMinion* enemyLeader = nullptr;

    MagicTest()
    {
        ZUMagicTemplates::Register(h.app().resources());
        // The weapon fixture's host is replaced by one that knows the magic.
        engine::GameObject& battle = engine::create_object("MagicBattle");
        mhost = &battle.add_component<MagicHost>();
        mhost->Fill();
        host = mhost;
        // The name uses the list size before the new entry is added, so the first spawned minion
        // is "spawned0".
        mhost->makeMinion = [this](Defs::ZUALLY_TYPE ally, Vector2 pos) -> ZUBaseActor* {
            return &Minion("spawned" + std::to_string(mhost->spawned.size()), ally, pos);
        };
        myLeader = &Make<TestMinion>("MyLeader", Defs::ZUALLY_TYPE::ALLIANCE, {-900.0f, 0.0f});
        enemyLeader = &Make<TestMinion>("EnemyLeader", Defs::ZUALLY_TYPE::ENEMY, {900.0f, 0.0f});
        mhost->heroes = {myLeader, enemyLeader};
        mhost->myLeader = myLeader;
        mhost->enemyLeader = enemyLeader;

        engine::GameObject& bar = engine::create_object("ButtonBar");
        for (size_t i = 0; i < buttons.size(); ++i)
            buttons[i] = &engine::create_object("BtnMagic" + std::to_string(i), &bar).add_component<ButtonStandIn>();
        menu = &engine::create_object("TopMenuMagic").add_component<SlotMenuStandIn>();

        engine::GameObject& magicGO = engine::create_object("MagicController", &battle);
        magicGO.add_component<ZUDegreeController>();
        magic = &magicGO.add_component<ZUMagicController>();
        magic->SetMagicButtons({buttons[0], buttons[1], buttons[2]});
        magic->SetTopMenu(menu);
        h.step();
    }

    ZULocalUser& User() { return ZULocalUser::Instance(); }
    // Looks a record up by magic index in the user's loaded data and returns it for changing in
    // place. The data must be loaded and the index within it.
    ZUMagicData& Record(int index) { return *User().GetLoadedMagicData()[static_cast<size_t>(index)]; }

    // The loaded records as a player with these magics opened (and levels).
    void OpenAll(int level = 0)
    {
        for (const auto& r : User().GetLoadedMagicData()) {
            r->_isOpened = true;
            r->_level = level;
        }
    }
    void Start()
    {
        magic->Init();
        h.step();
    }
    static void Params(int index, int lev, int& p0, int& p1, int& p2)
    {
        // A fatal assertion leaves only this helper, not the test that called it, so a caller
        // still has to check the values it relies on.
        ASSERT_TRUE(ZUDataManager::Instance().GetParamFromLev(index, lev, p0, p1, p2));
    }
};

} // namespace magic_testing
