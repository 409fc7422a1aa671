#pragma once
// A headless main scene with only the battle: the battle controller's object
// with its music source, its stage counter and do-nothing neighbours that
// write one shared journal, the battle's templates (HP bar, portals, maps,
// a stand-in minion, effect and ability objects) and a fixed seed. The
// controller starts in the first frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/DisplayBar.h"
#include "battle/ZUBattleSettings.h"
#include "battle/ZUFloorController.h"
#include "battle/ZUGameController.h"
#include "battle/ZUMap.h"
#include "battle/ZUMapCatalog.h"
#include "battle/ZUMinionTemplates.h"
#include "battle/ZUPortal.h"
#include "battle/ZUPortalBoss.h"
#include "battle/ZUTowerTemplates.h"
#include "data/Formula.h"
#include "engine/AudioSource.h"
#include "engine/Objects.h"
#include "engine/Random.h"
#include "engine/ResourceRegistry.h"
#include "engine/testing/TestHarness.h"
#include "shell/ZUValueChangeDetector.h"
#include "shell/main/LinkRecorderComponent.h"
#include "state/ZULocalUser.h"
#include "tests/battle/TestMinion.h"
#include "weapons/ZUWeaponTemplates.h"

namespace battle_test {

// Records the values broadcast under one key.
class KeyListener : public ZUValueReciever {
public:
    void Notify(int value) override { values.push_back(value); }
    std::vector<int> values;
};

struct Neighbours {
    DeckLinkRecorder* deck = nullptr;
    RelicLinkRecorder* relic = nullptr;
    QuestLinkRecorder* quest = nullptr;
    ShopLinkRecorder* shop = nullptr;
    BoxLinkRecorder* box = nullptr;
    DailyQuestLinkRecorder* dailyQuest = nullptr;
    TutorialLinkRecorder* tutorial = nullptr;
    DungeonLinkRecorder* dungeon = nullptr;
    PvpLinkRecorder* pvp = nullptr;
    MagicLinkRecorder* magic = nullptr;
};

// What a test's battle starts with.
struct StartOptions {
    bool withFloorController = true;
    bool withNeighbours = true;
    int stage = 1;
    // The deck's strength and the time since the last save (< 0: none).
    int strong = 0;
    double awaySeconds = -1.0;
    // A main screen's battle view, and the developer tools on it.
    bool withBattleView = false;
    bool developerTools = false;
};

class GameControllerFixture : public ::testing::Test {
protected:
    static constexpr int FPS = 60;


    void Start(StartOptions options = {})
    {
        h = std::make_unique<engine::testing::TestHarness>(engine::AppConfig{}, ZU_TEST_CONTENT_DIR);
        engine::ResourceRegistry& res = h->app().resources();
        DisplayBar::RegisterTemplate(res);
        ZUPortal::RegisterTemplates(res);
        for (auto name : ZUMapCatalog::ALL_MAPS)
            ZUMap::RegisterTemplate(res, std::string(name));
        // Real minions for every kind but the two stand-ins.
        ZUMinionTemplates::RegisterTemplates(res);
        ZUPortalBoss::RegisterTemplates(res);
        ZUTowerTemplates::RegisterTemplates(res);
        TestMinion::RegisterTemplate(res, 0);
        TestMinion::RegisterTemplate(res, 1);
        ZUWeaponTemplates::Register(res);
        h->app().service<ZUBattleSettings>().seed = 1234;
        h->app().service<ZUBattleSettings>().developerTools = options.developerTools;
        journal = std::make_shared<std::vector<std::string>>();
        h->build([this, options] {
            ZULocalUser::Instance().SetCurrentFloor(options.stage);
            engine::GameObject& ui = engine::create_object(ZUValueChangeDetector::UI_ROOT_NAME);
            engine::create_object("ZUValueChangeDetector", &ui).add_component<ZUValueChangeDetector>();
            if (options.withBattleView)
                engine::create_object("BattleView", &engine::create_object("MainScreen", &ui)).rect().stretch();
            engine::GameObject& gc = engine::create_object("ZUGameController");
            gc.add_component<engine::AudioSource>();
            gc.add_component<ZUGameController>();
            if (options.withFloorController)
                engine::create_object("FloorController", &gc).add_component<ZUFloorController>();
            if (options.withNeighbours) {
                AddNeighbours(gc);
                n.deck->strongMaxStage = options.strong;
            }
            if (options.awaySeconds >= 0)
                ZULocalUser::Instance().SetLoadedLastUpdateTime(Formula::GetUnixTimeStampUTC() - options.awaySeconds);
        });
        h->step();
    }

    template <class Recorder>
    Recorder* Add(engine::GameObject& gc, const char* name)
    {
        auto& c = engine::create_object(name, &gc).add_component<LinkRecorderComponent<Recorder>>();
        c.log.SetJournal(journal);
        return &c;
    }

    void AddNeighbours(engine::GameObject& gc)
    {
        n.relic = Add<RelicLinkRecorder>(gc, "RelicC");
        n.quest = Add<QuestLinkRecorder>(gc, "QuestC");
        n.deck = Add<DeckLinkRecorder>(gc, "DeckC");
        n.pvp = Add<PvpLinkRecorder>(gc, "PvpC");
        n.dungeon = Add<DungeonLinkRecorder>(gc, "DungeonC");
        n.magic = Add<MagicLinkRecorder>(gc, "MagicC");
        n.shop = Add<ShopLinkRecorder>(gc, "ShopC");
        n.box = Add<BoxLinkRecorder>(gc, "BoxC");
        n.tutorial = Add<TutorialLinkRecorder>(gc, "TutorialC");
        n.dailyQuest = Add<DailyQuestLinkRecorder>(gc, "DailyQuestC");
    }

    void TearDown() override { h.reset(); }

    ZUGameController& GC() { return *engine::find_first<ZUGameController>(); }
    ZUFloorController& Floor() { return *GC().GetFloorController(); }
    ZULocalUser& User() { return ZULocalUser::Instance(); }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            h->step(1.0 / FPS);
    }
    void Seconds(double s) { h->advance(s, FPS); }

    // Empties a leader's hit points; it dies at its next frame step.
    static void Kill(ZUBaseActor* actor) { actor->ApplyDamage(nullptr, 999, 30, false); }

    // A stand-in minion spawned for a side at a point.
    TestMinion* Minion(Defs::ZUALLY_TYPE side, Vector2 at, int index = 0, uint32_t id = 500)
    {
        IMinion* m = GC().SpawnMinion(side, ZUMinionData(id, index, 0, 0, 0, false), false, 0, nullptr, false);
        auto* tm = static_cast<TestMinion*>(m);
        if (tm)
            tm->Place(at);
        return tm;
    }

    std::unique_ptr<engine::testing::TestHarness> h;
    std::shared_ptr<std::vector<std::string>> journal;
    Neighbours n;
};

} // namespace battle_test
