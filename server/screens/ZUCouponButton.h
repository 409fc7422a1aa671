#pragma once
// One key of the coupon keypad: types `_ch` into the coupon text (or deletes
// the last character, or clears it) and broadcasts COUPON (10000), which
// refreshes the coupon popup's text.
#include "engine/Component.h"

class ZUCouponButton : public engine::Component {
public:
    char _ch = '0';
    bool _isBackKey = false;
    bool _isResetKey = false;

    void Click();

protected:
    // Binds the button on this object, its earlier run-time listeners removed.
    void start() override;
};
