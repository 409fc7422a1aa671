#pragma once
// The handle a tween call returns, for its options:
//
//   tween::move_by(obj, {0, 10, 0}, 1.0f).ease(Ease::OutQuad).on_complete([] { ... });
//   tween::alpha_to(obj, 0.0f, 2.0f).on_complete_send(obj, "DestroyDropedArrow2");
//
// Options set right after the call apply to the whole tween (its first step
// is in the next tween phase). A handle of an ended tween does nothing.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Value.h"
#include "engine/tween/Ease.h"

namespace engine {

class GameObject;

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(uint64_t id) : m_id(id) {}

    TweenHandle& ease(Ease e);
    // Runs on unscaled time (ignores the global time scale).
    TweenHandle& unscaled(bool on = true);
    TweenHandle& on_complete(std::function<void()> fn);
    // Calls `method` by name on `target` at completion.
    TweenHandle& on_complete_send(GameObject* target, std::string method, Value arg = {});

    // Still running (or a zero-length tween whose completion is pending).
    bool alive() const;
    // Ends it at once without its completion.
    void kill();
    uint64_t id() const { return m_id; }

private:
    uint64_t m_id = 0;
};

} // namespace engine
