#include "collection/screens/PanelCloseForMinionDetail.h"

#include "collection/ZUDeckController.h"
#include "engine/Objects.h"
#include "shell/PopupManager.h"
#include "state/ZULocalUser.h"

void PanelCloseForMinionDetail::start()
{
    for (engine::Button* button : {_btnExitTranparent.get(), _btnExit.get()})
        if (button) {
            button->on_click.remove_all();
            button->on_click.add([] { Close(); }, this);
        }
}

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
