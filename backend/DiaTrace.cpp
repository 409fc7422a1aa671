/*
 * Adds up the dia a trace declares by consuming it from the front, and rejects the whole trace at
 * the first part that does not fit. For example, "d120:box3:tj50" gives 173.
 */
#include "backend/DiaTrace.h"

#include <charconv>
#include <string_view>

namespace backend {

namespace {
// Reads the decimal number at the front of `rest` and moves past it.
std::optional<int64_t> TakeNumber(std::string_view& rest)
{
    // Nine digits always fit the value; a tenth stays in `rest`, where it matches no tag and fails
    // the trace.
    size_t digits = 0;
    while (digits < rest.size() && digits < 9 && rest[digits] >= '0' && rest[digits] <= '9')
        ++digits;
    if (digits == 0)
        return std::nullopt;
    int64_t value = 0;
    std::from_chars(rest.data(), rest.data() + digits, value);
    rest.remove_prefix(digits);
    return value;
}

// Leaves `rest` untouched on a mismatch, so the caller can try the next tag.
bool TakePrefix(std::string_view& rest, std::string_view prefix)
{
    if (rest.substr(0, prefix.size()) != prefix)
        return false;
    rest.remove_prefix(prefix.size());
    return true;
}
} // namespace

std::optional<int64_t> DiaTrace::Supported(const std::string& trace)
{
    std::string_view rest(trace);
    int64_t total = 0;
    // The carried count is optional, but only at the front: ":box20" alone gives 20.
    if (TakePrefix(rest, "d")) {
        const auto carried = TakeNumber(rest);
        if (!carried || *carried > MAX_CARRIED)
            return std::nullopt;
        total += *carried;
    }
    while (!rest.empty()) {
        if (TakePrefix(rest, ":box")) {
            const auto n = TakeNumber(rest);
            if (!n || !IsBoxAmount(*n))
                return std::nullopt;
            total += *n;
        } else if (TakePrefix(rest, ":tj")) {
            const auto n = TakeNumber(rest);
            if (!n || *n < 1 || *n > MAX_OFFER_WALL_TAG)
                return std::nullopt;
            total += *n;
        } else {
            return std::nullopt;
        }
    }
    return total;
}

} // namespace backend
