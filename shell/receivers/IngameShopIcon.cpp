/*
 * Lights an icon from its broadcast value; there is no start here, so nothing is bound until
 * Register is called, directly or by name through the method table.
 */
#include "shell/receivers/IngameShopIcon.h"

#include "engine/GameObject.h"
#include "shell/ZUValueChangeDetector.h"

void IngameShopIcon::Register()
{
    _category = VALUE_CHANGE_CATEGORY::SHOP;
    _imgBadge = game_object().get<engine::Image>();
    if (ZUValueChangeDetector* vcd = ZUValueChangeDetector::Instance()) {
        // Registered before the request, so the answer finds the icon listening.
        vcd->Regist(GetKey(), this);
        vcd->RequestRefresh(VALUE_CHANGE_CATEGORY::SHOP);
    }
}

void IngameShopIcon::Notify(int value)
{
    if (engine::Image* img = _imgBadge.get())
        img->set_color(value > 0 ? engine::Color::white() : engine::Color::clear());
}

const engine::MethodTable* IngameShopIcon::method_table() const
{
    static const engine::MethodTable table(ZUValueReciever::method_table(), {{"Register", &IngameShopIcon::Register}});
    return &table;
}
