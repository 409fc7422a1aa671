#pragma once
// Reads what a renderer has drawn back as RGBA bytes (screenshots, tests).
#include "engine/sdl/Snapshot.h"

struct SDL_Renderer;

namespace engine::sdl {

class FrameReader {
public:
    // Empty when the renderer cannot be read.
    static Snapshot read(SDL_Renderer* renderer, int width, int height);
    // The part at (x, y) from the output's top-left, output pixels.
    static Snapshot read(SDL_Renderer* renderer, int x, int y, int width, int height);
};

} // namespace engine::sdl
