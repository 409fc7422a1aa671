#pragma once
// Draws labels with SDL_ttf: rich-text colour runs, word wrap inside the
// label's rectangle (CJK characters break anywhere), the nine alignments and
// best fit (the largest size between min and max whose wrapped text fits the
// rectangle). Each distinct label is laid out and rasterised once into an
// ARGB8888 texture and kept while it is drawn; labels unused for a while are
// dropped at end_frame().
//
// Coordinates are the renderer's (pixels, y down). Texts overflow their
// rectangle rather than being cut; masks clip them.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/ui/Color.h"
#include "engine/ui/Text.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_FRect;

namespace engine::sdl {

class FontLibrary;

struct TextStyle {
    int font_size = 14;
    bool best_fit = false;
    int min_size = 10;
    int max_size = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Color color = Color::white();
    // System language name; picks the font face with the text's script.
    std::string language = "English";
    // Wrap at the rectangle's width.
    bool wrap = true;
};

class TextRenderer {
public:
    TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // `raw` may hold colour tags; `angle` is clockwise degrees about `pivot`
    // (a point inside `box`, in pixels from its top-left).
    void draw(std::string_view raw, const TextStyle& style, const SDL_FRect& box, float angle = 0.0f,
              float pivot_x = 0.0f, float pivot_y = 0.0f);
    // The size a label is drawn at in a box of w x h pixels.
    int drawn_size(std::string_view raw, const TextStyle& style, float w, float h);

    // Drops labels not drawn for `max_idle` frames; call once per drawn frame.
    void end_frame(int max_idle = 90);
    size_t cached() const { return m_cache.size(); }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int size = 0;
        uint64_t last_used = 0;
    };

    Entry& entry(std::string_view raw, const TextStyle& style, float w, float h);
    Entry make(std::string_view raw, const TextStyle& style, float w, float h);
    // Drops labels last drawn before `frame`.
    void evict_before(uint64_t frame);

    SDL_Renderer* m_renderer;
    FontLibrary& m_fonts;
    std::unordered_map<std::string, Entry> m_cache;
    uint64_t m_frame = 0;
};

} // namespace engine::sdl
