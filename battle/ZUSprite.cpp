/*
 * Turns the scene object by writing exactly -1 or 1 as its local x scale, discarding any other
 * size there.
 */
#include "battle/ZUSprite.h"

#include "engine/GameObject.h"

void ZUSprite::SetLeft()
{
    engine::Vec3 s = game_object().local_scale();
    game_object().set_local_scale({-1.0f, s.y, s.z});
}

void ZUSprite::SetRight()
{
    engine::Vec3 s = game_object().local_scale();
    game_object().set_local_scale({1.0f, s.y, s.z});
}

bool ZUSprite::IsRight() const { return game_object().local_scale().x > 0.0f; }
