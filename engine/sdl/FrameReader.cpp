/*
 * Copies a rectangle of the renderer's pixels into a Snapshot of tightly packed rows, four bytes
 * per pixel. Bad arguments or a failed read give an empty one.
 */
#include "engine/sdl/FrameReader.h"

#include <SDL.h>

namespace engine::sdl {

Snapshot FrameReader::read(SDL_Renderer* renderer, int width, int height)
{
    return read(renderer, 0, 0, width, height);
}

Snapshot FrameReader::read(SDL_Renderer* renderer, int x, int y, int width, int height)
{
    Snapshot out;
    if (!renderer || width <= 0 || height <= 0)
        return out;
    // RGBA32 is R, G, B, A in memory order whatever the byte order.
    out.rgba.resize(static_cast<size_t>(width) * height * 4);
    float sx = 1.0f, sy = 1.0f;
    SDL_RenderGetScale(renderer, &sx, &sy);
    SDL_RenderSetScale(renderer, 1.0f, 1.0f);
    SDL_Rect all{x, y, width, height};
    int rc = SDL_RenderReadPixels(renderer, &all, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), width * 4);
    // Restored before rc is looked at, so a failed read does not leave the caller's renderer at
    // scale 1.
    SDL_RenderSetScale(renderer, sx, sy);
    if (rc != 0)
        return {};
    // Set only after a successful read; the failure path returns a fresh Snapshot and drops the
    // buffer.
    out.width = width;
    out.height = height;
    return out;
}

} // namespace engine::sdl
