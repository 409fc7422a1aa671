/*
 * Converts bytes to Base64 text and back, three bytes to four characters at a time. encode()
 * indexes kAlphabet directly, while decode() uses a reverse table built from it at compile time.
 * Empty input gives empty output both ways.
 */
#include "engine/Base64.h"

#include <array>

namespace engine::base64 {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Has an entry for every byte value, so no input character can index outside it. Characters not in
// the alphabet, "=" among them, stay -1.
constexpr std::array<int8_t, 256> make_table()
{
    std::array<int8_t, 256> t{};
    for (auto& v : t)
        v = -1;
    for (int i = 0; i < 64; ++i)
        t[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return t;
}
constexpr auto kTable = make_table();

} // namespace

std::string encode(std::span<const uint8_t> bytes)
{
    std::string out;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        uint32_t n = (uint32_t(bytes[i]) << 16) | (uint32_t(bytes[i + 1]) << 8) | bytes[i + 2];
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    size_t rest = bytes.size() - i;
    if (rest == 1) {
        // The missing bytes count as zero bits: the single byte 0x4D gives "TQ==".
        uint32_t n = uint32_t(bytes[i]) << 16;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        uint32_t n = (uint32_t(bytes[i]) << 16) | (uint32_t(bytes[i + 1]) << 8);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

std::string encode(std::string_view bytes)
{
    return encode(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<uint8_t>> decode(std::string_view text)
{
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int pad = 0;
        // Padding is counted in the last group only; any other "=" reaches the table lookup and is
        // refused.
        if (last) {
            if (text[i + 3] == '=')
                pad = text[i + 2] == '=' ? 2 : 1;
        }
        int v[4];
        for (int k = 0; k < 4; ++k) {
            char c = text[i + k];
            if (k >= 4 - pad) {
                v[k] = 0;
                continue;
            }
            // char may be signed, so without the cast a byte above 127 could give a negative
            // index.
            int8_t d = kTable[static_cast<uint8_t>(c)];
            if (d < 0)
                return std::nullopt; // outside the alphabet, or "=" before the end
            v[k] = d;
        }
        // Padding adds zero bits: "TQ==" gives 0x4D0000 and passes, "TR==" gives 0x4D1000 and is
        // refused below.
        uint32_t n = (uint32_t(v[0]) << 18) | (uint32_t(v[1]) << 12) | (uint32_t(v[2]) << 6) | uint32_t(v[3]);
        // Canonical form: the bits under the padding are zero.
        if ((pad == 1 && (n & 0xFF) != 0) || (pad == 2 && (n & 0xFFFF) != 0))
            return std::nullopt;
        out.push_back(static_cast<uint8_t>(n >> 16));
        if (pad < 2)
            out.push_back(static_cast<uint8_t>(n >> 8));
        if (pad < 1)
            out.push_back(static_cast<uint8_t>(n));
    }
    return out;
}

} // namespace engine::base64
