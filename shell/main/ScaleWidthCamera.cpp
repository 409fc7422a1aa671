/*
 * Derives the camera's half height from the screen's proportions on each update, so the visible
 * width stays fixed and only the visible height varies.
 */
#include "shell/main/ScaleWidthCamera.h"

#include <cmath>

#include "engine/App.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/anim/Camera.h"

float ScaleWidthCamera::HalfHeightFor(int screenWidth, int screenHeight, int32_t targetWidth, float pixelsToUnits)
{
    if (screenWidth <= 0 || pixelsToUnits == 0.0f)
        return 0.0f;
    // A 1280x720 screen with a target of 640 and 100 pixels per unit gives ratio 0.5, height 360
    // and a half height of 1.8.
    const float ratio = static_cast<float>(targetWidth) / static_cast<float>(screenWidth);
    // Halves round to the even neighbour.
    const float height = std::nearbyint(static_cast<float>(screenHeight) * ratio);
    return height / pixelsToUnits * 0.5f;
}

void ScaleWidthCamera::update()
{
    auto* camera = game_object().get<engine::Camera>();
    if (!camera)
        return;
    const auto& application = engine::app().application();
    camera->set_orthographic_size(
        HalfHeightFor(application.screen_width(), application.screen_height(), targetWidth, pixelsToUnits));
}
