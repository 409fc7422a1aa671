#include <gtest/gtest.h>

#include "PngTestReader.h"
#include "engine/sdl/PngWriter.h"
#include "engine/testing/TempDir.h"

using engine::sdl::PngWriter;
using engine::sdl::Snapshot;

namespace {

Snapshot pattern(int w, int h)
{
    Snapshot s;
    s.width = w;
    s.height = h;
    s.rgba.resize(size_t(w) * h * 4);
    for (size_t i = 0; i < s.rgba.size(); ++i)
        s.rgba[i] = uint8_t((i * 7 + i / 13) & 0xFF);
    return s;
}

} // namespace

TEST(PngWriter, ChecksumsMatchTheirPublishedValues)
{
    // CRC-32 of the IEND chunk type is in every PNG ever written; Adler-32 of
    // "Wikipedia" is the textbook example.
    EXPECT_EQ(PngWriter::crc32("IEND"), 0xAE426082u);
    EXPECT_EQ(PngWriter::crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(PngWriter::adler32("Wikipedia"), 0x11E60398u);
    EXPECT_EQ(PngWriter::adler32(""), 1u);
    // Long runs of 0xFF are where an Adler sum without the modulo overflows.
    std::string ff(100000, '\xFF');
    uint32_t a = 1, b = 0;
    for (unsigned char c : ff) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    EXPECT_EQ(PngWriter::adler32(ff), (b << 16) | a);
}

TEST(PngWriter, RoundTripsSmallAndMultiBlockImages)
{
    // 1x1; one row; and an image whose data needs several 64 KiB stored blocks.
    for (auto [w, h] : {std::pair{1, 1}, std::pair{7, 1}, std::pair{300, 200}}) {
        Snapshot in = pattern(w, h);
        Snapshot out = sdltest::decode_png(PngWriter::encode(in));
        ASSERT_EQ(out.width, w);
        ASSERT_EQ(out.height, h);
        EXPECT_EQ(out.rgba, in.rgba) << w << "x" << h;
    }
}

TEST(PngWriter, RefusesImagesItCannotEncode)
{
    Snapshot empty;
    EXPECT_TRUE(PngWriter::encode(empty).empty());
    Snapshot short_data = pattern(4, 4);
    short_data.rgba.resize(10);
    EXPECT_TRUE(PngWriter::encode(short_data).empty());
    Snapshot huge;
    huge.width = PngWriter::kMaxSide + 1;
    huge.height = 1;
    EXPECT_TRUE(PngWriter::encode(huge).empty());
}

TEST(PngWriter, WritesTheFileAndReportsFailure)
{
    engine::testing::TempDir dir;
    auto file = dir.path() / "shot.png";
    Snapshot in = pattern(16, 9);
    ASSERT_TRUE(PngWriter::write(file, in));
    EXPECT_EQ(sdltest::read_png(file.string()).rgba, in.rgba);
    EXPECT_FALSE(PngWriter::write(dir.path() / "missing" / "folder" / "shot.png", in));
}
