/*
 * Ends a visit to the minion detail popup: the save comes first, each list is reloaded before its
 * table view, and the popup closes even without a deck controller.
 */
#include "collection/screens/PanelCloseForMinionDetail.h"

#include "collection/ZUDeckController.h"
#include "engine/Objects.h"
#include "shell/PopupManager.h"
#include "state/ZULocalUser.h"

void PanelCloseForMinionDetail::Close()
{
    ZULocalUser::Instance().SaveMB();
    if (ZUDeckController* deck = engine::find_first<ZUDeckController>()) {
        deck->ReloadMainList();
        deck->ReloadMainTableV();
        deck->ReloadInvenList();
        deck->ReloadInvenTableV();
    }
    if (PopupManager* pm = PopupManager::Instance())
        pm->CloseLastPopup();
}
