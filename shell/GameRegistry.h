#pragma once
// What a subsystem's Register... function (battle/RegisterBattle.h and the
// like) registers into, for one App: its scenes and screen resources, the
// handlers of its reply methods, its save providers, and the builders of its
// controllers on the battle controller's object. The composition root
// (game/GameRoot.h) makes one and calls every subsystem's function once.
#include "engine/App.h"
#include "engine/ResourceRegistry.h"
#include "engine/SceneManager.h"
#include "server/ZUReplyRegistry.h"
#include "shell/GameControllers.h"
#include "state/ZUSaveProviders.h"

class GameRegistry {
public:
    explicit GameRegistry(engine::App& app) : _app(app) {}

    engine::App& App() { return _app; }
    engine::SceneManager& Scenes() { return _app.scenes(); }
    engine::ResourceRegistry& Resources() { return _app.resources(); }
    // The cloud-function client's reply table.
    ZUReplyRegistry& Replies() { return _app.service<ZUReplyRegistry>(); }
    // Usually filled at run time (a controller registers itself once its
    // initialisation has finished, SAVELOAD_100::AddSaveProvider); here for
    // a provider that exists from the start.
    ZUSaveProviders& SaveProviders() { return _app.service<ZUSaveProviders>(); }
    // Builders run on the battle controller's object of the main scene.
    GameControllers& Controllers() { return _app.service<GameControllers>(); }

private:
    engine::App& _app;
};
