/*
 * Reloads the bound table on enable, provided the magic controller exists and has started.
 */
#include "weapons/screens/MagicTabView.h"

#include "weapons/ZUMagicController.h"

void MagicTabView::on_enable()
{
    const ZUMagicController* magic = ZUMagicController::Find();
    if (engine::TableView* table = _tableView.get(); table && magic && magic->IsStarted())
        table->reload();
}
