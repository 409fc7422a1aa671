#pragma once
// Easing curves: progress 0..1 in, eased progress out (OutBack overshoots).
namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutSine, OutBack };

float apply_ease(Ease ease, float t);

} // namespace engine
