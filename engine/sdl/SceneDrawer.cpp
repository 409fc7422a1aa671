/*
 * Paints one frame through an SDL renderer: the world's sprites and skeletons seen by each camera
 * first, then the UI object trees over them. Engine rectangles have y up and are flipped with
 * m_height, which draw() must set before anything is placed. Clip and shake pass down the UI tree
 * by value in a Context, so a branch cannot affect its siblings, while apply_clip() mirrors the
 * renderer's clip in m_clip and m_clipOn to save repeated calls. Texts drawn are also listed in
 * m_written, which draw() empties at the start of a frame; draw_notice() therefore has to follow
 * draw().
 */
#include "engine/sdl/SceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <SDL.h>

#include "engine/App.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/anim/Camera.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SpriteRenderer.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/PictureCache.h"
#include "engine/sdl/PlaceholderStyle.h"
#include "engine/sdl/ShapePainter.h"
#include "engine/sdl/SymbolPainter.h"
#include "engine/anim/PlaceholderLook.h"
#include "engine/sdl/TextRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIRaycaster.h"

namespace engine::sdl {

// What a subtree inherits while it is drawn: the clip of the masks above it
// and the shake offsets of its ancestors (engine pixels).
struct SceneDrawer::Context {
    // While false, clip has no meaning and must not be read.
    bool clipped = false;
    Rect clip;
    Vec2 shake;
};

namespace {

// Skeletons have no art: a box this size (world units) standing on the object.
constexpr float kSkeletonWidth = 48.0f;
constexpr float kSkeletonHeight = 72.0f;

// Channel by channel, so tints can be chained and white with alpha 1 changes nothing.
Color multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Box and pivot stay unrotated because SDL_RenderCopyExF takes them that way and turns the picture
// itself; shapes get their corners from rotate() instead.
struct Placement {
    SDL_FRect box;     // unrotated, renderer pixels
    float angle = 0;   // clockwise degrees on screen
    SDL_FPoint pivot;  // inside the box, pixels from its top-left
};

// An engine rectangle (y up) in renderer pixels.
SDL_FRect to_sdl(const Rect& r, float height) { return {r.x0, height - r.y1, r.width(), r.height()}; }

// With y pointing down, the usual rotation matrix turns clockwise: (1, 0) about the origin by 90
// degrees becomes (0, 1), which is below it.
SDL_FPoint rotate(SDL_FPoint p, SDL_FPoint centre, float clockwise_deg)
{
    float a = clockwise_deg * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(a), s = std::sin(a);
    float dx = p.x - centre.x, dy = p.y - centre.y;
    return {centre.x + dx * c - dy * s, centre.y + dx * s + dy * c};
}

bool visible(const SDL_FRect& box, float width, float height)
{
    // Strict comparisons: a box that only touches an edge, such as x = -10 with w = 10, counts as
    // outside.
    return box.x < width && box.y < height && box.x + box.w > 0 && box.y + box.h > 0;
}

// Rounded like a button, also when the placeholder fills the screen.
float corner_radius(const SDL_FRect& box)
{
    return std::min(std::min(box.w, box.h) * 0.18f, RectLayout::ref(14.0f));
}

} // namespace

// The symbol painter is built from *m_shapes, so m_shapes must be declared before m_symbols in the
// class: members are constructed in declaration order, whatever the order written here.
SceneDrawer::SceneDrawer(SDL_Renderer* renderer, FontLibrary& fonts)
    : m_renderer(renderer), m_shapes(std::make_unique<ShapePainter>(renderer)),
      m_symbols(std::make_unique<SymbolPainter>(*m_shapes)),
      m_texts(std::make_unique<TextRenderer>(renderer, fonts)), m_pictures(std::make_unique<PictureCache>(renderer))
{}

// Defined here because unique_ptr needs the painters' complete types to delete them. The renderer
// is held as a plain pointer and is not destroyed.
SceneDrawer::~SceneDrawer() = default;

void SceneDrawer::draw()
{
    Vec2 screen = RectLayout::screen_size();
    m_height = screen.y;
    // Clamps before scaling so that out-of-range channels cannot wrap in a byte; 0.5 gives 127.5,
    // rounded to 128.
    auto b = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    SDL_RenderSetClipRect(m_renderer, nullptr);
    // Must change together with each direct call to SDL_RenderSetClipRect; otherwise apply_clip()
    // could skip a clip that the renderer no longer has.
    m_clipOn = false;
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, b(m_background.r), b(m_background.g), b(m_background.b), 255);
    SDL_RenderClear(m_renderer);
    m_written.clear();

