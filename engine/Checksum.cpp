/*
 * Appends a trailer to a blob and later judges from it whether the blob is intact. seal() and
 * unseal() must agree on the layout: blob, mark, CRC. unseal() looks for the mark at its proper
 * place first and searches for remains of a trailer only when it is not there.
 */
#include "engine/Checksum.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include <zlib.h>

namespace engine::checksum {
namespace {

constexpr uint8_t MARK[4] = {'C', 'K', '3', '2'};

bool MarkAt(std::span<const uint8_t> bytes, size_t at)
{
    return at + sizeof MARK <= bytes.size() && std::memcmp(bytes.data() + at, MARK, sizeof MARK) == 0;
}

// The end of an unmarked blob shows the remains of a trailer.
bool LooksLikeDamagedTrailer(std::span<const uint8_t> bytes)
{
    const size_t size = bytes.size();
    if (size >= TRAILER_BYTES) {
        int same = 0;
        for (size_t i = 0; i < sizeof MARK; ++i)
            same += bytes[size - TRAILER_BYTES + i] == MARK[i] ? 1 : 0;
        if (same >= 2)
            return true;
    }
    // Cutting two bytes off a sealed blob moves the mark from 8 to 6 bytes before the end, where
    // this scan finds it. Inputs shorter than SCAN_BYTES are scanned from their start.
    for (size_t at = size > SCAN_BYTES ? size - SCAN_BYTES : 0; at + sizeof MARK <= size; ++at)
        if (MarkAt(bytes, at))
            return true;
    return false;
}

} // namespace

uint32_t crc32(std::span<const uint8_t> bytes)
{
    uLong crc = ::crc32(0L, Z_NULL, 0);
    const uint8_t* p = bytes.data();
    size_t left = bytes.size();
    // zlib takes a 32-bit length.
    while (left > 0) {
        // Longer input is fed in pieces, each continuing from the CRC so far.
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
    // Lowest byte first: 0x11223344 is stored as 44 33 22 11, the order unseal() reads.
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(crc >> (8 * i)));
    return out;
}

Unsealed unseal(std::span<const uint8_t> bytes)
{
    if (bytes.size() < TRAILER_BYTES || !MarkAt(bytes, bytes.size() - TRAILER_BYTES)) {
        if (LooksLikeDamagedTrailer(bytes))
            return {Seal::DAMAGED, bytes.size()};
        return {Seal::NONE, bytes.size()};
    }
    const size_t size = bytes.size() - TRAILER_BYTES;
    const uint8_t* stored = bytes.data() + size + sizeof MARK;
    uint32_t crc = 0;
    for (int i = 0; i < 4; ++i)
        crc |= uint32_t{stored[i]} << (8 * i);
    // The size leaves out the trailer even when the CRC is wrong.
    return {crc == crc32(bytes.first(size)) ? Seal::SOUND : Seal::DAMAGED, size};
}

} // namespace engine::checksum
