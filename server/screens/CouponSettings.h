#pragma once
// Deployment values of the coupon popup. Never written to the log.
#include <string>

struct CouponSettings {
    // Typed as a coupon, it shows or hides the log console instead. Empty
    // (the default) turns this off; a value that is not 10 capital letters
    // and digits is ignored.
    std::string consoleCode;

    // The running App's settings.
    static CouponSettings& Current();
    // True when `typed` is the configured console code.
    bool IsConsoleCode(const std::string& typed) const;
};