    draw_world();
    Context root;
    for (GameObject* r : UIRaycaster::roots_in_draw_order())
        draw_tree(*r, root);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    m_clipOn = false;
    m_texts->end_frame();
}

void SceneDrawer::draw_notice(const std::string& text)
{
    if (text.empty())
        return;
    Vec2 screen = RectLayout::screen_size();
    SDL_RenderSetClipRect(m_renderer, nullptr);
    m_clipOn = false;
    // The box starts 80 % down from the top, as these are renderer coordinates. On a 540 x 960
    // screen that is y = 768, with side margins of about 43 pixels.
    SDL_FRect box{screen.x * 0.08f, screen.y * 0.80f, screen.x * 0.84f, RectLayout::ref(90.0f)};
    m_shapes->rounded_rect(box, corner_radius(box), Color{0.0f, 0.0f, 0.0f, 0.8f});
    TextStyle st;
    st.best_fit = true;
    st.wrap = true;
    // The floors keep both sizes usable on tiny screens. Where ref(26) gives 26, text may shrink
    // from 26 down to 13.
    st.max_size = std::max(6, static_cast<int>(RectLayout::ref(26.0f)));
    st.min_size = std::max(4, st.max_size / 2);
    st.alignment = TextAnchor::MiddleCenter;
    st.color = Color::white();
    st.language = app().application().system_language();
    SDL_FRect inner{box.x + box.w * 0.04f, box.y, box.w * 0.92f, box.h};
    m_texts->draw(text, st, inner);
    m_written.push_back({text, inner.x, inner.y, inner.w, inner.h});
}

void SceneDrawer::apply_clip(const Context& ctx)
{
    // An unclipped context must actively remove a clip left by an earlier object, or its drawing
    // would be cut by a mask that is not above it.
    if (!ctx.clipped) {
        if (m_clipOn)
            SDL_RenderSetClipRect(m_renderer, nullptr);
        m_clipOn = false;
        return;
    }
    SDL_FRect f = to_sdl(ctx.clip, m_height);
    // SDL clips in whole pixels: x 10.4 with width 20.2 becomes 10 with width 21. A negative width
    // or height becomes 0.
    int r[4] = {static_cast<int>(std::floor(f.x)), static_cast<int>(std::floor(f.y)),
                std::max(0, static_cast<int>(std::ceil(f.w))), std::max(0, static_cast<int>(std::ceil(f.h)))};
    // The stored rectangle counts only while m_clipOn is set; after a reset it is stale, and an
    // equal clip must be sent again.
    if (m_clipOn && std::equal(r, r + 4, m_clip))
        return;
    std::copy(r, r + 4, m_clip);
    m_clipOn = true;
    SDL_Rect rect{r[0], r[1], r[2], r[3]};
    SDL_RenderSetClipRect(m_renderer, &rect);
}

// ---- battle world ---------------------------------------------------------

