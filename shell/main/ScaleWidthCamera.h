#pragma once
// Keeps the battle camera `targetWidth` / `pixelsToUnits` world units wide on
// every screen by setting its orthographic half height each frame.
#include <cstdint>

#include "engine/Component.h"

class ScaleWidthCamera : public engine::Component {
public:
    int32_t targetWidth = 640;
    float pixelsToUnits = 100.0f;
    float ZoomFactor = 1.0f; // not used

    static float HalfHeightFor(int screenWidth, int screenHeight, int32_t targetWidth, float pixelsToUnits);

protected:
    void update() override;
};
