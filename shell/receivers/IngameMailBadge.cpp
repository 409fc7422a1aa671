/*
 * Colours an image by the count it receives; start fixes the key, registers and requests the
 * count, while Register repeats only the request.
 */
#include "shell/receivers/IngameMailBadge.h"

#include "engine/GameObject.h"
#include "shell/ZUValueChangeDetector.h"

void IngameMailBadge::start()
{
    _category = VALUE_CHANGE_CATEGORY::MAIL;
    _subKey = 0;
    if (!_imgBadge)
        _imgBadge = game_object().get_in_children<engine::Image>(true);
    if (ZUValueChangeDetector* vcd = ZUValueChangeDetector::Instance()) {
        // Registered before the request, so the badge is already listening when the count is sent.
        vcd->Regist(GetKey(), this);
        vcd->RequestRefresh(VALUE_CHANGE_CATEGORY::MAIL);
    }
}

void IngameMailBadge::Register()
{
    if (ZUValueChangeDetector* vcd = ZUValueChangeDetector::Instance())
        vcd->RequestRefresh(VALUE_CHANGE_CATEGORY::MAIL);
}

void IngameMailBadge::Notify(int value)
{
    if (engine::Image* img = _imgBadge.get())
        img->set_color(value > 0 ? engine::Color::white() : engine::Color::clear());
}
