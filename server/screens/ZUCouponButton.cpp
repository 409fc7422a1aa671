/*
 * A press edits the shared coupon text according to this key's flags, then signals a value change
 * so that listeners can redraw.
 */
#include "server/screens/ZUCouponButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "server/ZUCouponController.h"
#include "shell/VALUE_CHANGE_CATEGORY.h"
#include "shell/ZUValueChangeDetector.h"

void ZUCouponButton::start()
{
    if (engine::Button* button = game_object().get<engine::Button>()) {
        button->on_click.remove_all();
        button->on_click.add([this] { Click(); }, this);
    }
}

void ZUCouponButton::Click()
{
    if (ZUCouponController* coupons = ZUCouponController::Find()) {
        // `_isBackKey` wins when both flags are set; `_ch` counts only when neither is.
        if (_isBackKey)
            coupons->BackSpace();
        else if (_isResetKey)
            coupons->Reset();
        else
            coupons->AppendChar(_ch);
    }
    if (ZUValueChangeDetector* detector = ZUValueChangeDetector::Instance())
        detector->Detect_Value_Int(ValueChangeKeys::COUPON_TYPED, 0);
}
