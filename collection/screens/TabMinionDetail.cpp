#include "collection/screens/TabMinionDetail.h"

void TabMinionDetail::start()
{
    _isStarted = true;
    ShowFirstTab();
}

void TabMinionDetail::on_enable()
{
    if (_isStarted)
        ShowFirstTab();
}

void TabMinionDetail::ShowFirstTab()
{
    for (engine::GameObject* first : {baseMinion.get(), DetailMinion.get()})
        if (first)
            first->set_active(true);
    if (engine::GameObject* rev = RevMinion.get())
        rev->set_active(false);
    if (engine::Toggle* t = toggleInit.get())
        t->set_is_on(true);
    if (engine::Toggle* t = toggleRev.get())
        t->set_is_on(false);
}
