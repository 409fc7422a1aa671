#pragma once
// The developer tools on the battle view (zugame --developer and tests
// only): stage skips (-1, +1, +10), and a currency row (currency, amount,
// add, spend). Built by the battle controller's start when the settings ask
// for it; the game never depends on it.
namespace engine {
class GameObject;
}

namespace DeveloperPanel {

constexpr const char* NAME = "DeveloperPanel";

// Under `battleView`; returns the panel.
engine::GameObject& Build(engine::GameObject& battleView);

} // namespace DeveloperPanel
