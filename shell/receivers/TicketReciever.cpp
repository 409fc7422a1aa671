/*
 * Writes a broadcast count beside a maximum chosen by category, which must be set before start
 * registers under it.
 */
#include "shell/receivers/TicketReciever.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "shell/ZUValueChangeDetector.h"
#include "state/ZULocalUser.h"

void TicketReciever::start()
{
    _txt = game_object().get<engine::Text>();
    if (ZUValueChangeDetector* vcd = ZUValueChangeDetector::Instance())
        vcd->Regist(GetKey(), this);
}

void TicketReciever::Notify(int value)
{
    // A count of 3 reads (3/5) for PVP and (3/0) for a category not handled here.
    int maximum = 0;
    if (_category == VALUE_CHANGE_CATEGORY::PVP)
        maximum = MAX_PVP_TICKETS;
    else if (_category == VALUE_CHANGE_CATEGORY::DUNGOEN)
        maximum = ZULocalUser::Instance().GetDungoneTotalTicketNum();
    if (engine::Text* t = _txt.get())
        t->set_text(engine::text::format("({0}/{1})", value, maximum));
}
