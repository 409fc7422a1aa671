/*
 * Writes broadcast seconds into a text that awake finds and empties; start registers, and later
 * enablings empty it again.
 */
#include "shell/receivers/TimeChangeReciever.h"

#include "data/ZUFormatter.h"
#include "engine/GameObject.h"
#include "shell/ZUValueChangeDetector.h"

void TimeChangeReciever::awake()
{
    _tTime = game_object().get<engine::Text>();
    if (engine::Text* t = _tTime.get())
        t->set_text({});
}

void TimeChangeReciever::start()
{
    if (ZUValueChangeDetector* vcd = ZUValueChangeDetector::Instance())
        vcd->Regist(GetKey(), this);
    _isStarted = true;
}

void TimeChangeReciever::on_enable()
{
    // awake has already emptied the text, so an enabling before start needs nothing.
    if (!_isStarted)
        return;
    if (engine::Text* t = _tTime.get())
        t->set_text({});
}

void TimeChangeReciever::Notify(int value)
{
    // 0 is formatted as a time, -1 is not.
    if (engine::Text* t = _tTime.get())
        t->set_text(value < 0 ? std::string() : ZUFormatter::GetFormatedTimeHMS(value));
}
