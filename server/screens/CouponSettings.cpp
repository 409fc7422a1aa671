/*
 * Compares typed coupon text with the configured console code. The setting is checked for form on
 * each call, so a malformed one matches nothing, even when typed exactly.
 */
#include "server/screens/CouponSettings.h"

#include "engine/App.h"

namespace {
constexpr size_t CONSOLE_CODE_LENGTH = 10;

bool WellFormed(const std::string& code)
{
    if (code.size() != CONSOLE_CODE_LENGTH)
        return false;
    for (char c : code)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}
} // namespace

CouponSettings& CouponSettings::Current() { return engine::app().service<CouponSettings>(); }

bool CouponSettings::IsConsoleCode(const std::string& typed) const
{
    return WellFormed(consoleCode) && typed == consoleCode;
}
