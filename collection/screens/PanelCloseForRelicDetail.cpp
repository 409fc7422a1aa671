#include "collection/screens/PanelCloseForRelicDetail.h"

#include "collection/ZURelicController.h"
#include "collection/screens/RelicScreenKit.h"
#include "shell/PopupManager.h"

void PanelCloseForRelicDetail::start()
{
    for (engine::Button* button : {_btnExitTranparent.get(), _btnExit.get()})
        if (button) {
            button->on_click.remove_all();
            button->on_click.add([] { Close(); }, this);
        }
}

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
