/*
 * Turns anchors, offsets, local position and scale into rectangles, worked out afresh on each call
 * by walking up the parents. The walk yields an unscaled rect plus a scale and shift per axis;
 * local_rect returns the rect alone, while screen_rect applies the mapping to its corners. The
 * anchored-position and size helpers work on offsets and pivot only, so they need no parent.
 */
#include "engine/ui/RectLayout.h"

#include "engine/App.h"
#include "engine/Application.h"
#include "engine/ui/Canvas.h"

namespace engine {

Vec2 RectLayout::screen_size()
{
    auto& a = app().application();
    return {static_cast<float>(a.screen_width()), static_cast<float>(a.screen_height())};
}

Rect RectLayout::screen_rect()
{
    Vec2 s = screen_size();
    return {0.0f, 0.0f, s.x, s.y};
}

float RectLayout::reference_scale() { return screen_size().x / kReferenceWidth; }

RectLayout::Frame RectLayout::frame_of(const GameObject& object)
{
    Frame out;
    const GameObject* parent = object.parent();
    // A Canvas ends the walk even when it has a parent. The frame keeps scale 1 and shift 0, so
    // the root's own position and scale do not count.
    if (!parent || object.get<Canvas>()) {
        out.rect = screen_rect();
        return out;
    }
    Frame p = frame_of(*parent);
    const RectData& r = object.rect();
    const Rect& P = p.rect;
    Vec3 lp = object.local_position();
    Rect c;
    // Anchors 0 and 1 with offsets 10 and -10 in a parent spanning 0..200 give 10..190.
    c.x0 = P.x0 + r.anchor_min.x * P.width() + r.offset_min.x + lp.x;
    c.x1 = P.x0 + r.anchor_max.x * P.width() + r.offset_max.x + lp.x;
    c.y0 = P.y0 + r.anchor_min.y * P.height() + r.offset_min.y + lp.y;
    c.y1 = P.y0 + r.anchor_max.y * P.height() + r.offset_max.y + lp.y;
    out.rect = c;

    // Own scale about the pivot, composed after the parent's mapping.
    Vec3 s = object.local_scale();
    float px = c.x0 + r.pivot.x * c.width();
    float py = c.y0 + r.pivot.y * c.height();
    out.sx = p.sx * s.x;
    out.sy = p.sy * s.y;
    // Scaling about the pivot maps x to x * s + pivot * (1 - s), and the parent's mapping goes on
    // top. With an unscaled parent, pivot at 100 and scale 2, the shift is -100: 100 stays put and
    // 150 lands on 200.
    out.tx = p.sx * (px - px * s.x) + p.tx;
    out.ty = p.sy * (py - py * s.y) + p.ty;
    return out;
}

Rect RectLayout::local_rect(const GameObject& object) { return frame_of(object).rect; }

Rect RectLayout::screen_rect(const GameObject& object)
{
    Frame f = frame_of(object);
    float ax = f.rect.x0 * f.sx + f.tx;
    float bx = f.rect.x1 * f.sx + f.tx;
    float ay = f.rect.y0 * f.sy + f.ty;
    float by = f.rect.y1 * f.sy + f.ty;
    // A negative scale mirrors; the rect stays well-formed.
    return {std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by)};
}

Vec2 RectLayout::anchored_position(const GameObject& object)
{
    const RectData& r = object.rect();
    // Offsets -20 and 80 with pivot 0.5 give -20 + 100 * 0.5 = 30.
    return {r.offset_min.x + (r.offset_max.x - r.offset_min.x) * r.pivot.x,
            r.offset_min.y + (r.offset_max.y - r.offset_min.y) * r.pivot.y};
}

void RectLayout::set_anchored_position(GameObject& object, Vec2 position)
{
    Vec2 now = anchored_position(object);
    RectData& r = object.rect();
    Vec2 d{position.x - now.x, position.y - now.y};
    r.offset_min = {r.offset_min.x + d.x, r.offset_min.y + d.y};
    r.offset_max = {r.offset_max.x + d.x, r.offset_max.y + d.y};
}

Vec2 RectLayout::size_delta(const GameObject& object)
{
    const RectData& r = object.rect();
    return {r.offset_max.x - r.offset_min.x, r.offset_max.y - r.offset_min.y};
}

void RectLayout::set_size_delta(GameObject& object, Vec2 size)
{
    // Read before the offsets are overwritten, since it is derived from them.
    Vec2 pos = anchored_position(object);
    RectData& r = object.rect();
    r.offset_min = {pos.x - size.x * r.pivot.x, pos.y - size.y * r.pivot.y};
    r.offset_max = {pos.x + size.x * (1.0f - r.pivot.x), pos.y + size.y * (1.0f - r.pivot.y)};
}

void RectLayout::place(GameObject& object, Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot)
{
    // A local position or scale already on the object is left alone and still applies.
    RectData& r = object.rect();
    r.anchor_min = anchor;
    r.anchor_max = anchor;
    r.pivot = pivot;
    r.offset_min = {position.x - size.x * pivot.x, position.y - size.y * pivot.y};
    r.offset_max = {position.x + size.x * (1.0f - pivot.x), position.y + size.y * (1.0f - pivot.y)};
}

} // namespace engine
