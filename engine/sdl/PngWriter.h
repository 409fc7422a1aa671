#pragma once
// A tiny PNG encoder for screenshots: 8-bit RGBA, no filtering, the image data
// in stored (uncompressed) deflate blocks inside a zlib stream. Bigger files
// than a real compressor makes, but no image library is needed.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/sdl/Snapshot.h"

namespace engine::sdl {

class PngWriter {
public:
    // Largest side accepted; keeps width * height * 4 far from overflow.
    static constexpr int kMaxSide = 16384;

    // The PNG file bytes; empty for an empty, oversized or short image.
    static std::string encode(const Snapshot& image);
    // Written atomically (temporary file, rename). False on any failure.
    static bool write(const std::filesystem::path& file, const Snapshot& image);

    static uint32_t crc32(std::string_view bytes, uint32_t crc = 0);
    static uint32_t adler32(std::string_view bytes, uint32_t adler = 1);
};

} // namespace engine::sdl
