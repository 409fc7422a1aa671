/*
 * Turns each tween call into a closure that captures the start value and writes an interpolated
 * one, then hands it to Tweener::start, which calls it with eased progress. Each step works from
 * the stored start, not from the last result, so rounding does not build up. The closures hold a
 * Ref and resolve it on each step instead of keeping a raw pointer. Shakes have no closure: they
 * pass only a strength, and their offset is read back through the query functions.
 */
#include "engine/tween/Tweens.h"

#include <utility>
#include <vector>

#include "engine/tween/Tweener.h"
#include "engine/ui/Colored.h"

namespace engine::tween {
namespace {

// t is not clamped, which lets an overshooting ease through: from 0 to 10 at t = 1.09 gives 10.9.
Vec3 lerp(Vec3 a, Vec3 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t}; }

// A component paired with the colour it had when the tween was made.
struct ColorStart {
    Ref<Component> target;
    Color start;
};

// Every colour-bearing component of the object and its descendants.
void collect_colors(const GameObject& o, std::vector<ColorStart>& out)
{
    // Activity is not checked, so inactive descendants are collected too.
    for (size_t i = 0; i < o.component_count(); ++i) {
        Component* c = o.component(i);
        if (!c || c->destroyed())
            continue;
        if (auto* col = dynamic_cast<Colored*>(c))
            out.push_back({Ref<Component>(c), col->color()});
    }
    for (GameObject* ch : o.children())
        if (ch)
            collect_colors(*ch, out);
}

// The set of components is fixed when the tween starts: children added later keep their colour.
// With nothing to colour, the tween still runs its time and completes.
TweenHandle color_tween(GameObject& object, Color to, float duration, bool alpha_only)
{
    std::vector<ColorStart> targets;
    collect_colors(object, targets);
    return Tweener::instance().start(TweenKind::Color, object, duration,
                                     [targets = std::move(targets), to, alpha_only](float t) {
                                         for (auto& s : targets) {
                                             auto* c = s.target.get();
                                             // Colored is not derived from Component, so this
                                             // casts across to the other base; a component that is
                                             // gone gives null and is skipped.
                                             auto* col = c ? dynamic_cast<Colored*>(c) : nullptr;
                                             if (!col)
                                                 continue;
                                             // Reads the present colour, so red, green and blue
                                             // changes made meanwhile by other code survive, while
                                             // alpha runs from its stored start: from 0.8 to 0 at
                                             // t = 0.25 gives 0.6.
                                             if (alpha_only) {
                                                 Color now = col->color();
                                                 now.a = s.start.a + (to.a - s.start.a) * t;
                                                 col->set_color(now);
                                             } else {
                                                 col->set_color(Color::lerp(s.start, to, t));
                                             }
                                         }
                                     });
}

} // namespace

TweenHandle move_to(GameObject& object, Vec3 to, float duration)
{
    Ref<GameObject> o(&object);
    // Read at the call, so a move that replaces a running one sets off from wherever that one had
    // got to.
    Vec3 from = object.local_position();
    return Tweener::instance().start(TweenKind::Move, object, duration, [o, from, to](float t) {
        if (auto* p = o.get())
            p->set_local_position(lerp(from, to, t));
    });
}

TweenHandle move_by(GameObject& object, Vec3 by, float duration)
{
    // Adds to the present position, not to the goal of a running move: if a move from 0 to 10 is
    // at 4, move_by 10 ends at 14.
    Vec3 p = object.local_position();
    return move_to(object, {p.x + by.x, p.y + by.y, p.z + by.z}, duration);
}

TweenHandle scale_to(GameObject& object, Vec3 to, float duration)
{
    Ref<GameObject> o(&object);
    Vec3 from = object.local_scale();
    return Tweener::instance().start(TweenKind::Scale, object, duration, [o, from, to](float t) {
        if (auto* p = o.get())
            p->set_local_scale(lerp(from, to, t));
    });
}

TweenHandle rotate_to(GameObject& object, float degrees, float duration)
{
    Ref<GameObject> o(&object);
    // Interpolates the plain difference and does not look for the shorter way round: from 350 to
    // 10 turns back through 340 degrees.
    float from = object.local_rotation();
    return Tweener::instance().start(TweenKind::Rotate, object, duration, [o, from, degrees](float t) {
        if (auto* p = o.get())
            p->set_local_rotation(from + (degrees - from) * t);
    });
}

TweenHandle color_to(GameObject& object, Color to, float duration) { return color_tween(object, to, duration, false); }

TweenHandle alpha_to(GameObject& object, float alpha, float duration)
{
    // Only the alpha of this colour is used. Both colour functions share TweenKind::Color, so an
    // alpha tween replaces a running colour tween and the other way round.
    return color_tween(object, Color{1.0f, 1.0f, 1.0f, alpha}, duration, true);
}

TweenHandle value(GameObject& owner, float from, float to, float duration, std::function<void(float)> step)
{
    // The owner decides lifetime and pausing. It has one Value slot, so a second value or
    // value_send on it ends the first.
    return Tweener::instance().start(TweenKind::Value, owner, duration, [from, to, step = std::move(step)](float t) {
        if (step)
            step(from + (to - from) * t);
    });
}

TweenHandle value_send(GameObject& owner, float from, float to, float duration, std::string method)
{
    Ref<GameObject> o(&owner);
    return value(owner, from, to, duration, [o, method = std::move(method)](float v) {
        if (auto* p = o.get())
            p->send(method, Value(v));
    });
}

TweenHandle shake_position(GameObject& object, Vec3 strength, float duration)
{
    return Tweener::instance().start_shake(TweenKind::ShakePosition, object, duration, strength);
}

TweenHandle shake_rotation(GameObject& object, float degrees, float duration)
{
    // Rotation shakes use only z, the axis step_shake fills for this kind.
    return Tweener::instance().start_shake(TweenKind::ShakeRotation, object, duration, {0.0f, 0.0f, degrees});
}

void kill(GameObject& object, TweenKind kind) { Tweener::instance().kill(object, kind); }
void kill_all(GameObject& object) { Tweener::instance().kill_all(object); }
size_t count(const GameObject& object) { return Tweener::instance().count(object); }
bool running(const GameObject& object, TweenKind kind) { return Tweener::instance().running(object, kind); }
Vec3 shake_offset(const GameObject& object) { return Tweener::instance().shake_offset(object); }
float shake_rotation_offset(const GameObject& object) { return Tweener::instance().shake_rotation(object); }

} // namespace engine::tween
