/*
 * On awake, gives each close button that is set a single listener, which closes whichever popup is
 * on top.
 */
#include "shell/PanelBase.h"

#include "shell/PopupManager.h"

namespace {

void BindClose(engine::Button* button)
{
    if (!button)
        return;
    button->on_click.remove_all();
    button->on_click.add([] {
        // Looked up at click time, so the listener keeps no pointer to a manager that may be gone.
        if (PopupManager* pm = PopupManager::Instance())
            pm->CloseLastPopup();
    });
}

} // namespace

void PanelBase::awake()
{
    BindClose(_btnExit.get());
    BindClose(_btnExitTranparent.get());
}
