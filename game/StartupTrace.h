#pragma once
// A written account of a run for headless play and tools: one line per scene
// change, per start-up screen that appears (intro pages, notices, gates,
// exit overlay, consent panel) and per popup that joins the PopupManager's
// stack, as it happens, with the game time.
//
// Attach once per App; it looks at the scene at the end of every frame.
#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/App.h"
#include "engine/Handle.h"

class StartupTrace {
public:
    using Sink = std::function<void(const std::string& line)>;

    // Lines go to `sink`; the trace lives as long as the App.
    static StartupTrace& Attach(engine::App& app, Sink sink);

    // Writes a line of the caller's own (a tool's action), stamped alike.
    void Note(const std::string& what);
    bool ReachedMainScene() const { return _reachedMain; }
    // Game time at which "UI10" was first active; negative before.
    double MainSceneTime() const { return _mainTime; }
    // Game time at which a notice first stopped the start-up (network or
    // unknown error, update gate, device mismatch); negative before.
    double StopTime() const { return _stopTime; }

private:
    void Look();
    void Write(const std::string& what);

    Sink _sink;
    std::string _scene;
    std::map<std::string, bool> _shown;
    std::set<std::pair<uint32_t, uint32_t>> _stack;
    double _time = 0.0;
    double _mainTime = -1.0;
    double _stopTime = -1.0;
    bool _reachedMain = false;
    bool _quitNoted = false;
};
