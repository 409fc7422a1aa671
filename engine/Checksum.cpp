#include "engine/Checksum.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include <zlib.h>

namespace engine::checksum {
namespace {

constexpr uint8_t MARK[4] = {'C', 'K', '3', '2'};

} // namespace

uint32_t crc32(std::span<const uint8_t> bytes)
{
    uLong crc = ::crc32(0L, Z_NULL, 0);
    const uint8_t* p = bytes.data();
    size_t left = bytes.size();
    // zlib takes a 32-bit length.
    while (left > 0) {
        const uInt n = static_cast<uInt>(std::min<size_t>(left, std::numeric_limits<uInt>::max()));
        crc = ::crc32(crc, p, n);
        p += n;
        left -= n;
    }
    return static_cast<uint32_t>(crc);
}

std::vector<uint8_t> seal(std::span<const uint8_t> blob)
{
    std::vector<uint8_t> out(blob.begin(), blob.end());
    const uint32_t crc = crc32(blob);
    out.insert(out.end(), std::begin(MARK), std::end(MARK));
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(crc >> (8 * i)));
    return out;
}

Unsealed unseal(std::span<const uint8_t> bytes)
{
    if (bytes.size() < TRAILER_BYTES
        || std::memcmp(bytes.data() + bytes.size() - TRAILER_BYTES, MARK, sizeof MARK) != 0)
        return {Seal::NONE, bytes.size()};
    const size_t size = bytes.size() - TRAILER_BYTES;
    const uint8_t* stored = bytes.data() + size + sizeof MARK;
    uint32_t crc = 0;
    for (int i = 0; i < 4; ++i)
        crc |= uint32_t{stored[i]} << (8 * i);
    return {crc == crc32(bytes.first(size)) ? Seal::SOUND : Seal::DAMAGED, size};
}

} // namespace engine::checksum
