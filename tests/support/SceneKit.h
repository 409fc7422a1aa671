#pragma once
// The objects a controller or screen test's scene starts from, as the game's
// own scene has them: the request client (kept across scene loads), the UI
// root with its value-change detector, and a controller on its own object
// with the timer table it runs on.
#include "engine/Objects.h"
#include "engine/ui/Canvas.h"
#include "server/ZULambdaAPI.h"
#include "shell/ZUValueChangeDetector.h"
#include "state/ZUUpgradeController.h"

namespace SceneKit {

inline void EnsureLambdaApi()
{
    if (!engine::find_first<ZULambdaAPI>())
        engine::create_object("ZULambdaAPI").add_component<ZULambdaAPI>();
}

inline engine::GameObject& UiRoot()
{
    engine::GameObject& ui = engine::create_object(ZUValueChangeDetector::UI_ROOT_NAME);
    ui.add_component<engine::Canvas>();
    engine::create_object("ZUValueChangeDetector", &ui).add_component<ZUValueChangeDetector>();
    return ui;
}

template <class Controller>
Controller& AddController(engine::GameObject& parent, const char* name)
{
    engine::GameObject& obj = engine::create_object(name, &parent);
    obj.add_component<ZUUpgradeController>();
    return obj.add_component<Controller>();
}

} // namespace SceneKit
