#pragma once
// A CRC-32 trailer for byte blobs that travel or rest where they can be
// damaged (saves in the preference file, saves uploaded for transfer).
//
// Sealed form: the blob, then 8 bytes: the mark "CK32" and the CRC-32 (zlib's,
// little-endian) of the blob. Readers that ignore trailing bytes still read
// the blob. A blob with the mark and a wrong CRC is damaged. A blob without
// the mark is "unsealed" (written before sealing existed) and is handed back
// whole — unless its end shows a trailer that was damaged: the mark anywhere
// else in the last SCAN_BYTES bytes (bytes appended, or a cut into the CRC),
// or the mark's place holding at least two of its four bytes (a mark with a
// flipped bit). Whether an unsealed blob may be trusted at all is the
// caller's to decide.
#include <cstdint>
#include <span>
#include <vector>

namespace engine::checksum {

constexpr size_t TRAILER_BYTES = 8;
// How far from the end a misplaced mark is looked for.
constexpr size_t SCAN_BYTES = 64;

uint32_t crc32(std::span<const uint8_t> bytes);

// The blob with its trailer appended.
std::vector<uint8_t> seal(std::span<const uint8_t> blob);

enum class Seal { NONE, SOUND, DAMAGED };

struct Unsealed {
    Seal seal = Seal::NONE;
    // Bytes of the blob (without the trailer); for NONE the whole input.
    size_t size = 0;
};

// Reads the trailer of `bytes` without changing them.
Unsealed unseal(std::span<const uint8_t> bytes);

} // namespace engine::checksum
