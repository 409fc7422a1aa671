/*
 * Writes broadcast seconds behind a localized label; start finds and empties the text before it
 * registers, and later enablings empty it again.
 */
#include "shell/receivers/RemainTimeReciever.h"

#include "data/ZUDataManager.h"
#include "data/ZUFormatter.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "shell/ZUValueChangeDetector.h"

void RemainTimeReciever::start()
{
    _tTime = game_object().get<engine::Text>();
    if (engine::Text* t = _tTime.get())
        t->set_text({});
    _isStarted = true;
    if (ZUValueChangeDetector* vcd = ZUValueChangeDetector::Instance())
        vcd->Regist(GetKey(), this);
}

void RemainTimeReciever::on_enable()
{
    // Before start the text has not been looked up, so there is nothing to empty.
    if (!_isStarted)
        return;
    if (engine::Text* t = _tTime.get())
        t->set_text({});
}

void RemainTimeReciever::Notify(int value)
{
    engine::Text* t = _tTime.get();
    if (!t)
        return;
    // Zero is still shown as a time; only values below it empty the text.
    if (value < 0) {
        t->set_text({});
        return;
    }
    t->set_text(engine::text::format("{0}: {1}", ZUDataManager::Instance().GetLocalizedString("uiRemainTime"),
                                     ZUFormatter::GetFormatedTimeHMS(value)));
}
