#pragma once
// Where the game's controllers are made: the main scene's builder creates the
// battle controller's object ("ZUGameController") and runs every registered
// builder on it, in registration order; each subsystem adds the components
// and child objects of its own controllers from its Register... function.
//
// One list per App (Current()), filled before the main scene is built. Main
// thread only.
#include <functional>
#include <vector>

#include "engine/GameObject.h"

class GameControllers {
public:
    using Builder = std::function<void(engine::GameObject& gameController)>;

    static GameControllers& Current();

    void Add(Builder builder);
    size_t Count() const { return _builders.size(); }

    // Creates the root object NamedCalls::GAME_CONTROLLER_OBJECT and runs the
    // builders on it; called by the main scene's builder.
    engine::GameObject& Build() const;

private:
    std::vector<Builder> _builders;
};
