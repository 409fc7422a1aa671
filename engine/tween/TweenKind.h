#pragma once
// One tween per kind and object: a new one replaces the old, which ends
// without its completion. Alpha tweens are colour tweens.
namespace engine {

enum class TweenKind { Move, Scale, Rotate, Color, Value, ShakePosition, ShakeRotation };

} // namespace engine
