/*
 * Asks the main camera's object for a shake by message; with no main camera the call does nothing.
 */
#include "weapons/ZUCameraShake.h"

#include "engine/Objects.h"
#include "engine/anim/Camera.h"

void ZUCameraShake::ShakeNormal()
{
    if (engine::Camera* camera = engine::Camera::main())
        engine::send(&camera->game_object(), SHAKE_NORMAL);
}

void ZUCameraShake::ShakeWeak()
{
    if (engine::Camera* camera = engine::Camera::main())
        engine::send(&camera->game_object(), SHAKE_WEAK);
}
