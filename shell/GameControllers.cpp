/*
 * Collects callbacks in a list and, on each build, creates one scene object and hands it to them
 * in the order they were added.
 */
#include "shell/GameControllers.h"

#include <stdexcept>

#include "engine/App.h"
#include "engine/Objects.h"
#include "shell/NamedCalls.h"

GameControllers& GameControllers::Current() { return engine::app().service<GameControllers>(); }

void GameControllers::Add(Builder builder)
{
    // An empty std::function would otherwise throw only when Build calls it, far from the caller
    // that added it.
    if (!builder)
        throw std::invalid_argument("controller builder without a body");
    _builders.push_back(std::move(builder));
}

engine::GameObject& GameControllers::Build() const
{
    engine::GameObject& controller = engine::create_object(NamedCalls::GAME_CONTROLLER_OBJECT);
    // A builder may add builders; those run from the next build on.
    const std::vector<Builder> builders = _builders;
    // Looping over the copy keeps the iterators valid if an Add from inside a builder makes
    // `_builders` reallocate.
    for (const Builder& build : builders)
        build(controller);
    return controller;
}
