#pragma once
// Drawing without a window: the software renderer onto an ARGB8888 surface.
// Screenshots without a display, tests and benchmarks use it. The current
// App's screen should have the canvas's size; otherwise the scene is scaled
// to fit.
#include <memory>

#include "engine/sdl/Snapshot.h"

namespace engine::sdl {

class FontLibrary;
class SceneDrawer;

class Offscreen {
public:
    Offscreen(int width, int height);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    bool ok() const;
    int width() const;
    int height() const;

    // Draws the current App's scene.
    void draw();
    // The last drawn frame.
    Snapshot snapshot() const;
    Snapshot render()
    {
        draw();
        return snapshot();
    }

    FontLibrary& fonts();
    SceneDrawer& drawer();

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

} // namespace engine::sdl
