#include "economy/screens/TabShop.h"

#include "economy/ZUShopController.h"

void TabShop::on_enable()
{
    _isStarted = true;
    engine::Toggle* first = _toggle[0].get();
    const bool wasOn = first && first->is_on();
    if (first)
        first->set_is_on(true);
    for (size_t i = 1; i < _toggle.size(); ++i)
        if (engine::Toggle* toggle = _toggle[i].get())
            toggle->set_is_on(false);
    // Already on: no change fires, yet counters may have moved meanwhile.
    if (wasOn)
        if (ZUShopController* shop = ZUShopController::Find())
            shop->ReloadTable();
}
