/*
 * Measures a hold from the press time and, once it is long enough, adds up frame times to pace the
 * repeats.
 */
#include "shell/main/BtnLongContinue.h"

#include "engine/Time.h"

void BtnLongContinue::on_pointer_down(const engine::PointerEvent&)
{
    timePressStarted = static_cast<float>(engine::time_state().time());
    isPointerDown = true;
    _elasedTime = 0.0f;
}

void BtnLongContinue::on_pointer_up(const engine::PointerEvent&)
{
    isPointerDown = false;
    onLongFinish.invoke();
}

void BtnLongContinue::update()
{
    if (!isPointerDown)
        return;
    // With the defaults the first repeat comes about 1.1 seconds after the press: 1.0 of
    // threshold, then 0.1 collected here.
    if (static_cast<float>(engine::time_state().time()) - timePressStarted > durationThreshold) {
        _elasedTime += engine::delta_time();
        if (_elasedTime >= _durClick) {
            // The excess is dropped, so a frame fires at most once, however long it took.
            _elasedTime = 0.0f;
            onLongPress.invoke();
        }
    }
}
