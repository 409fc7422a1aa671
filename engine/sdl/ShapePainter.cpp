/*
 * Fills shapes by three routes: plain SDL rectangles, tinted copies of one cached disc texture for
 * round edges, and coloured triangles for the rest. Each drawing call converts its colour to bytes
 * first and returns early when the alpha comes out as zero. The disc is built on first need and
 * shared by ellipses and rounded corners, so both set its colour and alpha before copying it. If
 * the disc can't be made, both fall back to a plain rectangle.
 */
#include "engine/sdl/ShapePainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <SDL.h>

namespace engine::sdl {
namespace {

// Side of the disc texture in texels. It must stay even, because rounded_rect cuts the disc into
// four equal quarters.
constexpr int kDisc = 64;

SDL_Color to_sdl(const Color& c)
{
    auto b = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

} // namespace

ShapePainter::ShapePainter(SDL_Renderer* renderer) : m_renderer(renderer) {}

// Must run while the renderer still exists, because SDL frees a renderer's textures along with it.
ShapePainter::~ShapePainter()
{
    if (m_disc)
        SDL_DestroyTexture(m_disc);
}

// Returns null when SDL can't create the texture. Nothing is cached then, so the next call tries
// again.
SDL_Texture* ShapePainter::disc()
{
    if (m_disc)
        return m_disc;
    std::vector<uint32_t> px(kDisc * kDisc);
    const float r = kDisc * 0.5f;
    for (int y = 0; y < kDisc; ++y)
        for (int x = 0; x < kDisc; ++x) {
            // Distances are taken from the pixel's centre, hence the half, which keeps the disc
            // symmetric in its even-sized grid.
            float dx = x + 0.5f - r, dy = y + 0.5f - r;
            // Coverage falls from 1 to 0 over one pixel around the radius. With r = 32, pixel (0,
            // 31) lies 31.504 from the centre and gets 0.996, so alpha 254; the corner pixel (0,
            // 0) gets 0.
            float cover = std::clamp(r - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
            auto a = static_cast<uint32_t>(std::lround(cover * 255.0f));
            // White in every texel, even the transparent ones, so the colour mod alone decides the
            // tint and filtering at the edge brings in no dark fringe.
            px[y * kDisc + x] = (a << 24) | 0x00FFFFFFu;
        }
    m_disc = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kDisc, kDisc);
    if (m_disc) {
        SDL_UpdateTexture(m_disc, nullptr, px.data(), kDisc * 4);
        SDL_SetTextureBlendMode(m_disc, SDL_BLENDMODE_BLEND);
    }
    return m_disc;
}

void ShapePainter::rect(const SDL_FRect& r, const Color& c)
{
    SDL_Color s = to_sdl(c);
    if (s.a == 0 || r.w <= 0.0f || r.h <= 0.0f)
        return;
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_renderer, s.r, s.g, s.b, s.a);
    SDL_RenderFillRectF(m_renderer, &r);
}

void ShapePainter::rounded_rect(const SDL_FRect& box, float radius, const Color& c)
{
    SDL_Color s = to_sdl(c);
    if (s.a == 0 || box.w <= 0.0f || box.h <= 0.0f)
        return;
    // Whole pixels, so the bands and corners meet without seams.
    const float x0 = std::round(box.x), y0 = std::round(box.y);
    // Rounds both edges and takes the size from them, rather than rounding the size: x 10.4 with
    // width 5.2 spans 10 to 16. Boxes that share an edge therefore still meet. A box thinner than
    // a pixel may round to nothing and is skipped.
    const SDL_FRect r{x0, y0, std::round(box.x + box.w) - x0, std::round(box.y + box.h) - y0};
    if (r.w <= 0.0f || r.h <= 0.0f)
        return;
    // Half of each side is the limit, so opposite corners never overlap: radius 12 in a 20 by 10
    // box becomes 5. The floor keeps the bands on whole pixels.
    float rad = std::floor(std::min({radius, r.w * 0.5f, r.h * 0.5f}));
    // Below two pixels a corner wouldn't show, so the box is drawn square and the disc isn't even
    // built.
    SDL_Texture* d = rad >= 2.0f ? disc() : nullptr;
    if (!d) {
        rect(r, c);
        return;
    }
    // Three bands that do not overlap, so a translucent colour stays even.
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_renderer, s.r, s.g, s.b, s.a);
    // The middle band has full height; the side bands leave out the corner squares, which the disc
    // quarters fill. For 20 by 10 with radius 4 they are 12 by 10 and twice 4 by 2.
    SDL_FRect bands[3] = {
        {r.x + rad, r.y, r.w - 2 * rad, r.h},
        {r.x, r.y + rad, rad, r.h - 2 * rad},
        {r.x + r.w - rad, r.y + rad, rad, r.h - 2 * rad},
    };
    SDL_RenderFillRectsF(m_renderer, bands, 3);
    SDL_SetTextureColorMod(d, s.r, s.g, s.b);
    SDL_SetTextureAlphaMod(d, s.a);
    const int h = kDisc / 2;
    const SDL_Rect src[4] = {{0, 0, h, h}, {h, 0, h, h}, {0, h, h, h}, {h, h, h, h}};
    const SDL_FRect dst[4] = {
        {r.x, r.y, rad, rad},
        {r.x + r.w - rad, r.y, rad, rad},
        {r.x, r.y + r.h - rad, rad, rad},
        {r.x + r.w - rad, r.y + r.h - rad, rad, rad},
    };
    for (int i = 0; i < 4; ++i)
        SDL_RenderCopyF(m_renderer, d, &src[i], &dst[i]);
}

