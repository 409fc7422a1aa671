#include "backend/SaveDataCheck.h"

#include <cstring>

#include "engine/Base64.h"
#include "engine/Checksum.h"

namespace backend {

namespace {
uint32_t ReadLittle32(const uint8_t* p)
{
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
} // namespace

bool SaveDataCheck::IsSound(std::string_view base64, std::optional<int64_t> ver)
{
    if (!ver || *ver != SAVE_VERSION)
        return false;
    // Cheap test first, so an oversized upload is never decoded.
    if (base64.size() > (MAX_SAVE_BYTES + 2) / 3 * 4)
        return false;
    const auto bytes = engine::base64::decode(base64);
    if (!bytes || bytes->size() > MAX_SAVE_BYTES)
        return false;
    // A save with a checksum trailer must match it; older clients send none.
    const engine::checksum::Unsealed sealed = engine::checksum::unseal(*bytes);
    if (sealed.seal == engine::checksum::Seal::DAMAGED)
        return false;
    // A FlatBuffers file: the root table's offset, then the identifier.
    if (sealed.size < 8 || std::memcmp(bytes->data() + 4, FILE_IDENTIFIER, 4) != 0)
        return false;
    const uint32_t root = ReadLittle32(bytes->data());
    return root >= 8 && root < sealed.size;
}

} // namespace backend
