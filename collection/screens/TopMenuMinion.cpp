/*
 * Binds the minion menu's buttons to the view switcher and the roster. The base Init clears the
 * buttons first, then each is given an optional view switch and one roster step. Both targets are
 * looked up again at each press, so a missing one drops only its own half.
 */
#include "collection/screens/TopMenuMinion.h"

#include "collection/ZUDeckController.h"
#include "engine/Objects.h"

void TopMenuMinion::Init()
{
    // Must run first: it fills the _navi copied below, and would remove handlers added before it.
    TopMenuItem::Init();
    engine::Ref<ZUDeckController> deck = engine::find_first<ZUDeckController>();
    engine::Ref<NaviMianSub> navi = _navi;
    // What a press does: optionally the view switch, then the roster's step.
    const auto bind = [this, deck, navi](const engine::Ref<engine::Button>& button, void (NaviMianSub::*view)(),
                                         void (ZUDeckController::*step)()) {
        engine::Button* b = button.get();
        if (!b)
            return;
        b->on_click.add(
            [deck, navi, view, step] {
                // A null view leaves the current view as it is, and only the roster's step runs.
                if (NaviMianSub* n = navi.get(); n && view)
                    (n->*view)();
                if (ZUDeckController* d = deck.get())
                    (d->*step)();
            },
            this);
    };
    bind(_btnInvenMain, &NaviMianSub::ClickGotoInven, &ZUDeckController::ClickGotoInven);
    bind(_btnBuyMain, &NaviMianSub::ClickGotoSub, &ZUDeckController::ClickGotoSub);
    // Runs the same roster step as the inventory button, but stays in the main view.
    bind(_btnDeckAddMain, nullptr, &ZUDeckController::ClickGotoInven);
    bind(_btnInvenShop, &NaviMianSub::ClickGotoInven, &ZUDeckController::ClickGotoInven);
    bind(_btnRefreshShop, nullptr, &ZUDeckController::ClickRefreshToken);
    bind(_btnDeckAddShop, nullptr, &ZUDeckController::ClickGotoInven);
    bind(_btnExitShop, &NaviMianSub::ClickGotoMain, &ZUDeckController::ClickGotoMain);
    bind(_btnSortInven, nullptr, &ZUDeckController::ClickChangeSort);
    bind(_btnDeckAddInven, nullptr, &ZUDeckController::ClickGotoInven);
    bind(_btnInvenAddInven, nullptr, &ZUDeckController::ClickGotoInven);
    bind(_btnExitInven, &NaviMianSub::ClickGotoMain, &ZUDeckController::ClickGotoMain);
}
