/*
 * Sends both kinds of broadcast, number and text, through Show, which writes the amount and fires
 * the animation.
 */
#include "shell/receivers/FXGetToken.h"

#include "engine/Text.h"
#include "shell/ZUValueChangeDetector.h"

void FXGetToken::start()
{
    // Must come before GetKey below, which builds the key.
    _subKey = 0;
    if (engine::Text* t = _tToken.get())
        t->set_enabled(false);
    if (ZUValueChangeDetector* vcd = ZUValueChangeDetector::Instance())
        vcd->Regist(GetKey(), this);
}

void FXGetToken::Notify(int value) { Show(engine::text::format("{0}", value)); }

void FXGetToken::NotifyString(const std::string& value) { Show(value); }

void FXGetToken::Show(const std::string& amount)
{
    if (engine::Text* t = _tToken.get()) {
        // start switched the text off; nothing here hides it again afterwards.
        t->set_enabled(true);
        t->set_text("+" + amount);
    }
    if (engine::Animator* anim = _anim.get())
        anim->set_trigger(TRIGGER_GET);
}