void SceneDrawer::draw_world()
{
    std::vector<const Camera*> cameras;
    std::vector<const Component*> items;
    for (Component* c : app().world().components()) {
        if (!c || !c->is_active_and_enabled())
            continue;
        if (auto* cam = dynamic_cast<const Camera*>(c))
            cameras.push_back(cam);
        else if (dynamic_cast<const SpriteRenderer*>(c) || dynamic_cast<const SkeletonAnimation*>(c))
            items.push_back(c);
    }
    // Without a camera there is no mapping to the screen, so the world stays undrawn even when it
    // has items.
    if (cameras.empty() || items.empty())
        return;
    // Creation order already; far (large z) first, front last.
    std::vector<std::pair<float, const Component*>> order;
    order.reserve(items.size());
    for (const Component* c : items)
        order.emplace_back(c->game_object().world_position().z, c);
    // Stability matters for equal depths: items A, B, C with z 5, 1, 5 are drawn A, C, B, so C
    // stays over A.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

    // The whole sorted list is drawn once per camera, clipped to its viewport. Where viewports
    // overlap, the later camera paints over the earlier one.
    for (const Camera* cam : cameras) {
        Context ctx;
        ctx.clipped = true;
        ctx.clip = cam->viewport_pixels();
        apply_clip(ctx);
        for (const auto& [z, c] : order) {
            if (auto* s = dynamic_cast<const SpriteRenderer*>(c))
                draw_sprite(*s, *cam);
            else if (auto* k = dynamic_cast<const SkeletonAnimation*>(c))
                draw_skeleton(*k, *cam);
        }
    }
}

namespace {

// Where a world box (centre, size in world units) lands through a camera,
// shakes of the camera and of the object included.
SDL_FRect project(const Camera& cam, const GameObject& object, Vec2 centre, Vec2 size, float height)
{
    // The object's shake is added and the camera's subtracted, since moving a camera right moves
    // the picture left: 3 and 5 give a shift of -2.
    Vec3 cs = tween::shake_offset(cam.game_object());
    Vec3 os = tween::shake_offset(object);
    Vec2 p = cam.world_to_screen({centre.x + os.x - cs.x, centre.y + os.y - cs.y});
    // A second point one size away from the centre measures the box in pixels. With p = (100,
    // 200), q = (148, 272) and height 960, the box is 48 x 72 at (76, 724).
    Vec2 q = cam.world_to_screen({centre.x + os.x - cs.x + size.x, centre.y + os.y - cs.y + size.y});
    float w = std::fabs(q.x - p.x), h = std::fabs(q.y - p.y);
    return {p.x - w * 0.5f, height - p.y - h * 0.5f, w, h};
}

} // namespace

void SceneDrawer::draw_sprite(const SpriteRenderer& sprite, const Camera& cam)
{
    const std::string& name = sprite.sprite();
    if (name.empty())
        return;
    const GameObject& o = sprite.game_object();
    Vec3 pos = o.world_position();
    Vec3 scale = o.world_scale();
    // A negative scale mirrors the object; the absolute value keeps the size positive for the box.
    Vec2 size{sprite.size().x * std::fabs(scale.x), sprite.size().y * std::fabs(scale.y)};
    SDL_FRect box = project(cam, o, {pos.x, pos.y}, size, m_height);
    Vec2 screen = RectLayout::screen_size();
    if (!visible(box, screen.x, screen.y))
        return;
    // An attached look supplies the base colour; otherwise the sprite's name picks it. The
    // sprite's own colour tints either.
    const PlaceholderLook* look = o.get<PlaceholderLook>();
    Color base = multiply(look ? look->tint : PlaceholderStyle::color_for(name), sprite.color());
    float angle = -(o.world_rotation() + tween::shake_rotation_offset(o));
    const PlaceholderSymbol symbol = PlaceholderStyle::symbol_for(name);
    // Looks, symbols and rounded corners are drawn upright only, in that order of preference; any
    // rotation falls through to a plain quad.
    if (angle == 0.0f && look) {
        m_symbols->look(*look, box, base);
    } else if (angle == 0.0f && symbol != PlaceholderSymbol::None) {
        m_symbols->symbol(symbol, box, base);
    } else if (angle == 0.0f) {
        m_shapes->rounded_rect(box, corner_radius(box), base);
    } else {
        // World sprites turn about the middle of their box, unlike UI images, which turn about
        // their pivot.
        SDL_FPoint c{box.x + box.w * 0.5f, box.y + box.h * 0.5f};
        SDL_FPoint q[4] = {rotate({box.x, box.y}, c, angle), rotate({box.x + box.w, box.y}, c, angle),
                           rotate({box.x + box.w, box.y + box.h}, c, angle),
                           rotate({box.x, box.y + box.h}, c, angle)};
        m_shapes->quad(q, base);
    }
}

