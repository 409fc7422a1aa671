/*
 * Turns the differences between one frame and the next into lines for the sink. Attach installs
 * Look in the End phase; Look compares the active scene, the watched screens, the popup stack and
 * the quit request with what it remembered, and Write stamps each change. A scene change wipes the
 * remembered screens and popups before they are compared, so whatever is up in the new scene is
 * reported afresh.
 */
#include "game/StartupTrace.h"

#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Application.h"
#include "engine/Objects.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "shell/POPUP.h"
#include "shell/PopupManager.h"
#include "game/GameScenes.h"

namespace {

// Start-up screens by the name of their root, with their resource path.
struct Watched {
    const char* name;
    const char* path;
    // A notice the start-up does not go on from.
    bool terminal = false;
};
constexpr Watched kScreens[] = {
    {"Intro 1", "UI/Intro/Intro 1"},
    {"Intro 2", "UI/Intro/Intro 2"},
    {"Intro 3", "UI/Intro/Intro 3"},
    {"Intro 4", "UI/Intro/Intro 4"},
    {"ExitForSceneLoader", "UI/Popup/ExitForSceneLoader"},
    {"Privacy", "UI/Common/Privacy"},
    {"NetErrorStart", "UI/Common/NetErrorStart", true},
    {"NetUnknownErrorStart", "UI/Common/NetUnknownErrorStart", true},
    {"VersionUpdateMust", "UI/Common/VersionUpdateMust", true},
    {"VersionUpdateNeed", "UI/Common/VersionUpdateNeed"},
    {"NotMacthDID", "UI/Common/NotMacthDID", true},
};

// The popup whose root carries this name, as "POPUP 21 UI/Popup/Exit".
std::string PopupLabel(const std::string& rootName)
{
    for (int n = 0; n < Popups::COUNT; ++n) {
        const auto popup = static_cast<POPUP>(n);
        if (Popups::RootName(popup) == rootName)
            return "popup " + std::to_string(n) + " " + std::string(Popups::ResourcePath(popup));
    }
    // A root that no known popup carries still gets a line, under its bare name.
    return "popup " + rootName;
}

std::string Stamp(double seconds)
{
    char buf[32];
    // Pads the seconds to seven characters, so 1.5 gives "[  1.500s] " and lines stay aligned up
    // to 999.999 s.
    std::snprintf(buf, sizeof buf, "[%7.3fs] ", seconds);
    return buf;
}

} // namespace

StartupTrace& StartupTrace::Attach(engine::App& app, Sink sink)
{
    StartupTrace& trace = app.service<StartupTrace>();
    trace._sink = std::move(sink);
    // A second Attach on the same App would add a second Look per frame, and _time would then run
    // twice as fast.
    app.add_system(engine::Phase::End, [&trace] { trace.Look(); });
    return trace;
}

void StartupTrace::Note(const std::string& what) { Write(what); }

void StartupTrace::Write(const std::string& what)
{
    if (_sink)
        _sink(Stamp(_time) + what);
}

void StartupTrace::Look()
{
    engine::App& app = engine::app();
    _time += engine::unscaled_delta_time();

    const std::string& scene = app.scenes().active_name();
    if (scene != _scene) {
        _scene = scene;
        _shown.clear();
        _stack.clear();
        Write("scene " + std::to_string(app.scenes().active_index()) + " " + scene);
        // Only the first arrival sets the time; a later return to the scene leaves it alone.
        if (scene == GameScenes::MAIN_NAME && !_reachedMain) {
            _reachedMain = true;
            _mainTime = _time;
        }
    }

    for (const Watched& w : kScreens) {
        const bool shown = engine::find(w.name) != nullptr;
        bool& was = _shown[w.name];
        // Only the step from absent to present is written, so a screen that goes and comes back
        // gets a second line.
        if (shown && !was) {
            Write(std::string("show ") + w.path);
            if (w.terminal && _stopTime < 0.0)
                _stopTime = _time;
        }
        was = shown;
    }

    if (PopupManager* pm = engine::find_first<PopupManager>()) {
        std::set<std::pair<uint32_t, uint32_t>> now;
        for (engine::GameObject* popup : pm->GetStack()) {
            // The generation tells a new popup from an earlier one that used the same handle
            // index.
            const auto key = std::make_pair(popup->handle_id().index, popup->handle_id().generation);
            now.insert(key);
            if (!_stack.count(key))
                Write(PopupLabel(popup->name()));
        }
        _stack = std::move(now);
    }

    if (app.application().quit_requested() && !_quitNoted) {
        _quitNoted = true;
        Write("quit");
    }
}
