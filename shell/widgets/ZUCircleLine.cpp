/*
 * Walks an ellipse in equal angle steps and stores one point more than there are segments, the
 * last repeating the first to close the outline.
 */
#include "shell/widgets/ZUCircleLine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void ZUCircleLine::start()
{
    // With zero or fewer segments this leaves a single zero point, since CreatePoints then returns
    // early.
    _points.assign(static_cast<size_t>(std::max(0, segments) + 1), engine::Vec3{});
    CreatePoints();
}

void ZUCircleLine::CreatePoints()
{
    if (segments <= 0)
        return;
    _points.resize(static_cast<size_t>(segments) + 1);
    for (int k = 0; k <= segments; ++k) {
        // With 36 segments the angle goes from 20 to 380 degrees in steps of 10. Sine for x and
        // cosine for y measure it clockwise from the top.
        const float a = (20.0f + static_cast<float>(k) * 360.0f / static_cast<float>(segments)) *
                        std::numbers::pi_v<float> / 180.0f;
        _points[static_cast<size_t>(k)] = {std::sin(a) * xradius, std::cos(a) * yradius, -1.0f};
    }
}
