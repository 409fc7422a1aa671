/*
 * Runs a battle inside a test harness app by advancing it in equal time steps. The constructor
 * registers templates, fixes the seed and the clock, builds the scene and runs one frame; the
 * order matters because the scene is built from what was set before it. Play then steps and reads
 * new battle log records until one decides the battle, and the destructor takes the app down.
 */
#include "battle/debug/HeadlessBattle.h"

#include <spdlog/spdlog.h>

#include "battle/RegisterBattle.h"
#include "battle/ZUBattleSettings.h"
#include "battle/ZUGameController.h"
#include "battle/ZUTower.h"
#include "collection/ZUDeckController.h"
#include "collection/ZURelicController.h"
#include "data/ZUDataManager.h"
#include "engine/Clock.h"
#include "engine/Objects.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/Audio.h"
#include "engine/testing/TestHarness.h"
#include "shell/GameControllers.h"
#include "shell/GameRegistry.h"
#include "shell/ZUValueChangeDetector.h"
#include "state/ZULocalUser.h"
#include "weapons/RegisterWeapons.h"

HeadlessBattle::HeadlessBattle(const Options& options) : m_dt(1.0 / options.fps)
{
    // Saved before the level is changed, because the destructor puts it back.
    m_logLevel = static_cast<int>(spdlog::get_level());
    if (options.quiet)
        spdlog::set_level(spdlog::level::err);
    engine::AppConfig config;
    config.data_folder = options.dataDir;
    m_h = std::make_unique<engine::testing::TestHarness>(config, options.contentDir);
    // Nothing here reads sounds or triggers; long runs keep memory flat.
    m_h->app().audio().set_recording(false);
    m_h->app().service<engine::AnimatorSystem>().set_recording(false);
    GameRegistry registry(m_h->app());
    RegisterBattle(registry);
    RegisterWeapons(registry);
    registry.Controllers().Add([](engine::GameObject& gc) {
        engine::create_object("DeckController", &gc).add_component<ZUDeckController>();
        engine::create_object("RelicController", &gc).add_component<ZURelicController>();
    });
    m_h->app().service<ZUBattleSettings>().seed = options.seed;
    // The new player's item ids come from the clock: a fixed start makes
    // them, and so the deck's order, the same in every run.
    engine::clock().restart_manual(START_UTC);
    const GameControllers& controllers = m_h->app().service<GameControllers>();
    m_h->build([&options, &controllers] {
        ZULocalUser& user = ZULocalUser::Instance();
        // The user is reset first, so the stage and the relics below land on a fresh state.
        user.ResetUser();
        user.SetCurrentFloor(options.stage);
        uint32_t relicId = FIRST_RELIC_ID;
        for (const WornRelic& r : options.relics) {
            const ZU_DB::RelicParam& row = ZUDataManager::Instance().GetRelicInfo(r.index);
            user.AddLoadedRelicData(FB_ZU_SAVE::FBRelicInfo(relicId, r.index, row.Rank(), r.reinforce, false));
            // The id moves on only after both calls have used it: the first relic is 1000 in both,
            // the second 1001.
            user.AssignGearRelic(row.GearIndex(), STATUS_GEAR::EQUIPED, relicId++);
        }
        engine::GameObject& ui = engine::create_object(ZUValueChangeDetector::UI_ROOT_NAME);
        engine::create_object("ZUValueChangeDetector", &ui).add_component<ZUValueChangeDetector>();
        controllers.Build();
    });
    // This frame counts too, so Frames() is already 1 when the constructor returns.
    Step();
    // The deck sends its first minion 0.1 s after the start at the earliest,
    // and a spawn reads the level then.
    if (options.deckLevel > 0)
        if (auto* deck = engine::find_first<ZUDeckController>())
            for (const ZUMinionData& m : ZULocalUser::Instance().GetLoadedMinionData())
                if (ZUMinionData* item = deck->GetData(m.GetId()))
                    item->_level = options.deckLevel;
}

HeadlessBattle::~HeadlessBattle()
{
    // The app goes first, so that its teardown still logs at the level chosen for the run.
    m_h.reset();
    spdlog::set_level(static_cast<spdlog::level::level_enum>(m_logLevel));
}

void HeadlessBattle::Step()
{
    m_h->step(m_dt);
    ++m_frames;
}

// Needs a controller in the scene, since the search result is dereferenced directly.
ZUGameController& HeadlessBattle::GC() const { return *engine::find_first<ZUGameController>(); }

HeadlessBattle::Result HeadlessBattle::Play(double maxSeconds, bool waitNext)
{
    Result r;
    ZUGameController& gc = GC();
    r.stage = ZULocalUser::Instance().GetCurrentFloor();
    const auto maxFrames = static_cast<uint64_t>(maxSeconds / m_dt);
    uint64_t n = 0;
    // Only the records added since the last frame are looked at.
    size_t seen = 0;
    // Counted before any frame of this call runs, so towers that appear later are not included.
    for (ZUBaseActor* actor : gc.Get_AllAliveActors())
        r.towers += dynamic_cast<ZUTower*>(actor) ? 1 : 0;
    for (;;) {
        const auto& records = gc.BattleLog().Records();
        // Scanning stops at the first victory or defeat, so won keeps the value from that deciding
        // record.
        for (; seen < records.size() && !r.decided; ++seen) {
            const ZUBattleLog::Kind kind = records[seen].kind;
            r.decided = kind == ZUBattleLog::Kind::VICTORY || kind == ZUBattleLog::Kind::DEFEAT;
            r.won = kind == ZUBattleLog::Kind::VICTORY;
        }
        // The log is checked before stepping: a result already recorded ends the call with zero
        // seconds, and a limit of 0 runs no frame.
        if (r.decided || n >= maxFrames)
            break;
        Step();
        ++n;
    }
    r.seconds = static_cast<double>(n) * m_dt;
    // Taken before the waiting frames below, so the numbers describe the battle at its result.
    r.hash = gc.BattleLog().Hash();
    r.records = gc.BattleLog().Records().size();
    r.heals = gc.BattleLog().Count(ZUBattleLog::Kind::HEAL);
    if (r.decided && waitNext) {
        // The curtain closes and the next battle is built.
        const size_t past = gc.GetPastBattleHashes().size();
        // Gives up after 20 s of game time, 1200 frames at 60 fps. These frames raise Frames() but
        // not the result's seconds.
        for (int i = 0; i < 20 / m_dt && gc.GetPastBattleHashes().size() == past; ++i)
            Step();
    }
    return r;
}