void SceneDrawer::draw_skeleton(const SkeletonAnimation& skeleton, const Camera& cam)
{
    const GameObject& o = skeleton.game_object();
    Vec3 pos = o.world_position();
    Vec3 scale = o.world_scale();
    Vec2 size{kSkeletonWidth * std::fabs(scale.x), kSkeletonHeight * std::fabs(scale.y)};
    // The feet stand on the object's position.
    SDL_FRect box = project(cam, o, {pos.x, pos.y + size.y * 0.5f}, size, m_height);
    Vec2 screen = RectLayout::screen_size();
    if (!visible(box, screen.x, screen.y))
        return;
    if (const PlaceholderLook* look = o.get<PlaceholderLook>()) {
        m_symbols->look(*look, box, multiply(look->tint, skeleton.color()));
        return;
    }
    // Objects without skeleton data take their colour from the object's own name.
    std::string name = skeleton.skeleton() ? skeleton.skeleton()->name() : o.name();
    Color base = multiply(PlaceholderStyle::color_for(name), skeleton.color());
    m_shapes->rounded_rect(box, std::min(box.w, box.h) * 0.3f, base);
}

// ---- screens --------------------------------------------------------------

void SceneDrawer::draw_tree(const GameObject& o, const Context& parent)
{
    // Checking the object's own flag is enough, because an inactive parent returns here before its
    // children are visited.
    if (!o.active_self() || o.destroyed())
        return;
    Context ctx = parent;
    Vec3 shake = tween::shake_offset(o);
    // Shakes add up down the tree, so a child moves with its ancestors as well as by its own
    // shake.
    ctx.shake.x += shake.x;
    ctx.shake.y += shake.y;

    // The clip is the same for all components of this object, so it is applied once, and only if
    // something is drawn.
    bool drew = false;
    for (size_t i = 0; i < o.component_count(); ++i) {
        Component* c = o.component(i);
        if (!c || !c->is_active_and_enabled())
            continue;
        if (auto* img = dynamic_cast<const Image*>(c)) {
            if (!drew)
                apply_clip(ctx);
            drew = true;
            draw_image(*img, ctx);
        } else if (auto* txt = dynamic_cast<const Text*>(c)) {
            if (!drew)
                apply_clip(ctx);
            drew = true;
            draw_text(*txt, ctx);
        }
    }
    // The mask is handled after the object's own components, so it cuts the children but not the
    // object's own image or text. Nested masks intersect, so a child mask can only narrow the
    // area.
    if (auto* mask = o.get<RectMask>(); mask && mask->is_active_and_enabled()) {
        Rect r = RectLayout::screen_rect(o);
        r = {r.x0 + ctx.shake.x, r.y0 + ctx.shake.y, r.x1 + ctx.shake.x, r.y1 + ctx.shake.y};
        ctx.clip = ctx.clipped ? ctx.clip.intersect(r) : r;
        ctx.clipped = true;
    }
    // Children come after their parent's components and in list order, so they cover the parent
    // and later siblings cover earlier ones.
    for (GameObject* ch : o.children())
        if (ch)
            draw_tree(*ch, ctx);
}

