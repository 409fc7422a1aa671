/*
 * Switches the PVP panel between its league view and its battle view. The three show calls go
 * through ShowViews, which sets both views at once so that they are never left on together; the
 * refresh calls are passed on to the league view.
 */
#include "modes/screens/ZUPvp.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"

void ZUPvp::ShowViews(bool isMain, bool isIngame)
{
    // The views are children of the panel's state: after ClosePvp they could not appear without
    // this.
    game_object().set_active(true);
    if (ZUPvpMain* main = _pvpMain.get())
        main->Show(isMain);
    if (ZUPvpIngame* ingame = _pvpIngame.get())
        ingame->Show(isIngame);
}

void ZUPvp::ShowPvpMain() { ShowViews(true, false); }

// Leaves the panel active with both views hidden.
void ZUPvp::ShowPvpMatch() { ShowViews(false, false); }

void ZUPvp::ShowPvpIngame() { ShowViews(false, true); }

void ZUPvp::ClosePvp() { game_object().set_active(false); }

void ZUPvp::RefreshInfo()
{
    if (ZUPvpMain* main = _pvpMain.get())
        main->RefreshInfo();
}

void ZUPvp::RefreshLeagueClose()
{
    if (ZUPvpMain* main = _pvpMain.get())
        main->RefreshLeagueClose();
}

const engine::MethodTable* ZUPvp::method_table() const
{
    static const engine::MethodTable t(Component::method_table(), {{"ClosePvp", &ZUPvp::ClosePvp}});
    return &t;
}
