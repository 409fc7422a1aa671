/*
 * Returns to the first tab at start and at each enabling after it.
 */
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

void TabMinionDetail::ShowFirstTab() { DetailTabs::ShowFirst(Pages()); }