namespace {

// A check box or switch: a toggle of its own, not a tab of a group (tabs
// show their state through their labels).
const Toggle* own_toggle(const GameObject& o)
{
    const Toggle* t = o.get<Toggle>();
    return t && !t->group() ? t : nullptr;
}

// Off: the art dimmed, so on and off differ even in placeholder colours.
Color toggle_tint(const Toggle* t, Color c)
{
    // Only the colour channels are dimmed; alpha is kept, so an off toggle is darker but no more
    // transparent.
    if (t && !t->is_on())
        return {c.r * 0.45f, c.g * 0.45f, c.b * 0.45f, c.a};
    return c;
}

// On: a check mark in a square at the box's left end (its caption keeps
// the rest); off: the square empty.
void draw_check(ShapePainter& shapes, SymbolPainter& symbols, const SDL_FRect& box, bool on, float alpha)
{
    // Sized from the shorter side: a 200 x 40 box gives an 18-pixel square, 4.5 from the left and
    // 11 from the top. The frame stroke never gets thinner than 2 pixels.
    float side = std::min(box.w, box.h) * 0.45f;
    SDL_FRect sq{box.x + side * 0.25f, box.y + (box.h - side) * 0.5f, side, side};
    float stroke = std::max(2.0f, side * 0.12f);
    Color frame = Color::white().with_alpha(alpha);
    shapes.line({sq.x, sq.y}, {sq.x + sq.w, sq.y}, stroke, frame);
    shapes.line({sq.x + sq.w, sq.y}, {sq.x + sq.w, sq.y + sq.h}, stroke, frame);
    shapes.line({sq.x + sq.w, sq.y + sq.h}, {sq.x, sq.y + sq.h}, stroke, frame);
    shapes.line({sq.x, sq.y + sq.h}, {sq.x, sq.y}, stroke, frame);
    if (on)
        symbols.check(sq, Color{0.15f, 0.85f, 0.3f, 1.0f}.with_alpha(alpha));
}

// The object's rectangle on screen with its rotation about the pivot.
Placement place(const GameObject& o, Vec2 shake, float height)
{
    Rect r = RectLayout::screen_rect(o);
    // The shake is applied in engine space, before the y flip in to_sdl(); added afterwards, its
    // vertical part would go the wrong way.
    r = {r.x0 + shake.x, r.y0 + shake.y, r.x1 + shake.x, r.y1 + shake.y};
    Placement p;
    p.box = to_sdl(r, height);
    const RectData& rd = o.rect();
    // Engine pivots count from the bottom, SDL's from the top: pivot (0.5, 0.25) in a 100 x 40 box
    // becomes (50, 30).
    p.pivot = {rd.pivot.x * p.box.w, (1.0f - rd.pivot.y) * p.box.h};
    // Engine angles run counter-clockwise, hence the sign.
    p.angle = -(o.world_rotation() + tween::shake_rotation_offset(o));
    return p;
}

} // namespace

void SceneDrawer::Record(const std::string& text, float x, float y, float w, float h, const Context& ctx)
{
    const SDL_FRect box{x, y, w, h};
    SDL_FRect shown = box;
    // Only the part inside the masks is recorded: a box from x 10 to 110 under a clip from 50 to
    // 250 is stored as 50 to 110. Text masked out entirely is not listed. Rotation is ignored
    // here.
    if (ctx.clipped) {
        const SDL_FRect clip = to_sdl(ctx.clip, m_height);
        const float x0 = std::max(box.x, clip.x), y0 = std::max(box.y, clip.y);
        const float x1 = std::min(box.x + box.w, clip.x + clip.w), y1 = std::min(box.y + box.h, clip.y + clip.h);
        if (x1 <= x0 || y1 <= y0)
            return;
        shown = {x0, y0, x1 - x0, y1 - y0};
    }
    m_written.push_back({text, shown.x, shown.y, shown.w, shown.h});
}

