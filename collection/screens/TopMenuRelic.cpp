/*
 * Binds the relic menu's buttons to the view switcher and the relic collection. The base Init
 * clears them all, then nine receive an optional view switch and one collection step. The targets
 * are held as references and checked at each press, not only at set-up.
 */
#include "collection/screens/TopMenuRelic.h"

#include "collection/ZURelicController.h"
#include "engine/Objects.h"

void TopMenuRelic::Init()
{
    // Must run before the binding: it supplies _navi and empties the buttons, including the two
    // that stay unbound here.
    TopMenuItem::Init();
    engine::Ref<ZURelicController> relics = engine::find_first<ZURelicController>();
    engine::Ref<NaviMianSub> navi = _navi;
    // What a press does: optionally the view switch, then the collection's step.
    const auto bind = [this, relics, navi](const engine::Ref<engine::Button>& button, void (NaviMianSub::*view)(),
                                           void (ZURelicController::*step)()) {
        engine::Button* b = button.get();
        if (!b)
            return;
        b->on_click.add(
            [relics, navi, view, step] {
                // The view switches before the collection's step, so the step runs with the new
                // view already chosen.
                if (NaviMianSub* n = navi.get(); n && view)
                    (n->*view)();
                if (ZURelicController* r = relics.get())
                    (r->*step)();
            },
            this);
    };
    bind(_btnInvenMain, &NaviMianSub::ClickGotoInven, &ZURelicController::ClickGotoInven);
    bind(_btnBuyMain, &NaviMianSub::ClickGotoSub, &ZURelicController::ClickGotoSub);
    bind(_btnInvenShop, &NaviMianSub::ClickGotoInven, &ZURelicController::ClickGotoInven);
    // Null as the view: refreshing keeps the shop open.
    bind(_btnRefreshShop, nullptr, &ZURelicController::ClickRefreshToken);
    bind(_btnDeckAddShop, nullptr, &ZURelicController::ClickGotoInven);
    bind(_btnExitShop, &NaviMianSub::ClickGotoMain, &ZURelicController::ClickGotoMain);
    bind(_btnSortInven, nullptr, &ZURelicController::ClickChangeSort);
    bind(_btnInvenAddInven, nullptr, &ZURelicController::ClickGotoInven);
    bind(_btnExitInven, &NaviMianSub::ClickGotoMain, &ZURelicController::ClickGotoMain);
}
