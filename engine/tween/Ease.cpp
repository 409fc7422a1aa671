/*
 * Maps linear progress to eased progress, one formula per curve, each giving 0 at 0 and 1 at 1 up
 * to float rounding; t is not clamped here.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

float apply_ease(Ease ease, float t)
{
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2.0f - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic: {
        float u = t - 1.0f;
        return u * u * u + 1.0f;
    }
    case Ease::InOutSine:
        return -(std::cos(std::numbers::pi_v<float> * t) - 1.0f) * 0.5f;
    case Ease::OutBack: {
        constexpr float c1 = 1.70158f, c3 = c1 + 1.0f;
        float u = t - 1.0f;
        // At t = 0.5, u is -0.5 and the sum is 1 - 0.338 + 0.425, about 1.088.
        return 1.0f + c3 * u * u * u + c1 * u * u;
    }
    }
    return t;
}

} // namespace engine
