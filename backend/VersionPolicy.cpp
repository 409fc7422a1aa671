/*
 * Parses two-part version strings and measures a client's version against two independent,
 * optional bounds. Parse hands each side of the dot to ParseNumber, and Evaluate relies on
 * operator< to set its flags.
 */
#include "backend/VersionPolicy.h"

#include <charconv>

namespace backend {

namespace {
std::optional<long> ParseNumber(const std::string& text, size_t from, size_t to)
{
    if (from >= to)
        return std::nullopt;
    long value = 0;
    const auto [end, ec] = std::from_chars(text.data() + from, text.data() + to, value);
    // from_chars stops at the first unusable character without an error, so the end check is what
    // refuses "12a".
    if (ec != std::errc() || end != text.data() + to || value < 0)
        return std::nullopt;
    return value;
}
} // namespace

std::optional<AppVersion> AppVersion::Parse(const std::string& text)
{
    const size_t dot = text.find('.');
    if (dot == std::string::npos)
        return std::nullopt;
    const auto major = ParseNumber(text, 0, dot);
    // Everything after the first dot must be one number, so "1.2.3" fails on "2.3".
    const auto minor = ParseNumber(text, dot + 1, text.size());
    if (!major || !minor)
        return std::nullopt;
    return AppVersion{*major, *minor};
}

bool AppVersion::operator<(const AppVersion& other) const
{
    // Parts compare as numbers, so 2.9 is below 2.10.
    return major != other.major ? major < other.major : minor < other.minor;
}

UpdateFlags VersionPolicy::Evaluate(const AppVersion& client) const
{
    UpdateFlags flags;
    flags.must = m_mustBelow && client < *m_mustBelow;
    flags.need = m_needBelow && client < *m_needBelow;
    return flags;
}

} // namespace backend
