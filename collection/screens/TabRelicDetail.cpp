/*
 * Returns to the detail page at start and at each enabling after it.
 */
#include "collection/screens/TabRelicDetail.h"

void TabRelicDetail::start()
{
    _isStarted = true;
    ShowDetailPage();
}

void TabRelicDetail::on_enable()
{
    if (_isStarted)
        ShowDetailPage();
}

void TabRelicDetail::ShowDetailPage()
{
    // Pages() leaves the header out, so it is switched on here.
    if (engine::GameObject* base = _baseGo.get())
        base->set_active(true);
    DetailTabs::ShowFirst(Pages());
}
