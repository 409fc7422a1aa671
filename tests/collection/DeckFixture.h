#pragma once
// A main scene with the popups, the cloud-function client (scripted
// transport, or the in-process backend), a battle controller's object whose
// battle is a stand-in with the real named-timer service, and the minion
// roster on a child of it. Owned minions are given through the local user's
// loaded list before InitDeck(), as the save reader gives them.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "collection/IDeckBattle.h"
#include "collection/ZUCollectionReplies.h"
#include "collection/ZUDeckController.h"
#include "collection/ZUDeckReplies.h"
#include "data/ZUDataManager.h"
#include "engine/Objects.h"
#include "engine/Time.h"
#include "server/LambdaFixture.h"
#include "shell/PopupPlaceholder.h"
#include "state/ZUTimerController.h"

namespace collection_testing {

// The battle as the deck sees it: flags the test sets, the real timer
// service on the same object, and a record of what was preloaded, scheduled
// and spawned (with the game time of each spawn).
class FakeDeckBattle : public engine::Component, public IDeckBattle {
public:
    struct Scheduled {
        uint32_t id;
        float delay;
    };
    struct Spawned {
        ZUMinionData record;
        double gameTime;
    };

    bool preparing = true;
    bool dungeon = false;
    int32_t dungeonIndex = 0;
    std::vector<int32_t> servants;
    std::vector<Scheduled> scheduled;
    std::vector<Spawned> spawned;
    double gameTime = 0.0;

    bool IsPreparing() override { return preparing; }
    bool IsDungeon() override { return dungeon; }
    int32_t GetDungeonIndex() override { return dungeonIndex; }
    void Start_Timer(const engine::Ref<engine::GameObject>& target, const std::string& func, float dur, bool isRepeat,
                     const engine::Value& arg) override
    {
        scheduled.push_back({arg.as_uint32(), dur});
        Timers().Start_Timer(target, func, dur, isRepeat, arg);
    }
    void Stop_Timer(const engine::Ref<engine::GameObject>& target, const std::string& func,
                    const engine::Value& arg) override
    {
        Timers().Stop_Timer(target, func, arg);
    }
    void AddServantToPool(int32_t minionIndex) override { servants.push_back(minionIndex); }
    void SpawnMinion(const ZUMinionData& record) override { spawned.push_back({record, gameTime}); }

    ZUTimerController& Timers() { return *game_object().get<ZUTimerController>(); }
    int SpawnCount(uint32_t id) const
    {
        int n = 0;
        for (const auto& s : spawned)
            n += s.record.GetId() == id ? 1 : 0;
        return n;
    }

protected:
    // Runs before the timers (created first), so a spawn reads the time of
    // its own frame.
    void update() override { gameTime += engine::delta_time(); }
};

// Receives "SortChangeString" as the tab's top menu does.
class TopMenuRecorder : public engine::Component {
public:
    std::vector<std::string> captions;
    void SortChangeString(const std::string& caption) { captions.push_back(caption); }
    const engine::MethodTable* method_table() const override
    {
        static const engine::MethodTable table(Component::method_table(),
                                               {{"SortChangeString", &TopMenuRecorder::SortChangeString}});
        return &table;
    }
};

// Counts the capacity notifications a display receives.
class CapacityDisplay : public engine::Component {
public:
    int notified = 0;
    void NotifyChangeSubToken(int32_t) { ++notified; }
    const engine::MethodTable* method_table() const override
    {
        static const engine::MethodTable table(Component::method_table(),
                                               {{"NotifyChangeSubToken", &CapacityDisplay::NotifyChangeSubToken}});
        return &table;
    }
};

class DeckFixture : public server_testing::LambdaFixture {
protected:
    FakeDeckBattle* battle = nullptr;
    ZUDeckController* deck = nullptr;
    uint32_t nextId = 1000;

    void SetUp() override
    {
        LambdaFixture::SetUp();
        PopupPlaceholder::RegisterMissing(H().app().resources());
        ZUDeckReplies::Register(ZUReplyRegistry::Current());
        ZUCollectionReplies::Register(ZUReplyRegistry::Current());
        engine::GameObject& gc = engine::create_object("ZUGameController");
        gc.add_component<FakeDeckBattle>();
        gc.add_component<ZUTimerController>();
        battle = gc.get<FakeDeckBattle>();
        deck = &engine::create_object("DeckController", &gc).add_component<ZUDeckController>();
        User().ClearLoadedMinionData();
        User().ClearLoadedShopMinionData();
    }

    const ZUDataManager& Data() { return ZUDataManager::Instance(); }

    // A saved minion with the rank of its row; returns its id.
    uint32_t Own(int32_t index, bool onDeck, int32_t reinforce = 0, int32_t level = 0)
    {
        const uint32_t id = nextId++;
        User().AddLoadedMinionData(ZUMinionData(id, index, Data().GetMinionInfo(index).Rank(), level, reinforce, onDeck));
        return id;
    }
    // A saved minion with a chosen rank (the sorts and caps read the record's).
    uint32_t OwnRanked(int32_t index, int32_t rank, bool onDeck, int32_t reinforce = 0, int32_t level = 0)
    {
        const uint32_t id = nextId++;
        User().AddLoadedMinionData(ZUMinionData(id, index, rank, level, reinforce, onDeck));
        return id;
    }
    void InitDeck() { deck->Init(); }

    // The first minion row that passes the test, or -1.
    template <class Pred>
    int32_t FindMinion(Pred pred)
    {
        for (int32_t i = 0; i < Data().GetTotalMinionCount(); ++i)
            if (pred(Data().GetMinionInfo(i)))
                return i;
        return -1;
    }

    // The detail popup of a minion, as its cell's tap shows it.
    void ShowDetailItemFor(uint32_t id) { deck->ShowDetailItem(id, -1); }

    int32_t Medals() { return User().GetToken(TOKEN::MEDAL).GetInt1000ForSecure(); }
    int64_t Gold() { return User().GetToken(TOKEN::GOLD).GetLongForSecure(); }
};

} // namespace collection_testing
