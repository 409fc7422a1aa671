#include "engine/sdl/SdlRuntime.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine::sdl {

SdlRuntime::SdlRuntime(bool video) : m_video(video)
{
    m_sdl = SDL_InitSubSystem(video ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : 0) == 0;
    if (!m_sdl) {
        m_error = SDL_GetError();
        return;
    }
    m_ttf = TTF_Init() == 0;
    if (!m_ttf) {
        m_error = TTF_GetError();
        return;
    }
    m_ok = true;
}

SdlRuntime::~SdlRuntime()
{
    if (m_ttf)
        TTF_Quit();
    if (m_sdl && m_video)
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // The last user also lets SDL close what it keeps beside the subsystems
    // (its D-Bus connections, hints).
    if (m_sdl && SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
        SDL_Quit();
}

} // namespace engine::sdl
