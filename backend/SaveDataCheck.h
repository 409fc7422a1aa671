#pragma once
// What the server checks of an uploaded save before it keeps it: strict
// Base64 of a FlatBuffers buffer with the save's file identifier, its CRC-32
// trailer when it carries one (engine/Checksum.h; saves of older clients carry
// none), the format version the client declares, and a size cap. The server does not read the
// save's contents; the client verifies them again when it loads.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace backend {

class SaveDataCheck {
public:
    static constexpr int64_t SAVE_VERSION = 100;
    // Decoded bytes. The Base64 text of a save this size still fits in one
    // request (Backend::MAX_REQUEST_BYTES).
    static constexpr size_t MAX_SAVE_BYTES = 512 * 1024;
    static constexpr char FILE_IDENTIFIER[] = "SAVE";

    // True only for a save the server may store and hand out again.
    // The Base64 is read by the engine's strict decoder: standard alphabet,
    // "=" padding, no line breaks or spaces, zero trailing bits.
    static bool IsSound(std::string_view base64, std::optional<int64_t> ver);
};

} // namespace backend
