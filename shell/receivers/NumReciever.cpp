/*
 * Copies each broadcast number into the text of its own object; start finds that text before
 * registering, so an early value is not lost.
 */
#include "shell/receivers/NumReciever.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "shell/ZUValueChangeDetector.h"

void NumReciever::start()
{
    _txt = game_object().get<engine::Text>();
    if (ZUValueChangeDetector* vcd = ZUValueChangeDetector::Instance())
        vcd->Regist(GetKey(), this);
}

void NumReciever::Notify(int value)
{
    if (engine::Text* t = _txt.get())
        t->set_text(engine::text::format("{0}", value));
}
