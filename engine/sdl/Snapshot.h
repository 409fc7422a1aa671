#pragma once
// A drawn frame read back from the renderer: RGBA bytes, rows top to bottom
// (as on screen), four bytes per pixel.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::sdl {

struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
    bool operator==(const Rgba&) const = default;
};

struct Snapshot {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
    // Screen pixels from the top-left; outside reads as transparent black.
    Rgba at(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return {};
        std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
    // Engine coordinates: origin bottom-left, y up.
    Rgba at_engine(int x, int y) const { return at(x, height - 1 - y); }
};

} // namespace engine::sdl
