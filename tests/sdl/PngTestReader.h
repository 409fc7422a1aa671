/*
 * Turns PNG bytes into a snapshot for tests to compare. The chunks are walked first and their
 * image data joined, then the stored blocks are unpacked, and last the rows are copied without
 * their filter bytes. A failed check on the way returns an empty snapshot, so callers should look
 * at the size before the pixels.
 */
#pragma once
// Reads back the PNGs our writer makes (8-bit RGBA, filter 0, stored deflate
// blocks), checking every CRC, the zlib header and the Adler-32 on the way.
// Anything else reads as an empty snapshot, so a broken file fails the test.
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/sdl/PngWriter.h"
#include "engine/sdl/Snapshot.h"

namespace sdltest {

// Reads four bytes, highest first: 00 00 01 00 gives 256. The uint8_t casts keep bytes from 0x80
// up from being sign-extended. The caller makes sure that four bytes are there.
inline uint32_t be32(const std::string& s, size_t at)
{
    return (uint32_t(uint8_t(s[at])) << 24) | (uint32_t(uint8_t(s[at + 1])) << 16) |
           (uint32_t(uint8_t(s[at + 2])) << 8) | uint32_t(uint8_t(s[at + 3]));
}

inline engine::sdl::Snapshot decode_png(const std::string& png)
{
    using engine::sdl::PngWriter;
    engine::sdl::Snapshot out;
    if (png.size() < 8 || png.compare(0, 8, std::string("\x89PNG\r\n\x1a\n", 8)) != 0)
        return {};
    size_t pos = 8;
    std::string idat;
    int w = 0, h = 0;
    bool ended = false;
    // A chunk takes 12 bytes besides its data: length, type and CRC, four each.
    while (pos + 12 <= png.size() && !ended) {
        uint32_t len = be32(png, pos);
        if (pos + 12 + len > png.size())
            return {};
        std::string type = png.substr(pos + 4, 4);
        // The CRC covers the type and the data but not the length.
        std::string body = png.substr(pos + 4, 4 + len);
        if (PngWriter::crc32(body) != be32(png, pos + 8 + len))
            return {};
        std::string data = png.substr(pos + 8, len);
        if (type == "IHDR") {
            // The length is tested first, so the bytes indexed after it exist.
            if (len != 13 || data[8] != 8 || data[9] != 6 || data[12] != 0)
                return {};
            w = int(be32(data, 0));
            h = int(be32(data, 4));
        } else if (type == "IDAT") {
            // The zlib stream may be split over several chunks, so it is joined before it is read.
            idat += data;
        } else if (type == "IEND") {
            ended = true;
        }
        pos += 12 + len;
    }
    if (!ended || w <= 0 || h <= 0 || idat.size() < 6)
        return {};
    // For example 0x78 0x01 is 30721, which is 31 * 991, and its low nibble 8 means deflate.
    if ((uint8_t(idat[0]) * 256 + uint8_t(idat[1])) % 31 != 0 || (idat[0] & 0x0F) != 8)
        return {};
    std::string raw;
    size_t p = 2;
    bool last = false;
    while (!last) {
        if (p + 5 > idat.size())
            return {};
        uint8_t head = uint8_t(idat[p]);
        if ((head >> 1) != 0) // stored blocks only
            return {};
        last = head & 1;
        // Block lengths are low byte first, unlike the other numbers here.
        uint16_t len = uint16_t(uint8_t(idat[p + 1]) | (uint8_t(idat[p + 2]) << 8));
        uint16_t nlen = uint16_t(uint8_t(idat[p + 3]) | (uint8_t(idat[p + 4]) << 8));
        // The complement is cast back because ~ works on int: a len of 5 must pair with 0xFFFA.
        if (uint16_t(~len) != nlen || p + 5 + len > idat.size())
            return {};
        raw.append(idat, p + 5, len);
        p += 5 + len;
    }
    if (p + 4 > idat.size() || be32(idat, p) != PngWriter::adler32(raw))
        return {};
    const size_t row = size_t(w) * 4;
    // Each row has one filter byte in front: 2 x 3 pixels need (8 + 1) * 3 = 27 bytes.
    if (raw.size() != (row + 1) * size_t(h))
        return {};
    out.width = w;
    out.height = h;
    out.rgba.resize(row * h);
    for (int y = 0; y < h; ++y) {
        if (raw[y * (row + 1)] != 0)
            return {};
        std::copy_n(raw.begin() + std::ptrdiff_t(y * (row + 1) + 1), row, out.rgba.begin() + std::ptrdiff_t(y * row));
    }
    return out;
}

// A file that cannot be opened gives an empty string, which fails the signature check.
inline engine::sdl::Snapshot read_png(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return decode_png(ss.str());
}

} // namespace sdltest
