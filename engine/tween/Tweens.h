#pragma once
// Tweens of scene objects (timing rules in Tweener.h):
//
//   tween::move_by(text, {0, 10, 0}, 1.0f);                   // local position
//   tween::alpha_to(rock, 0.0f, 1.0f).on_complete(...);       // every colour below
//   tween::shake_position(camera, {3, 3, 0}, 0.6f);           // drawing offset
//   tween::kill(camera, TweenKind::ShakePosition);
//
// Colour and alpha tweens reach every Colored component (images, texts,
// sprites, skeletons) of the object and its descendants, each from its own
// colour; an alpha tween changes only alpha.
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenKind.h"
#include "engine/ui/Color.h"

namespace engine::tween {

TweenHandle move_to(GameObject& object, Vec3 to, float duration);
TweenHandle move_by(GameObject& object, Vec3 by, float duration);
TweenHandle scale_to(GameObject& object, Vec3 to, float duration);
// Z rotation in degrees.
TweenHandle rotate_to(GameObject& object, float degrees, float duration);
TweenHandle color_to(GameObject& object, Color to, float duration);
TweenHandle alpha_to(GameObject& object, float alpha, float duration);
// A number from `from` to `to`, handed to `step` each advance.
TweenHandle value(GameObject& owner, float from, float to, float duration, std::function<void(float)> step);
// The same, calling `method` by name on the owner with the number.
TweenHandle value_send(GameObject& owner, float from, float to, float duration, std::string method);
// Per-axis strength in pixels (or world units).
TweenHandle shake_position(GameObject& object, Vec3 strength, float duration);
// Degrees about z.
TweenHandle shake_rotation(GameObject& object, float degrees, float duration);

// End at once, without completion.
void kill(GameObject& object, TweenKind kind);
void kill_all(GameObject& object);
size_t count(const GameObject& object);
bool running(const GameObject& object, TweenKind kind);
// The drawing offsets of running shakes (zero otherwise).
Vec3 shake_offset(const GameObject& object);
float shake_rotation_offset(const GameObject& object);

} // namespace engine::tween