void ShapePainter::quad(const SDL_FPoint corners[4], const Color& c)
{
    SDL_Color s = to_sdl(c);
    if (s.a == 0)
        return;
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = {corners[i], s, {0.0f, 0.0f}};
    // Two triangles that share the diagonal from corner 0 to corner 2, which is why the corners
    // must go around the shape.
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(m_renderer, nullptr, v, 4, idx, 6);
}

void ShapePainter::polygon(const SDL_FPoint* corners, int count, const Color& c)
{
    SDL_Color s = to_sdl(c);
    if (s.a == 0 || count < 3)
        return;
    std::vector<SDL_Vertex> v;
    v.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        v.push_back({corners[i], s, {0.0f, 0.0f}});
    // A fan from corner 0: five corners give (0,1,2), (0,2,3) and (0,3,4). It only covers the
    // outline exactly when the polygon is convex.
    std::vector<int> idx;
    for (int i = 1; i + 1 < count; ++i) {
        idx.push_back(0);
        idx.push_back(i);
        idx.push_back(i + 1);
    }
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(m_renderer, nullptr, v.data(), count, idx.data(), static_cast<int>(idx.size()));
}

void ShapePainter::ellipse(const SDL_FRect& r, const Color& c)
{
    SDL_Color s = to_sdl(c);
    if (s.a == 0 || r.w <= 0.0f || r.h <= 0.0f)
        return;
    SDL_Texture* d = disc();
    if (!d) {
        rect(r, c);
        return;
    }
    SDL_SetTextureColorMod(d, s.r, s.g, s.b);
    SDL_SetTextureAlphaMod(d, s.a);
    SDL_RenderCopyF(m_renderer, d, nullptr, &r);
}

void ShapePainter::line(SDL_FPoint a, SDL_FPoint b, float width, const Color& c)
{
    float dx = b.x - a.x, dy = b.y - a.y;
    float len = std::sqrt(dx * dx + dy * dy);
    // A stroke without length has no direction, and the division below would be by zero.
    if (len <= 0.0f)
        return;
    // The unit normal times half the width. From (0,0) to (10,0) with width 4 it is (0, 2), so the
    // quad spans y -2 to 2 and ends flush with both points.
    float nx = -dy / len * width * 0.5f, ny = dx / len * width * 0.5f;
    SDL_FPoint q[4] = {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
    quad(q, c);
}

void ShapePainter::radial(const SDL_FRect& r, float fill, const Color& c)
{
    SDL_Color s = to_sdl(c);
    fill = std::clamp(fill, 0.0f, 1.0f);
    if (s.a == 0 || fill <= 0.0f || r.w <= 0.0f || r.h <= 0.0f)
        return;
    if (fill >= 1.0f) {
        rect(r, c);
        return;
    }
    // Sweep in a square [-1, 1]^2 (y down), then map onto the rectangle. The
    // boundary is straight between the corner directions, so the corners and
    // the end of the sweep are the only points needed.
    const float cx = r.x + r.w * 0.5f, cy = r.y + r.h * 0.5f;
    auto on_edge = [&](float deg) {
        float a = deg * std::numbers::pi_v<float> / 180.0f;
        float dx = std::sin(a), dy = -std::cos(a);
        // Stretches the direction until its larger component is 1, which puts it on the square's
        // edge. At 45 degrees this hits the corner exactly, and so the rectangle's corner after
        // scaling, whatever its proportions.
        float k = 1.0f / std::max(std::fabs(dx), std::fabs(dy));
        return SDL_FPoint{cx + dx * k * r.w * 0.5f, cy + dy * k * r.h * 0.5f};
    };
    const float end = fill * 360.0f;
    std::vector<SDL_Vertex> v;
    v.push_back({{cx, cy}, s, {0.0f, 0.0f}});
    v.push_back({on_edge(0.0f), s, {0.0f, 0.0f}});
    // Adds the corners the sweep has passed. A fill of 0.3 ends at 108 degrees, so only the 45
    // degree corner joins and the fan has two triangles. The strict comparison avoids doubling a
    // corner on which the sweep ends.
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f})
        if (corner < end)
            v.push_back({on_edge(corner), s, {0.0f, 0.0f}});
    v.push_back({on_edge(end), s, {0.0f, 0.0f}});
    std::vector<int> idx;
    // The fan starts at the centre, so it stays correct past half a turn, where the swept area is
    // no longer convex.
    for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) {
        idx.push_back(0);
        idx.push_back(i);
        idx.push_back(i + 1);
    }
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(m_renderer, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                       static_cast<int>(idx.size()));
}

} // namespace engine::sdl
