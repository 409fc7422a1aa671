#pragma once
// Draws the current App's scene into an SDL renderer whose output is the
// App's screen (pixels; the engine's y goes up, the renderer's down):
//
//  1. the battle world through each active camera, in creation order: sprites
//     and skeletons back to front by depth (larger z further), clipped to the
//     camera's viewport and moved by camera and object shakes;
//  2. the UI roots in draw order (sort order, then creation), each tree
//     depth-first in sibling order, so popups and overlays made later lie on
//     top; RectMask clips what lies below it.
//
// Images draw their sprite: a picture when one was handed over as bytes,
// otherwise a placeholder (PlaceholderStyle) tinted by the image colour and,
// with a colour-tint button on the object, by the button's current tint; no
// sprite draws the plain tint. A fill below 1 sweeps radially. Texts draw
// through TextRenderer. Skeletons draw as a tinted box; a battle object with
// a PlaceholderLook draws its shape and rank instead. Stand-ins never draw
// text: only the scene's own texts are written.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Color.h"

struct SDL_Renderer;

namespace engine {
class GameObject;
class Image;
class Text;
class SpriteRenderer;
class SkeletonAnimation;
class Camera;
} // namespace engine

namespace engine::sdl {

class FontLibrary;
class ShapePainter;
class SymbolPainter;
class TextRenderer;
class PictureCache;

class SceneDrawer {
public:
    SceneDrawer(SDL_Renderer* renderer, FontLibrary& fonts);
    ~SceneDrawer();
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    // Clears and draws one frame (does not present).
    void draw();
    // Over the frame just drawn: a short notice in a dark box near the
    // bottom of the screen (the window's own messages).
    void draw_notice(const std::string& text);

    Color background() const { return m_background; }
    void set_background(Color c) { m_background = c; }

    TextRenderer& texts() { return *m_texts; }

    // What the last frame wrote, in draw order, renderer pixels: the scene's
    // own texts and the window's notice, each cut to what its masks let show
    // (one hidden by them is left out). Lets tests check what a player can
    // read on the screen.
    struct Written {
        std::string text;
        float x = 0, y = 0, w = 0, h = 0;
    };
    const std::vector<Written>& written() const { return m_written; }

private:
    struct Context;

    void draw_world();
    void draw_tree(const GameObject& object, const Context& ctx);
    void draw_image(const Image& image, const Context& ctx);
    void draw_text(const Text& text, const Context& ctx);
    // Notes a text: only the part a mask lets show.
    void Record(const std::string& text, float x, float y, float w, float h, const Context& ctx);
    void draw_sprite(const SpriteRenderer& sprite, const Camera& camera);
    void draw_skeleton(const SkeletonAnimation& skeleton, const Camera& camera);
    void apply_clip(const Context& ctx);

    SDL_Renderer* m_renderer;
    std::unique_ptr<ShapePainter> m_shapes;
    std::unique_ptr<SymbolPainter> m_symbols;
    std::unique_ptr<TextRenderer> m_texts;
    std::unique_ptr<PictureCache> m_pictures;
    std::vector<Written> m_written;
    Color m_background{0.09f, 0.10f, 0.13f, 1.0f};
    float m_height = 0.0f;
    bool m_clipOn = false;
    int m_clip[4] = {0, 0, 0, 0};
};

} // namespace engine::sdl
