/*
 * Starting the component launches a coroutine that adds each frame's share of the time to the fill
 * and passes it to SetCutoff, until the sum reaches 1.
 */
#include "shell/widgets/CircleProgressBar.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"

void CircleProgressBar::start()
{
    start_task(RadialProgress(static_cast<float>(timeToComplete)));
}

engine::Task CircleProgressBar::RadialProgress(float time)
{
    // At 3 s each second adds a third. A time of zero or less falls back to a fill of one second,
    // which also avoids the division by zero.
    const float rate = time > 0.0f ? 1.0f / time : 1.0f;
    float i = 0.0f;
    do {
        i += engine::delta_time() * rate;
        SetCutoff(i);
        co_await engine::next_frame();
    } while (i < 1.0f);
}

void CircleProgressBar::SetCutoff(float value)
{
    _cutoff = value;
    if (auto* image = game_object().get<engine::Image>())
        image->set_fill_amount(value);
}
