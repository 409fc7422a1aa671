#pragma once
// SDL and SDL_ttf set up for as long as this object lives. Both libraries
// count their own initialisations, so several may live at once (a window and
// an offscreen canvas in one test).
#include <string>

namespace engine::sdl {

class SdlRuntime {
public:
    // With video for a window; without for offscreen drawing only.
    explicit SdlRuntime(bool video);
    ~SdlRuntime();
    SdlRuntime(const SdlRuntime&) = delete;
    SdlRuntime& operator=(const SdlRuntime&) = delete;

    bool ok() const { return m_ok; }
    const std::string& error() const { return m_error; }

private:
    bool m_video = false;
    bool m_sdl = false;
    bool m_ttf = false;
    bool m_ok = false;
    std::string m_error;
};

} // namespace engine::sdl
