/*
 * Turns rich-text labels into cached textures and places them in their boxes. draw() and
 * drawn_size() both go through entry(), which builds a key from text and style and calls make() on
 * a miss. make() picks a face and size, wraps the runs and rasterises them into one texture, which
 * draw() then only positions, fades and rotates. Each use stamps the entry with m_frame;
 * end_frame() advances that counter and evict_before() frees the entries left behind.
 */
#include "engine/sdl/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/RichText.h"
#include "engine/sdl/TextLayout.h"

namespace engine::sdl {
namespace {

constexpr size_t kMaxEntries = 2048;

// Clamps first, so values outside 0..1 cannot wrap round in the byte; 0.5 gives 127.5, which
// rounds to 128.
uint8_t byte_of(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// 0 is left, 1 centre, 2 right, both for lines in a block and for the block in its box.
int horizontal(TextAnchor a)
{
    switch (a) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter: return 1;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight: return 2;
    default: return 0;
    }
}

int vertical(TextAnchor a)
{
    switch (a) {
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight: return 1;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight: return 2;
    default: return 0;
    }
}

std::vector<TextRun> runs_of(std::string_view raw)
{
    std::vector<TextRun> runs = RichText::parse(raw);
    for (auto& r : runs)
        r.text = RichText::sanitize(r.text);
    return runs;
}

std::vector<TextLine> lay_out(TTF_Font* font, const std::vector<TextRun>& runs, float max_width)
{
    const auto measure = [font](std::string_view s) {
        int w = 0;
        // SDL_ttf needs a terminated string, which a string_view does not promise, hence the copy.
        std::string text(s);
        if (TTF_SizeUTF8(font, text.c_str(), &w, nullptr) != 0)
            return 0.0f;
        return static_cast<float>(w);
    };
    std::vector<TextLine> lines = TextLayout::wrap(runs, max_width, measure);
    // A segment is drawn in one piece, which can be wider than the sum of its
    // words (kerning, rounding); the block and the fit test take the drawn
    // width, so the last glyph of a full line is not cut off.
    for (TextLine& line : lines) {
        float width = 0.0f;
        for (LineSegment& seg : line.segments) {
            seg.width = std::max(seg.width, measure(seg.text));
            width += seg.width;
        }
        line.width = std::max(line.width, width);
    }
    return lines;
}

// Allows half a pixel of slack. Each line counts a full line skip, so 3 lines at a skip of 20 need
// 60 and still fit an h of 59.5.
bool fits(TTF_Font* font, const std::vector<TextRun>& runs, float w, float h, bool wrap)
{
    auto lines = lay_out(font, runs, wrap ? w : 0.0f);
    float height = static_cast<float>(lines.size()) * static_cast<float>(TTF_FontLineSkip(font));
    return height <= h + 0.5f && TextLayout::width(lines) <= w + 0.5f;
}

int choose_size(FontLibrary& fonts, int face, const std::vector<TextRun>& runs, const TextStyle& style, float w,
                float h)
{
    if (!style.best_fit)
        return std::clamp(style.font_size, 1, 256);
    int lo = std::clamp(style.min_size, 1, 256);
    int hi = std::clamp(std::max(style.max_size, lo), 1, 256);
    // The largest size that fits; the smallest when none does.
    int best = lo;
    // The binary search relies on text that fits at one size also fitting at the smaller ones.
    // With 10 to 40 and a true limit of 27 it tries 25, 33, 29, 27 and 28, and keeps 27. A size
    // without a font counts as too big.
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        TTF_Font* f = fonts.font(face, mid);
        if (f && fits(f, runs, w, h, style.wrap)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

} // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts) : m_renderer(renderer), m_fonts(fonts) {}

// SDL frees a renderer's textures along with it, so this object must be destroyed while the
// renderer still exists.
TextRenderer::~TextRenderer()
{
    for (auto& [key, e] : m_cache)
        if (e.texture)
            SDL_DestroyTexture(e.texture);
}

// Returns an entry without a texture when there is nothing to draw or a step fails. entry() caches
// that result too, so the attempt is not repeated until the entry is evicted.
TextRenderer::Entry TextRenderer::make(std::string_view raw, const TextStyle& style, float w, float h)
{
    Entry out;
    std::vector<TextRun> runs = runs_of(raw);
    if (runs.empty())
        return out;
    int face = m_fonts.face_for(style.language, raw);
    out.size = choose_size(m_fonts, face, runs, style, w, h);
    TTF_Font* font = m_fonts.font(face, out.size);
    if (!font)
        return out;
    auto lines = lay_out(font, runs, style.wrap ? w : 0.0f);
    const int skip = TTF_FontLineSkip(font);
    const int block_w = static_cast<int>(std::ceil(TextLayout::width(lines)));
    // The last line takes the font height instead of the skip: 3 lines with a skip of 20 and a
    // height of 18 make 58 pixels.
    const int block_h = static_cast<int>(lines.size() - 1) * skip + TTF_FontHeight(font);
    if (block_w <= 0 || block_h <= 0)
        return out;

    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, block_w, block_h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!block)
        return out;
    SDL_FillRect(block, nullptr, 0);
    // Opaque, because draw() applies the style's alpha to the whole texture; a run's own colour
    // keeps its alpha in the pixels.
    const SDL_Color base{byte_of(style.color.r), byte_of(style.color.g), byte_of(style.color.b), 255};
    const int align = horizontal(style.alignment);
    for (size_t li = 0; li < lines.size(); ++li) {
        const TextLine& line = lines[li];
        // In a block 100 wide, a line of 60 starts at 0, 20 or 40 for left, centre or right.
        int x = align == 0 ? 0 : align == 1 ? (block_w - static_cast<int>(line.width)) / 2 : block_w - static_cast<int>(line.width);
        int y = static_cast<int>(li) * skip;
        for (const LineSegment& seg : line.segments) {
            SDL_Color c = base;
            if (seg.color)
                c = {byte_of(seg.color->r), byte_of(seg.color->g), byte_of(seg.color->b), byte_of(seg.color->a)};
            SDL_Surface* s = TTF_RenderUTF8_Blended(font, seg.text.c_str(), c);
            if (s) {
                // Copy, not blend: the block starts transparent and blending
                // onto it would darken the glyph edges.
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
                SDL_Rect dst{x, y, s->w, s->h};
                SDL_BlitSurface(s, nullptr, block, &dst);
                x += s->w;
                SDL_FreeSurface(s);
            } else {
                x += static_cast<int>(seg.width);
            }
        }
    }
    out.texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, block_w, block_h);
    if (out.texture) {
        SDL_UpdateTexture(out.texture, nullptr, block->pixels, block->pitch);
        SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
        out.width = block_w;
        out.height = block_h;
    }
    SDL_FreeSurface(block);
    return out;
}

TextRenderer::Entry& TextRenderer::entry(std::string_view raw, const TextStyle& style, float w, float h)
{
    // Whole-pixel sizes let boxes that differ by a small fraction share one entry; make() gets the
    // same rounded numbers as the key.
    const int iw = static_cast<int>(std::lround(w)), ih = static_cast<int>(std::lround(h));
    std::string key(raw);
    key.push_back('\0');
    key += style.language;
    key += '|' + std::to_string(style.best_fit ? -1 : style.font_size);
    if (style.best_fit)
        key += '|' + std::to_string(style.min_size) + '|' + std::to_string(style.max_size) + '|' + std::to_string(ih);
    key += '|' + std::to_string(style.wrap || style.best_fit ? iw : 0);
    key += '|' + std::to_string(static_cast<int>(style.alignment));
    // The style's alpha stays out of the key, so a fading label keeps its texture.
    key += '|' + std::to_string(byte_of(style.color.r)) + ',' + std::to_string(byte_of(style.color.g)) + ',' +
           std::to_string(byte_of(style.color.b));
    auto it = m_cache.find(key);
    if (it == m_cache.end()) {
        // Frees only labels not yet used in the current frame, so the cache can grow past
        // kMaxEntries when a single frame uses more.
        if (m_cache.size() >= kMaxEntries)
            evict_before(m_frame);
        it = m_cache.emplace(std::move(key), make(raw, style, static_cast<float>(iw), static_cast<float>(ih))).first;
    }
    it->second.last_used = m_frame;
    return it->second;
}

int TextRenderer::drawn_size(std::string_view raw, const TextStyle& style, float w, float h)
{
    return entry(raw, style, w, h).size;
}

void TextRenderer::draw(std::string_view raw, const TextStyle& style, const SDL_FRect& box, float angle, float pivot_x,
                        float pivot_y)
{
    if (raw.empty() || style.color.a <= 0.0f)
        return;
    Entry& e = entry(raw, style, box.w, box.h);
    if (!e.texture)
        return;
    const int ha = horizontal(style.alignment), va = vertical(style.alignment);
    // The texture is not stretched to the box: one 140 wide, centred in a box of 100, starts 20
    // pixels left of it.
    SDL_FRect dst{box.x, box.y, static_cast<float>(e.width), static_cast<float>(e.height)};
    if (ha == 1)
        dst.x = box.x + (box.w - dst.w) * 0.5f;
    else if (ha == 2)
        dst.x = box.x + box.w - dst.w;
    if (va == 1)
        dst.y = box.y + (box.h - dst.h) * 0.5f;
    else if (va == 2)
        dst.y = box.y + box.h - dst.h;
    // Whole pixels keep glyphs sharp.
    dst.x = std::round(dst.x);
    dst.y = std::round(dst.y);
    // Set on every draw, as labels that differ only in alpha share this texture.
    SDL_SetTextureAlphaMod(e.texture, byte_of(style.color.a));
    if (angle == 0.0f) {
        SDL_RenderCopyF(m_renderer, e.texture, nullptr, &dst);
    } else {
        // SDL wants the centre relative to dst, while the pivot is relative to the box: box.x 10,
        // pivot_x 50 and dst.x 30 give 30.
        SDL_FPoint centre{box.x + pivot_x - dst.x, box.y + pivot_y - dst.y};
        SDL_RenderCopyExF(m_renderer, e.texture, nullptr, &dst, angle, &centre, SDL_FLIP_NONE);
    }
}

void TextRenderer::end_frame(int max_idle)
{
    ++m_frame;
    // The test keeps the unsigned subtraction from wrapping in the first frames. With max_idle 90,
    // a label last used in frame 10 goes when m_frame reaches 101 and the limit is 11.
    if (m_frame > static_cast<uint64_t>(max_idle))
        evict_before(m_frame - static_cast<uint64_t>(max_idle));
}

void TextRenderer::evict_before(uint64_t frame)
{
    for (auto it = m_cache.begin(); it != m_cache.end();) {
        if (it->second.last_used < frame) {
            if (it->second.texture)
                SDL_DestroyTexture(it->second.texture);
            it = m_cache.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine::sdl
