/*
 * Splits comma-separated map text into floats and flags missing and unreadable fields apart.
 */
#include "battle/ZUMapFields.h"

#include <charconv>
#include <cmath>

#include "engine/Text.h"

namespace ZUMapFields {

namespace {
using engine::text::trim_blanks;

bool ParseFloat(std::string_view s, float& out)
{
    s = trim_blanks(s);
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty())
        return false;
    // The whole trimmed field must be consumed, so "12abc" fails. from_chars takes no leading plus
    // sign, hence its removal above, and accepts "inf" and "nan", which isfinite turns away.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out, std::chars_format::general);
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}
} // namespace

Result Read(std::string_view text, size_t count)
{
    Result r;
    r.values.assign(count, 0.0f);
    size_t pos = 0;
    for (size_t i = 0; i < count; ++i) {
        if (pos > text.size()) {
            r.missing = true;
            break;
        }
        size_t comma = text.find(',', pos);
        std::string_view field = text.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos);
        float v = 0.0f;
        if (ParseFloat(field, v))
            r.values[i] = v;
        else
            r.notNumeric = true;
        // After the last field pos lies one past the end, so "5" with count 2 is missing a field,
        // while "5," has an empty second one and sets notNumeric.
        pos = comma == std::string_view::npos ? text.size() + 1 : comma + 1;
    }
    return r;
}

Vector2 ReadPoint(std::string_view text)
{
    Result r = Read(text, 2);
    return {r.values[0], r.values[1]};
}

} // namespace ZUMapFields
