/*
 * Refreshes the relic views if their controller is found, the inventory list before its table
 * view, and closes the last popup either way.
 */
#include "collection/screens/PanelCloseForRelicDetail.h"

#include "collection/ZURelicController.h"
#include "collection/screens/RelicScreenKit.h"
#include "shell/PopupManager.h"

void PanelCloseForRelicDetail::Close()
{
    if (ZURelicController* relics = RelicScreenKit::Relics()) {
        relics->ReloadMainTableV();
        relics->ReloadInvenList();
        relics->ReloadInvenTableV();
    }
    if (PopupManager* pm = PopupManager::Instance())
        pm->CloseLastPopup();
}
