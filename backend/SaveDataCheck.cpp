#include "backend/SaveDataCheck.h"

#include <cstring>

namespace backend {

namespace {
int Sextet(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

uint32_t ReadLittle32(const uint8_t* p)
{
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
} // namespace

std::optional<std::vector<uint8_t>> SaveDataCheck::DecodeBase64(std::string_view text)
{
    if (text.size() % 4 != 0)
        return std::nullopt;
    size_t padding = 0;
    if (!text.empty() && text.back() == '=')
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    uint32_t bits = 0;
    int count = 0;
    for (size_t i = 0; i < text.size() - padding; ++i) {
        const int v = Sextet(text[i]);
        if (v < 0)
            return std::nullopt;
        bits = (bits << 6) | static_cast<uint32_t>(v);
        if (++count == 4) {
            out.push_back(static_cast<uint8_t>(bits >> 16));
            out.push_back(static_cast<uint8_t>(bits >> 8));
            out.push_back(static_cast<uint8_t>(bits));
            bits = 0;
            count = 0;
        }
    }
    // The last group: 2 sextets carry 1 byte (4 spare bits), 3 carry 2 bytes
    // (2 spare bits); spare bits must be zero so every save has one spelling.
    if (padding == 2) {
        if (bits & 0xf)
            return std::nullopt;
        out.push_back(static_cast<uint8_t>(bits >> 4));
    } else if (padding == 1) {
        if (bits & 0x3)
            return std::nullopt;
        out.push_back(static_cast<uint8_t>(bits >> 10));
        out.push_back(static_cast<uint8_t>(bits >> 2));
    }
    return out;
}

bool SaveDataCheck::IsSound(std::string_view base64, std::optional<int64_t> ver)
{
    if (!ver || *ver != SAVE_VERSION)
        return false;
    // Cheap test first, so an oversized upload is never decoded.
    if (base64.size() > (MAX_SAVE_BYTES + 2) / 3 * 4)
        return false;
    const auto bytes = DecodeBase64(base64);
    if (!bytes || bytes->size() > MAX_SAVE_BYTES)
        return false;
    // A FlatBuffers file: the root table's offset, then the identifier.
    if (bytes->size() < 8 || std::memcmp(bytes->data() + 4, FILE_IDENTIFIER, 4) != 0)
        return false;
    const uint32_t root = ReadLittle32(bytes->data());
    return root >= 8 && root < bytes->size();
}

} // namespace backend
