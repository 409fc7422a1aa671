/*
 * Draws the scene into a memory surface through SDL's software renderer and reads the pixels back.
 * The constructor builds the runtime, surface, renderer, fonts and drawer in that order and stops
 * at the first failure, leaving the drawer null, which is what ok() tests. draw and snapshot then
 * do nothing, while fonts() and drawer() may only be called when ok() holds.
 */
#include "engine/sdl/Offscreen.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/FrameReader.h"
#include "engine/sdl/SceneDrawer.h"
#include "engine/sdl/SdlRuntime.h"
#include "engine/ui/RectLayout.h"

namespace engine::sdl {

struct Offscreen::Impl {
    SdlRuntime runtime{false};
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<SceneDrawer> drawer;
    int width = 0;
    int height = 0;

    ~Impl()
    {
        // The drawer goes before the renderer it uses, and the renderer before the surface it
        // draws on. runtime is the first member, so it is destroyed last.
        drawer.reset();
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (surface)
            SDL_FreeSurface(surface);
    }
};

Offscreen::Offscreen(int width, int height) : m(std::make_unique<Impl>())
{
    m->width = width;
    m->height = height;
    if (!m->runtime.ok()) {
        spdlog::error("offscreen drawing: {}", m->runtime.error());
        return;
    }
    m->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (m->surface)
        m->renderer = SDL_CreateSoftwareRenderer(m->surface);
    if (!m->renderer) {
        spdlog::error("offscreen drawing: {}", SDL_GetError());
        return;
    }
    m->fonts = std::make_unique<FontLibrary>();
    m->drawer = std::make_unique<SceneDrawer>(m->renderer, *m->fonts);
}

Offscreen::~Offscreen() = default;

bool Offscreen::ok() const { return m->drawer != nullptr; }
int Offscreen::width() const { return m->width; }
int Offscreen::height() const { return m->height; }
FontLibrary& Offscreen::fonts() { return *m->fonts; }
SceneDrawer& Offscreen::drawer() { return *m->drawer; }

void Offscreen::draw()
{
    if (!ok())
        return;
    Vec2 screen = RectLayout::screen_size();
    // Each axis has its own factor: a canvas 540 wide for a screen 1080 wide scales x by 0.5.
    SDL_RenderSetScale(m->renderer, screen.x > 0 ? m->width / screen.x : 1.0f, screen.y > 0 ? m->height / screen.y : 1.0f);
    m->drawer->draw();
    // SDL may queue draw calls; the flush makes them reach the surface.
    SDL_RenderFlush(m->renderer);
}

Snapshot Offscreen::snapshot() const
{
    if (!ok())
        return {};
    return FrameReader::read(m->renderer, m->width, m->height);
}

} // namespace engine::sdl
