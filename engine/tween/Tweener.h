#pragma once
// Runs the tweens of one App in frame phase 10 (one per App, App::service).
// Game code uses the functions of Tweens.h; this is their engine side.
//
// Timing: a tween made before phase 10 first advances in that frame's phase
// 10, one made during it (by a completion) in the next; each advance adds the
// frame's scaled delta (unscaled on request) while its object is active in
// the hierarchy (paused while inactive). value = lerp(start, end, ease(t/d)).
// At t >= d the end value is applied, the tween is removed, then its
// completion runs once. Duration 0 applies the end value inside the call; its
// completion runs in the next phase 10. A tween dies with its object.
// Shakes are a drawing offset, renewed each advance as
// strength * (1 - progress) * r per axis, r in [-1, 1] from the presentation
// random stream, and back to 0 at the end; logic positions never include it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Value.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenKind.h"

namespace engine {

class Tweener {
public:
    static Tweener& instance();
    Tweener();
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    // `apply` gets the eased progress 0..1. Replaces the object's tween of that kind.
    TweenHandle start(TweenKind kind, GameObject& target, float duration, std::function<void(float)> apply);
    TweenHandle start_shake(TweenKind kind, GameObject& target, float duration, Vec3 strength);

    void kill(GameObject& target, TweenKind kind);
    void kill_all(GameObject& target);
    // Live tweens of the object (all kinds, or one).
    size_t count(const GameObject& target) const;
    bool running(const GameObject& target, TweenKind kind) const;
    Vec3 shake_offset(const GameObject& target) const;
    float shake_rotation(const GameObject& target) const;

    // Phase 10.
    void advance();

private:
    friend class TweenHandle;
    struct Record {
        uint64_t id = 0;
        TweenKind kind = TweenKind::Move;
        Ref<GameObject> target;
        float duration = 0.0f;
        double elapsed = 0.0;
        Ease ease = Ease::Linear;
        bool unscaled = false;
        std::function<void(float)> apply;
        std::function<void()> complete;
        Ref<GameObject> complete_target;
        std::string complete_method;
        Value complete_arg;
        Vec3 strength;
        Vec3 offset;
        bool done = false; // end applied, completion pending
        bool dead = false;
    };

    Record* find(uint64_t id);
    const Record* live(const GameObject& target, TweenKind kind) const;
    Record& add(TweenKind kind, GameObject& target, float duration);
    void finish_shake(Record& r);
    void step_shake(Record& r, float progress);
    void run_completion(Record& r);

    std::vector<std::unique_ptr<Record>> m_records;
    uint64_t m_nextId = 1;
};

} // namespace engine
