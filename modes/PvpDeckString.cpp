/*
 * Converts decks between number pairs and their text form. Write joins the pairs; Read strips the
 * brackets, cuts the rest at the commas and passes both halves of each piece to ParseInt. Read
 * checks only the form, so negative or huge numbers within the int range come through to the
 * caller.
 */
#include "modes/PvpDeckString.h"

#include <charconv>
#include <optional>

#include <spdlog/spdlog.h>

#include "engine/Text.h"

namespace {

// A decimal int with an optional sign, as the number reader of the upload's
// side accepts it; nothing on anything else or past the 32-bit range.
std::optional<int> ParseInt(std::string_view s)
{
    s = engine::text::trim_blanks(s);
    // from_chars takes a minus sign but no plus, so the plus is removed first.
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty())
        return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be used up: "12x" reads as 12 but stops early and is refused.
    if (ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return value;
}

} // namespace

std::string PvpDeckString::Write(const std::vector<std::pair<int, int>>& entries)
{
    std::string out = "[";
    int written = 0;
    for (const auto& [index, level] : entries) {
        if (written++ > 0)
            out += ",";
        out += std::to_string(index) + ":" + std::to_string(level);
    }
    return out + "]";
}

std::vector<PvpEnemyData> PvpDeckString::Read(std::string_view text)
{
    std::vector<PvpEnemyData> entries;
    std::string_view rest = text;
    while (!rest.empty() && rest.front() == '[')
        rest.remove_prefix(1);
    while (!rest.empty() && rest.back() == ']')
        rest.remove_suffix(1);
    while (true) {
        const size_t comma = rest.find(',');
        const std::string_view piece = rest.substr(0, comma);
        const size_t colon = piece.find(':');
        // An empty deck leaves one empty piece here, which has no colon and so adds nothing.
        if (colon != std::string_view::npos && piece.find(':', colon + 1) == std::string_view::npos) {
            const std::optional<int> index = ParseInt(piece.substr(0, colon));
            const std::optional<int> level = ParseInt(piece.substr(colon + 1));
            if (!index || !level) {
                spdlog::error(" Exception: not a number in \"{}\" Log to server :{}", std::string(piece),
                              std::string(text));
                break;
            }
            entries.push_back({*index, *level});
        }
        if (comma == std::string_view::npos)
            break;
        // Steps past the comma; a trailing comma leaves an empty last piece, which is skipped.
        rest.remove_prefix(comma + 1);
    }
    return entries;
}
