#pragma once
// zuplaytest's player: a new player through the real start-up, headless, on
// the in-process backend, frames at a fixed 1/60 s back to back (no real
// sleeping), reading the tutorial as it comes, and with the greedy strategy
// spending every half second of game time (GreedySpender) and rebirthing
// when stuck past the rebirth stage. It prints each stage's first win and,
// at the end, one summary line.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/playtest/StageLog.h"

namespace engine::testing {
class TestHarness;
}

class ScriptedPlayer {
public:
    enum class Strategy { IDLE, GREEDY };
    struct Options {
        Strategy strategy = Strategy::GREEDY;
        uint64_t seed = 1;
        double gameSeconds = 3600.0;
        std::filesystem::path dataDir;
        std::filesystem::path contentDir;
        // Greedy: rebirth after this long without a new best stage.
        double rebirthWhenStuckSeconds = 300.0;
    };
    static constexpr double THINK_INTERVAL = 0.5;

    explicit ScriptedPlayer(Options options);
    ~ScriptedPlayer();

    // Runs the game for the options' game time; false when the start-up
    // never reached the main scene (the reason is printed).
    bool Run(std::FILE* out);
    const StageLog& Log() const { return _log; }

private:
    bool StartUp(std::FILE* out);
    void ReadTutorial();
    void WatchBattle(double seconds, std::FILE* out);
    bool RebirthWhenStuck(double seconds);
    void PrintSummary(double seconds, std::FILE* out) const;

    Options _options;
    std::unique_ptr<engine::testing::TestHarness> _h;
    StageLog _log;
    int _fightingStage = 0;
    bool _resultSeen = false;
    int _rebirthsSeen = 0;
    double _rebirthSentAt = -1.0;
    // This life's best stage and when it was reached.
    int _lifeBest = 0;
    double _lifeProgress = 0.0;
};
