#pragma once
// Settings of the battle that are not compiled-in: the random seed (none: the
// Unix time at the battle controller's start, as a player's run does; tests
// and scripted runs fix it), the rewarded-video ad service's game identifier
// and whether that service runs in its test mode, and the developer tools. One per App
// (engine::App::service), set before the main scene starts.
#include <cstdint>
#include <optional>
#include <string>

struct ZUBattleSettings {
    std::optional<uint64_t> seed;
    std::string adGameId = "0000000";
    bool adTestMode = false;
    // The developer tools (stage skips, currencies, test spawns) in the main
    // scene: zugame --developer and tests only.
    bool developerTools = false;
};
