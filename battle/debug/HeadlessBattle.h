#pragma once
// HeadlessBattle: the battle alone, without screens, for tools, benchmarks
// and determinism checks. It builds an App with the battle's and the
// weapons' templates, the battle controller with its stage counter and the
// player's deck (a new player's deck, each minion at deckLevel) and relic
// collection (none, or the relics given, each worn in the slot of its kind),
// seeds the battle and starts it at the given stage. Frames run at a fixed
// frame time.
//
// A battle's result is read from the battle log: Play runs until the
// current battle records its victory or defeat (or the time runs out).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "battle/ZUBattleLog.h"

class ZUGameController;

namespace engine::testing {
class TestHarness;
}

class HeadlessBattle {
public:
    // A relic row and its reinforce, worn from the start.
    struct WornRelic {
        int index = 0;
        int reinforce = 0;
    };
    struct Options {
        std::filesystem::path contentDir;
        // Where the run's preferences go; empty keeps them in memory.
        std::filesystem::path dataDir;
        uint64_t seed = 1;
        int stage = 1;
        // 0 keeps the new player's levels.
        int deckLevel = 0;
        int fps = 60;
        std::vector<WornRelic> relics;
        // Quiet logs (a benchmark's frames should not write).
        bool quiet = true;
    };
    struct Result {
        bool decided = false;
        bool won = false;
        int stage = 0;
        double seconds = 0.0;
        uint64_t hash = 0;
        size_t records = 0;
        // What a run covered: heal records (skills that heal), and the
        // enemy towers standing when the battle was first looked at.
        size_t heals = 0;
        size_t towers = 0;
    };

    // The clock's start in every run (Unix seconds).
    static constexpr double START_UTC = 1800000000.0;
    // Ids of the given relics, counting up.
    static constexpr uint32_t FIRST_RELIC_ID = 1000;

    explicit HeadlessBattle(const Options& options);
    ~HeadlessBattle();

    // Runs the battle in progress until its result, at most maxSeconds of
    // game time; then, with waitNext, waits for the next battle to be built
    // (at most the curtain's time), so the next Play starts at its first
    // frame.
    Result Play(double maxSeconds, bool waitNext = true);
    // One frame of the fixed frame time.
    void Step();
    ZUGameController& GC() const;
    uint64_t Frames() const { return m_frames; }

private:
    std::unique_ptr<engine::testing::TestHarness> m_h;
    double m_dt = 1.0 / 60.0;
    uint64_t m_frames = 0;
    // The log level before, restored at the end.
    int m_logLevel = 0;
};
