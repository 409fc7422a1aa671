#pragma once
// A command-line number: the whole text, within [low, high], or nothing.
#include <charconv>
#include <string_view>

template <class T>
bool read_number(std::string_view text, T low, T high, T& out)
{
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return false;
    out = value;
    return true;
}
