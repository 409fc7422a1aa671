#pragma once
// How zugame starts the game on an App (window or headless): wire the game
// (GameRoot), choose the backend, load the first scene. And the
// headless run itself: the real start-up against the chosen backend, with a
// line per scene change and shown screen written as it happens.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/App.h"

// The App's data folder (its config) holds the preferences, the save and
// the in-process backend's database.
struct GameStartOptions {
    // "http://127.0.0.1:PORT" of a zubackend; empty: the in-process backend.
    std::string backendUrl;
    // That backend's bearer token; empty: ZU_BACKEND_TOKEN from the environment.
    std::string backendToken;
    // Headless: run exactly this many frames. Without it the run ends a few
    // seconds after "UI10" is reached, or after a bound when it never is.
    std::optional<long> frames;
    // Developer tools in the options menu (the reset entry); never on in a
    // player's default run.
    bool developerTools = false;
    // Headless: run the frames back to back instead of pacing them to the
    // wall clock (the game still sees 1/60 s per frame), so battles play far
    // faster than real time.
    bool fast = false;
    // The battle's random seed; none: the clock, as in a player's run.
    std::optional<uint64_t> seed;
};

namespace GameStart {

// Headless: how long to stay in the main scene (or on a notice that stopped
// the start-up), and the bound of a run where neither happens (longer than
// the start time-out).
constexpr double SECONDS_AFTER_MAIN = 3.0;
constexpr double MAX_START_SECONDS = 40.0;

// Wires the game into the App (GameRoot::Register), sets the backend
// transport and requests scene 0 (it loads in the next frame).
void Start(engine::App& app, const GameStartOptions& options);

// Runs the start-up without a window, frames paced to real time, walking
// through the intro pages as a player would. Lines go to `out`. Returns 0
// when the run ended as it should (the main scene reached, or the given
// frames run), 1 when the start-up stopped short of it.
// `config` as the app made it (data folder, version, screen); its clocks are
// made real, since an HTTP backend answers in real time.
int RunHeadless(engine::AppConfig config, const GameStartOptions& options,
                const std::function<void(const std::string&)>& out);

} // namespace GameStart
