/*
 * Builds a PNG file in memory and writes it out. encode puts a filter byte before each row, wraps
 * the rows in a zlib stream of stored blocks, and emits the signature and the IHDR, IDAT and IEND
 * chunks. Two checksums are involved: Adler-32 over the raw rows closes the zlib stream, and
 * CRC-32 closes each chunk.
 */
#include "engine/sdl/PngWriter.h"

#include <algorithm>
#include <array>

#include "engine/FileUtil.h"

namespace engine::sdl {
namespace {

// A stored block's length field has 16 bits.
constexpr size_t kStoredBlockMax = 65535;

// Entry n is the CRC state after shifting the byte n through eight steps, so crc32 can take a
// whole byte at a time.
std::array<uint32_t, 256> make_crc_table()
{
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[n] = c;
    }
    return t;
}

void put_be32(std::string& out, uint32_t v)
{
    out.push_back(static_cast<char>(v >> 24));
    out.push_back(static_cast<char>(v >> 16));
    out.push_back(static_cast<char>(v >> 8));
    out.push_back(static_cast<char>(v));
}

// The length counts the data alone, but the CRC covers the type and the data, hence the joined
// body. An empty chunk such as IEND still gets a CRC.
void put_chunk(std::string& out, const char type[4], std::string_view data)
{
    put_be32(out, static_cast<uint32_t>(data.size()));
    std::string body(type, 4);
    body.append(data);
    out.append(body);
    put_be32(out, PngWriter::crc32(body));
}

} // namespace

// To go on over more bytes, pass the previous result as crc: the inversion at the start undoes the
// one at the end.
uint32_t PngWriter::crc32(std::string_view bytes, uint32_t crc)
{
    static const std::array<uint32_t, 256> table = make_crc_table();
    uint32_t c = crc ^ 0xFFFFFFFFu;
    for (unsigned char b : bytes)
        c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// The low half is the sum of the bytes, the high half the sum of those sums. For the single byte
// 97 from the default start both are 98, so the result is 0x00620062.
uint32_t PngWriter::adler32(std::string_view bytes, uint32_t adler)
{
    constexpr uint32_t kMod = 65521;
    uint32_t a = adler & 0xFFFF, b = adler >> 16;
    // 5552 bytes is the longest run before the sums can overflow 32 bits.
    size_t i = 0;
    while (i < bytes.size()) {
        size_t end = std::min(bytes.size(), i + 5552);
        for (; i < end; ++i) {
            a += static_cast<unsigned char>(bytes[i]);
            b += a;
        }
        a %= kMod;
        b %= kMod;
    }
    return (b << 16) | a;
}

std::string PngWriter::encode(const Snapshot& image)
{
    if (image.width <= 0 || image.height <= 0 || image.width > kMaxSide || image.height > kMaxSide)
        return {};
    const size_t row = static_cast<size_t>(image.width) * 4;
    // A longer buffer is accepted and its tail ignored; a shorter one would be read past its end.
    if (image.rgba.size() < row * image.height)
        return {};

    // Scanlines, each behind filter byte 0 (none).
    std::string raw;
    raw.reserve((row + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        raw.push_back('\0');
        raw.append(reinterpret_cast<const char*>(image.rgba.data()) + row * y, row);
    }

    // zlib: deflate, 32K window, no dictionary; header check bits make 0x7801 % 31 == 0.
    std::string z;
    // Room for five header bytes per block, plus the zlib header, the checksum and a partly filled
    // block.
    z.reserve(raw.size() + raw.size() / kStoredBlockMax * 5 + 16);
    z.push_back(0x78);
    z.push_back(0x01);
    size_t pos = 0;
    do {
        // A 200 x 100 image has 801 * 100 = 80100 raw bytes: a block of 65535, then one of 14565
        // marked as last.
        size_t len = std::min(kStoredBlockMax, raw.size() - pos);
        bool last = pos + len == raw.size();
        // Bit 0 marks the last block and the zero type bits mean stored. The length and then its
        // complement follow, low byte first, unlike the big-endian numbers elsewhere in the file.
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<char>(len & 0xFF));
        z.push_back(static_cast<char>(len >> 8));
        z.push_back(static_cast<char>(~len & 0xFF));
        z.push_back(static_cast<char>((~len >> 8) & 0xFF));
        z.append(raw, pos, len);
        pos += len;
    } while (pos < raw.size());
    put_be32(z, adler32(raw));

    std::string ihdr;
    put_be32(ihdr, static_cast<uint32_t>(image.width));
    put_be32(ihdr, static_cast<uint32_t>(image.height));
    ihdr.push_back(8);  // bit depth
    ihdr.push_back(6);  // RGBA
    ihdr.push_back(0);  // deflate
    ihdr.push_back(0);  // adaptive filtering
    ihdr.push_back(0);  // no interlace

    std::string out("\x89PNG\r\n\x1a\n", 8);
    put_chunk(out, "IHDR", ihdr);
    put_chunk(out, "IDAT", z);
    put_chunk(out, "IEND", {});
    return out;
}

bool PngWriter::write(const std::filesystem::path& file, const Snapshot& image)
{
    std::string bytes = encode(image);
    // encode returns nothing for an image it refuses, and then the file is not touched.
    if (bytes.empty())
        return false;
    return write_file_atomic(file, bytes);
}

} // namespace engine::sdl
