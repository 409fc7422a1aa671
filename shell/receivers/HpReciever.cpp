/*
 * Drives a slider from broadcast values; start only prepares the bar, and the owner decides when
 * it listens.
 */
#include "shell/receivers/HpReciever.h"

#include "engine/GameObject.h"
#include "shell/ZUValueChangeDetector.h"

void HpReciever::start()
{
    if (!_sliderHp)
        _sliderHp = game_object().get<engine::Slider>();
    if (engine::Slider* s = _sliderHp.get())
        s->set_value(0.0f);
}

void HpReciever::Regist()
{
    if (ZUValueChangeDetector* vcd = ZUValueChangeDetector::Instance())
        vcd->Regist(GetKey(), this);
    _isStarted = true;
}

void HpReciever::Unregist()
{
    if (ZUValueChangeDetector* vcd = ZUValueChangeDetector::Instance())
        vcd->UnRegist(GetKey(), this);
}

void HpReciever::Notify(int value)
{
    // Unregist leaves the flag set, so this covers only the time before the first Regist.
    if (!_isStarted)
        return;
    // A value of 250 gives 0.25.
    if (engine::Slider* s = _sliderHp.get())
        s->set_value(static_cast<float>(value) / 1000.0f);
}
