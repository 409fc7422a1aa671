/*
 * Decodes a picture's bytes into a texture on the first request for its name and returns the
 * stored result from then on, even if other bytes are passed. The cache owns the textures and must
 * be destroyed before the renderer, which frees its textures itself.
 */
#include "engine/sdl/PictureCache.h"

#include <SDL.h>

namespace engine::sdl {

PictureCache::~PictureCache()
{
    for (auto& [name, t] : m_textures)
        if (t)
            SDL_DestroyTexture(t);
}

SDL_Texture* PictureCache::texture(const std::string& sprite, const std::shared_ptr<const std::vector<uint8_t>>& bytes)
{
    auto it = m_textures.find(sprite);
    if (it != m_textures.end())
        return it->second;
    SDL_Texture* tex = nullptr;
    // The size limit keeps the cast to int below in range.
    if (bytes && !bytes->empty() && bytes->size() < (1u << 30)) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        // The 1 makes SDL close rw, also when loading fails.
        if (SDL_Surface* s = rw ? SDL_LoadBMP_RW(rw, 1) : nullptr) {
            if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0)) {
                tex = SDL_CreateTextureFromSurface(m_renderer, argb);
                SDL_FreeSurface(argb);
            }
            SDL_FreeSurface(s);
        }
    }
    // A failure is stored as null too, so bad bytes are not decoded again each time.
    m_textures.emplace(sprite, tex);
    return tex;
}

} // namespace engine::sdl
