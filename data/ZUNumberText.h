#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Text and integer helpers shared by the two big-number types (ZUDouble and
// ZUNumber), which read and write the same display and storage texts.
namespace zu_number_text {

// Truncation toward zero that saturates at the integer's range; NaN gives 0.
int TruncToInt(double x);
int64_t TruncToLong(double x);

// One storage-text group as a 32-bit decimal integer: optional surrounding
// white space, an optional sign, digits. Anything else, or a number outside
// the 32-bit range, is refused.
bool ParseGroup(std::string_view piece, int& out);

// Calls onGroup(piece, j) for the comma-separated pieces of a storage text,
// last piece first (j = 0, 1, ...). Stops and returns false at the first piece
// that is not an integer; callers collect into a scratch value so that a bad
// text changes nothing.
template <class F>
bool ForEachGroupFromLast(std::string_view text, F&& onGroup);

// Throws std::invalid_argument naming the text (shortened when long).
[[noreturn]] void ThrowBadText(std::string_view text);

void AppendInt(std::string& text, int64_t value);
// A whole double in plain decimal, however large.
void AppendWhole(std::string& text, double value);
// A storage group, zero-padded to three digits ("007"; "-007" when negative).
void AppendGroup(std::string& text, int value);

template <class F>
bool ForEachGroupFromLast(std::string_view text, F&& onGroup)
{
    size_t end = text.size();
    for (int64_t j = 0;; ++j) {
        const size_t comma = end == 0 ? std::string_view::npos : text.rfind(',', end - 1);
        const size_t begin = comma == std::string_view::npos ? 0 : comma + 1;
        int piece = 0;
        if (!ParseGroup(text.substr(begin, end - begin), piece)) {
            return false;
        }
        onGroup(piece, j);
        if (comma == std::string_view::npos) {
            return true;
        }
        end = comma;
    }
}

} // namespace zu_number_text
