/*
 * Keeps a list of tween records and steps them once per tween phase. Starting a tween first marks
 * the object's live one of the same kind dead, then appends a new record. Death is only a flag,
 * and advance erases flagged records after its loop, so its raw pointers stay valid while
 * callbacks start or kill tweens.
 */
#include "engine/tween/Tweener.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/App.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace engine {

Tweener& Tweener::instance() { return app().service<Tweener>(); }

Tweener::Tweener()
{
    app().add_system(Phase::Tweens, [this] { advance(); });
}

Tweener::Record* Tweener::find(uint64_t id)
{
    for (auto& r : m_records)
        if (r->id == id && !r->dead)
            return r.get();
    return nullptr;
}

const Tweener::Record* Tweener::live(const GameObject& target, TweenKind kind) const
{
    Ref<GameObject> t(&target);
    for (auto& r : m_records)
        if (!r->dead && r->kind == kind && r->target == t && r->target)
            return r.get();
    return nullptr;
}

Tweener::Record& Tweener::add(TweenKind kind, GameObject& target, float duration)
{
    kill(target, kind);
    auto r = std::make_unique<Record>();
    r->id = m_nextId++;
    r->kind = kind;
    r->target = &target;
    // NaN, infinite and negative durations become 0. The start methods mark such records done, so
    // advance never reaches its division with a zero duration.
    r->duration = std::isfinite(duration) && duration > 0.0f ? duration : 0.0f;
    m_records.push_back(std::move(r));
    return *m_records.back();
}

TweenHandle Tweener::start(TweenKind kind, GameObject& target, float duration, std::function<void(float)> apply)
{
    Record& r = add(kind, target, duration);
    r.apply = std::move(apply);
    if (r.duration == 0.0f) {
        // Leaves the completion to the next advance, so one chained onto the returned handle is
        // still in time. The end value is applied below with a plain 1, whatever ease is set
        // later.
        r.done = true;
        if (r.apply)
            r.apply(1.0f);
    }
    return TweenHandle(r.id);
}

TweenHandle Tweener::start_shake(TweenKind kind, GameObject& target, float duration, Vec3 strength)
{
    Record& r = add(kind, target, duration);
    r.strength = strength;
    if (r.duration == 0.0f)
        r.done = true;
    return TweenHandle(r.id);
}

void Tweener::kill(GameObject& target, TweenKind kind)
{
    Ref<GameObject> t(&target);
    for (auto& r : m_records)
        if (!r->dead && r->kind == kind && r->target == t)
            r->dead = true;
}

void Tweener::kill_all(GameObject& target)
{
    Ref<GameObject> t(&target);
    for (auto& r : m_records)
        if (r->target == t)
            r->dead = true;
}

size_t Tweener::count(const GameObject& target) const
{
    Ref<GameObject> t(&target);
    size_t n = 0;
    for (auto& r : m_records)
        if (!r->dead && r->target == t && r->target)
            ++n;
    return n;
}

bool Tweener::running(const GameObject& target, TweenKind kind) const { return live(target, kind) != nullptr; }

Vec3 Tweener::shake_offset(const GameObject& target) const
{
    auto* r = live(target, TweenKind::ShakePosition);
    return r ? r->offset : Vec3{};
}

float Tweener::shake_rotation(const GameObject& target) const
{
    auto* r = live(target, TweenKind::ShakeRotation);
    return r ? r->offset.z : 0.0f;
}

void Tweener::step_shake(Record& r, float progress)
{
    // The swing shrinks as progress grows: with strength 4 and progress 0.75, k is 0.25 and an
    // axis stays within -1..1.
    float k = 1.0f - progress;
    Random& rnd = presentation_rng();
    if (r.kind == TweenKind::ShakePosition) {
        r.offset.x = r.strength.x * k * rnd.range_float(-1.0f, 1.0f);
        r.offset.y = r.strength.y * k * rnd.range_float(-1.0f, 1.0f);
        r.offset.z = r.strength.z * k * rnd.range_float(-1.0f, 1.0f);
    } else {
        r.offset = {0.0f, 0.0f, r.strength.z * k * rnd.range_float(-1.0f, 1.0f)};
    }
}

void Tweener::run_completion(Record& r)
{
    // The completion is moved into locals first, so it no longer depends on the record while it
    // runs. The function goes before the named call, and if it throws, the named call is skipped.
    auto fn = std::move(r.complete);
    auto target = r.complete_target;
    auto method = std::move(r.complete_method);
    auto arg = std::move(r.complete_arg);
    try {
        if (fn)
            fn();
        if (!method.empty())
            if (auto* o = target.get())
                o->send(method, arg);
    } catch (const std::exception& e) {
        spdlog::error("tween completion threw: {}", e.what());
    }
}

void Tweener::advance()
{
    Time& time = app().time();
    // Records live on the heap, so these pointers survive growth of m_records. Tweens added by
    // callbacks are not in the snapshot and wait for the next phase.
    std::vector<Record*> snapshot;
    snapshot.reserve(m_records.size());
    for (auto& r : m_records)
        if (!r->dead)
            snapshot.push_back(r.get());

    for (Record* r : snapshot) {
        // A callback earlier in this loop may have killed it.
        if (r->dead)
            continue;
        GameObject* o = r->target.get();
        if (!o) {
            r->dead = true;
            continue;
        }
        // Tested before the active check, so a zero-length tween completes even while its object
        // is inactive.
        if (r->done) {
            r->dead = true;
            run_completion(*r);
            continue;
        }
        if (!o->active_in_hierarchy())
            continue;
        r->elapsed += r->unscaled ? time.unscaled_delta_time() : time.delta_time();
        // Capped at 1: a duration of 0.5 with 0.6 elapsed gives 1, not 1.2.
        float u = static_cast<float>(std::min(1.0, r->elapsed / r->duration));
        bool shake = r->kind == TweenKind::ShakePosition || r->kind == TweenKind::ShakeRotation;
        try {
            // The last step passes exactly 1 instead of the eased value, so rounding in a curve
            // cannot leave the object slightly off its end value.
            if (shake)
                step_shake(*r, apply_ease(r->ease, u));
            else if (r->apply)
                r->apply(u >= 1.0f ? 1.0f : apply_ease(r->ease, u));
        } catch (const std::exception& e) {
            spdlog::error("tween on {} threw: {}", o->path(), e.what());
            // A step that throws ends this tween without its completion; the others still advance.
            r->dead = true;
            continue;
        }
        if (u >= 1.0f) {
            r->offset = {};
            // Set before the completion runs, so the completion sees this tween as ended and can
            // start another of the same kind.
            r->dead = true;
            run_completion(*r);
        }
    }
    std::erase_if(m_records, [](const std::unique_ptr<Record>& r) { return r->dead; });
}

} // namespace engine