void SceneDrawer::draw_image(const Image& image, const Context& ctx)
{
    const GameObject& o = image.game_object();
    Color tint = image.color();
    std::string sprite = image.sprite();
    // The button's state changes either the tint or the sprite name, depending on its transition;
    // an empty swap name keeps the image's own sprite.
    if (auto* button = o.get<Button>()) {
        if (button->transition() == ButtonTransition::ColorTint)
            tint = multiply(tint, button->current_tint());
        else if (button->transition() == ButtonTransition::SpriteSwap && !button->current_sprite().empty())
            sprite = button->current_sprite();
    }
    const Toggle* toggle = own_toggle(o);
    tint = toggle_tint(toggle, tint);
    if (tint.a <= 0.0f)
        return;
    Placement p = place(o, ctx.shake, m_height);
    Vec2 screen = RectLayout::screen_size();
    if (p.box.w <= 0.0f || p.box.h <= 0.0f)
        return;
    // A rotated box skips this test, since its turned corners may reach the screen even when the
    // unrotated box lies outside.
    if (p.angle == 0.0f && !visible(p.box, screen.x, screen.y))
        return;
    const float fill = image.fill_amount();
    SDL_FPoint c{p.box.x + p.pivot.x, p.box.y + p.pivot.y};
    SDL_FPoint quad[4] = {rotate({p.box.x, p.box.y}, c, p.angle),
                          rotate({p.box.x + p.box.w, p.box.y}, c, p.angle),
                          rotate({p.box.x + p.box.w, p.box.y + p.box.h}, c, p.angle),
                          rotate({p.box.x, p.box.y + p.box.h}, c, p.angle)};

    // No sprite means a flat area in the tint, with square corners.
    if (sprite.empty()) {
        if (fill < 1.0f)
            m_shapes->radial(p.box, fill, tint);
        else if (p.angle != 0.0f)
            m_shapes->quad(quad, tint);
        else
            m_shapes->rect(p.box, tint);
        return;
    }
    // Only a full image uses its picture; a partly filled one, or one whose texture is null, goes
    // on to the placeholder drawing below.
    if (image.picture() && fill >= 1.0f)
        if (SDL_Texture* t = m_pictures->texture(sprite, image.picture())) {
            auto b = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
            // SDL keeps these modulation values on the texture, so they are set before each copy;
            // otherwise a shared texture would show the tint of its previous use.
            SDL_SetTextureColorMod(t, b(tint.r), b(tint.g), b(tint.b));
            SDL_SetTextureAlphaMod(t, b(tint.a));
            SDL_RenderCopyExF(m_renderer, t, nullptr, &p.box, p.angle, &p.pivot, SDL_FLIP_NONE);
            if (toggle)
                draw_check(*m_shapes, *m_symbols, p.box, toggle->is_on(), tint.a);
            return;
        }

    Color base = multiply(PlaceholderStyle::color_for(sprite), tint);
    if (fill < 1.0f) {
        // Gauges and cooldowns: the swept part only, no label.
        m_shapes->radial(p.box, fill, base);
        return;
    }
    // Toggles never take the symbol branch, because it returns before the check mark is drawn.
    const PlaceholderSymbol symbol = toggle ? PlaceholderSymbol::None : PlaceholderStyle::symbol_for(sprite);
    if (symbol != PlaceholderSymbol::None && p.angle == 0.0f) {
        // An icon: the symbol alone, dimmed for a disabled variant.
        const float k = PlaceholderStyle::is_off(sprite) ? 0.45f : 1.0f;
        m_symbols->symbol(symbol, p.box, {base.r * k, base.g * k, base.b * k, base.a});
        return;
    }
    if (p.angle != 0.0f)
        m_shapes->quad(quad, base);
    else
        m_shapes->rounded_rect(p.box, corner_radius(p.box), base);
    if (toggle)
        draw_check(*m_shapes, *m_symbols, p.box, toggle->is_on(), tint.a);
}

void SceneDrawer::draw_text(const Text& text, const Context& ctx)
{
    if (text.text().empty() || text.color().a <= 0.0f)
        return;
    const GameObject& o = text.game_object();
    Placement p = place(o, ctx.shake, m_height);
    // Texts scale with their object, like everything else on the screen.
    float s = std::fabs(o.world_scale().y);
    // Truncates, but never below 1: size 15 at scale 0.5 gives 7, and a scale of 0 still gives 1.
    auto scaled = [s](int size) { return std::max(1, static_cast<int>(size * s)); };
    TextStyle st;
    st.font_size = scaled(text.font_size());
    st.best_fit = text.best_fit();
    st.min_size = scaled(text.min_size());
    st.max_size = scaled(text.max_size());
    st.alignment = text.alignment();
    st.color = text.color();
    st.language = app().application().system_language();
    m_texts->draw(text.text(), st, p.box, p.angle, p.pivot.x, p.pivot.y);
    // Records the label's source string as passed to the renderer, colour tags included, with the
    // layout box rather than the extent of the glyphs.
    Record(text.text(), p.box.x, p.box.y, p.box.w, p.box.h, ctx);
}

} // namespace engine::sdl
