/*
 * Starts the game on an App and can drive it without a window. Start wires the game, applies the
 * options and requests the first scene; RunHeadless then steps the App at a fixed 1/60 s, with
 * StartupTrace reporting progress and IntroWalker pressing through the intro pages. The trace also
 * decides when the run may end and what it returns.
 */
#include "game/GameStart.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/Application.h"
#include "engine/Objects.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "server/ZUBackendConnection.h"
#include "server/ZULambdaAPI.h"
#include "server/screens/CouponSettings.h"
#include "shell/intro/ZUIntroPage.h"
#include "shell/options/OptionSettings.h"
#include "game/GameRoot.h"
#include "game/GameScenes.h"
#include "game/StartupTrace.h"

#include "battle/ZUBattleSettings.h"
#include "state/ZULocalUser.h"

namespace GameStart {

namespace {

constexpr int FPS = 60;
// How long a headless "player" looks at an intro page before going on.
constexpr double INTRO_DWELL_SECONDS = 0.5;

// Presses the next button of the intro page on show, after a short look.
class IntroWalker {
public:
    explicit IntroWalker(StartupTrace& trace) : _trace(trace) {}

    void Step(double dt)
    {
        ZUIntroPage* page = engine::find_first<ZUIntroPage>();
        if (!page) {
            // Forgetting the page while none is shown lets the same page count as new when it
            // returns.
            _page.reset();
            return;
        }
        if (engine::Ref<ZUIntroPage>(page) != _page) {
            _page = page;
            _looked = 0.0;
        }
        // The frame that first sees the page counts too, so the press comes after about 30 frames
        // of 1/60 s.
        _looked += dt;
        if (_looked < INTRO_DWELL_SECONDS)
            return;
        // So far below the dwell time that it is not reached again until a page change resets it.
        // Set before the click, so a missing or refusing button also uses up the showing.
        _looked = -1e9; // once per showing
        if (engine::Button* next = page->_btnNext.get(); next && next->click())
            _trace.Note("click " + page->game_object().name() + " next");
    }

private:
    StartupTrace& _trace;
    engine::Ref<ZUIntroPage> _page;
    double _looked = 0.0;
};

} // namespace

void Start(engine::App& app, const GameStartOptions& options)
{
    // Goes first because the load at the end needs the scenes to be registered.
    GameRoot::Register(app);
    OptionSettings::Current().enableTestReset = options.developerTools;
    // The console code is a deployment value: from the environment, never
    // from the command line (other users can read that).
    if (const char* code = std::getenv("ZU_CONSOLE_CODE"))
        CouponSettings::Current().consoleCode = code;
    ZUBattleSettings& battle = app.service<ZUBattleSettings>();
    battle.seed = options.seed;
    battle.developerTools = options.developerTools;
    ZUBackendOptions backend;
    backend.backendUrl = options.backendUrl;
    backend.token = options.backendToken;
    backend.dataFolder = app.config().data_folder;
    // Set before the load is requested, so the start scene already finds the chosen backend.
    ZULambdaAPI::SetTransport(ZUBackendConnection::MakeTransport(backend));
    app.scenes().load(GameScenes::START_INDEX);
}

int RunHeadless(engine::AppConfig config, const GameStartOptions& options,
                const std::function<void(const std::string&)>& out)
{
    // Real clocks: an HTTP backend answers in real time, and time-outs count
    // it. A fast run with the in-process backend keeps the frame clock.
    config.manual_clock = options.fast && options.backendUrl.empty();
    engine::App app(config);

    out(std::string("zugame headless: data folder ") + config.data_folder.string() + ", backend " +
        (options.backendUrl.empty() ? std::string("in-process") : options.backendUrl));
    // Attached before Start, so the trace is in place when the first scene loads.
    StartupTrace& trace = StartupTrace::Attach(app, out);
    Start(app, options);

    IntroWalker walker(trace);
    const double dt = 1.0 / FPS;
    const auto began = std::chrono::steady_clock::now();
    for (long frame = 0; app.running(); ++frame) {
        // Game time from the frame count, not the wall clock: the 40 s bound falls at about frame
        // 2400, however fast the frames run.
        const double t = frame * dt;
        // A given frame count replaces all the other stop conditions; 0 runs no frame.
        if (options.frames) {
            if (frame >= *options.frames)
                break;
        } else if (trace.ReachedMainScene()) {
            // Reaching the main scene takes precedence over a stop notice. Reached at 5 s, the run
            // ends at the first frame at or past 8 s.
            if (t >= trace.MainSceneTime() + SECONDS_AFTER_MAIN)
                break;
        } else if (trace.StopTime() >= 0.0) {
            if (t >= trace.StopTime() + SECONDS_AFTER_MAIN)
                break;
        } else if (t >= MAX_START_SECONDS) {
            break;
        }
        app.step(dt);
        walker.Step(dt);
        // Each deadline is counted from the start of the run, so sleep errors do not add up; after
        // a slow frame the next ones run without sleeping until they catch up.
        if (!options.fast)
            std::this_thread::sleep_until(began + std::chrono::duration<double>((frame + 1) * dt));
    }
    if (trace.ReachedMainScene()) {
        const ZULocalUser& user = ZULocalUser::Instance();
        out("stage " + std::to_string(user.GetCurrentFloor()) + ", best " + std::to_string(user.GetMaxThisTimeStage()) +
            ", gold " + user.GetToken(TOKEN::GOLD).GetStringNum());
    }
    // With a frame count the main scene need not be reached; without one, ending on a notice or at
    // the time bound returns 1.
    if (options.frames || trace.ReachedMainScene())
        return 0;
    out("the start-up did not reach " + std::string(GameScenes::MAIN_NAME));
    return 1;
}

} // namespace GameStart
