/*
 * Splits a second count by division and remainder and builds either a clock text or a localised
 * phrase. The clock functions pad their parts through Two. The phrase functions compare the count
 * with ascending limits, so the first match fixes the unit, and fetch the text through Lookup or
 * WithNumber. Nothing is kept between calls.
 */
#include "data/ZUFormatter.h"

#include <cstdlib>

namespace ZUFormatter {

namespace {

// At least two digits, the sign in front: 5 -> "05", -5 -> "-05".
std::string Two(int32_t v) {
    const int32_t mag = std::abs(v);  // callers pass remainders, never INT32_MIN
    std::string s = mag < 10 ? "0" + std::to_string(mag) : std::to_string(mag);
    return v < 0 ? "-" + s : s;
}

std::string Lookup(const TextLookup& texts, std::string_view key) {
    // Calling an empty std::function would throw, so it is tested before use.
    return texts ? texts(key) : std::string(key);
}

// The text of key with every "{0}" replaced by n.
std::string WithNumber(const TextLookup& texts, std::string_view key, int32_t n) {
    std::string text = Lookup(texts, key);
    const std::string number = std::to_string(n);
    static constexpr std::string_view slot = "{0}";
    // The search resumes behind the inserted digits, so the number itself is not scanned again.
    for (size_t at = text.find(slot); at != std::string::npos; at = text.find(slot, at + number.size()))
        text.replace(at, slot.size(), number);
    return text;
}

} // namespace

std::string GetFormatedTimeHMS(int32_t secs) {
    std::string out;
    // 3725 gives "1:" here; its remainder 125 then gives "02:" and "05", so the result is
    // "1:02:05".
    if (secs >= 3600 || secs <= -3600)
        out += std::to_string(secs / 3600) + ":";
    const int32_t inHour = secs % 3600;
    out += Two(inHour / 60) + ":";
    out += Two(inHour % 60);
    return out;
}

std::string GetFormatedDayTime(int32_t secs) {
    std::string out;
    // 90061 gives "1d " and leaves 3661, which reads "01:01:01".
    if (secs >= 86400)
        out += std::to_string(secs / 86400) + "d ";
    const int32_t inDay = secs % 86400;
    if (inDay / 3600 != 0)
        out += Two(inDay / 3600) + ":";
    const int32_t inHour = inDay % 3600;
    if (inHour / 60 != 0)
        out += Two(inHour / 60) + ":";
    out += Two(inHour % 60);
    return out;
}

std::string GetFormatedTimeDiff(int32_t diff, const TextLookup& texts) {
    // Zero and negative counts end here too.
    if (diff < 60)
        return Lookup(texts, "in1min");
    if (diff < 3600)
        return WithNumber(texts, "inMin", diff / 60);
    if (diff < 86400)
        return WithNumber(texts, "inHour", diff / 3600);
    // 604799 is one second short of seven days, so the number shown runs from 1 to 6.
    if (diff <= 604799)
        return WithNumber(texts, "inDay", diff / 86400);
    return Lookup(texts, "longTimeAgo");
}

std::string GetFormatedDateDiff(int32_t diff, const TextLookup& texts) {
    if (diff < 60)
        return Lookup(texts, "afterSoon");
    if (diff < 3600)
        return WithNumber(texts, "afterMin", diff / 60);
    if (diff < 86400)
        return WithNumber(texts, "afterHour", diff / 3600);
    // The quotient runs from 1 to 40 here.
    if (diff <= 3463199)
        return WithNumber(texts, "afterDay", diff / 86400);
    return Lookup(texts, "longTimeAfter");
}

} // namespace ZUFormatter
