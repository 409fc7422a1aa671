/*
 * Adds frame time to the caller's counter, so it must be called every frame while quitting.
 */
#include "server/screens/KakaoQuitCountdown.h"

#include "engine/App.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Time.h"

bool KakaoQuitCountdown::Tick(float& elapsed)
{
    elapsed += static_cast<float>(engine::unscaled_delta_time());
    // At 2.4 s a 0.2 s frame gives 2.6 s and quits.
    if (!engine::app().input().back_held() && elapsed < DELAY_KEY_PRESS)
        return false;
    elapsed = 0.0f;
    engine::app().application().quit();
    return true;
}
