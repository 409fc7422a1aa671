#pragma once
// Settings of the battle that are not compiled-in: the random seed (none: the
// Unix time at the battle controller's start, as a player's run does; tests
// and scripted runs fix it) and the developer tools. (The ad services'
// values are ZUAdSettings.) One per App
// (engine::App::service), set before the main scene starts.
#include <cstdint>
#include <optional>

struct ZUBattleSettings {
    std::optional<uint64_t> seed;
    // The developer tools (stage skips, currencies, test spawns) in the main
    // scene: zugame --developer and tests only.
    bool developerTools = false;
};
