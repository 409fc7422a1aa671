#pragma once
// A shared frame widget (minion portrait, relic icon) made from its resource
// under a holder, stretched over it at scale 1; null (logged by the
// registry) when the resource builds none.
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/RectData.h"
#include "engine/ResourceRegistry.h"

namespace FrameInstance {

template <class Frame>
Frame* CreateIn(engine::GameObject* holder, const char* resource)
{
    if (!holder)
        return nullptr;
    engine::GameObject* made = engine::app().resources().instantiate(resource, holder);
    if (!made)
        return nullptr;
    made->rect().stretch();
    made->set_local_scale({1.0f, 1.0f, 1.0f});
    return made->get<Frame>();
}

} // namespace FrameInstance
