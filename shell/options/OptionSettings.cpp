/*
 * Fetches the App's settings and judges addresses by their form alone, without looking anything
 * up.
 */
#include "shell/options/OptionSettings.h"

#include <algorithm>
#include <cctype>

#include "engine/App.h"

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

} // namespace

OptionSettings& OptionSettings::Current() { return engine::app().service<OptionSettings>(); }

bool OptionSettings::IsOpenableUrl(std::string_view url)
{
    // Without the unsigned cast, bytes from 0x80 up could be negative and count as control
    // characters.
    const bool control = std::any_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f || c == ' ';
    });
    if (control)
        return false;
    // A bare scheme is refused, since something must follow it.
    for (std::string_view scheme : {"https://", "http://"})
        if (StartsWithNoCase(url, scheme))
            return url.size() > scheme.size();
    return StartsWithNoCase(url, "mailto:") && url.size() > 7;
}

bool OptionSettings::IsPlainMailAddress(std::string_view address)
{
    const size_t at = address.find('@');
    // Refuses "@host", "name@" and "a@b@c": exactly one @, with text on both sides.
    if (at == 0 || at == std::string_view::npos || at + 1 >= address.size() || address.find('@', at + 1) != std::string_view::npos)
        return false;
    return std::all_of(address.begin(), address.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return std::isalnum(u) || c == '@' || c == '.' || c == '-' || c == '_' || c == '+';
    });
}
