#pragma once
// The trigger animator stand-in. Every set_trigger / reset_trigger is
// recorded (frame, object path, name) for tests. Authored states are
// optional: a trigger naming a state switches to it in the next phase 8
// (the last such trigger of a frame wins; reset_trigger of it cancels);
// other triggers are only recorded. In phase 8, while active and enabled,
// the state's time advances by the scaled frame delta * speed, its events
// (times in (previous, current], on the first step events at 0 too) call
// their methods by name on the animator's object, and a non-looping state
// that reaches its duration goes to its next state. Enabling again returns to
// the entry state ("idle") with no switch pending.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/anim/AnimatorState.h"

namespace engine {

class Animator : public Component {
public:
    void set_trigger(const std::string& name);
    void reset_trigger(const std::string& name);

    void add_state(AnimatorState state);
    bool has_state(const std::string& name) const { return find(name) != nullptr; }
    const std::string& entry_state() const { return m_entry; }
    void set_entry_state(std::string name);

    const std::string& current_state_name() const { return m_current; }
    double state_time() const { return m_time; }
    float speed() const { return m_speed; }
    void set_speed(float speed) { m_speed = speed; }

protected:
    // Join the animator phase / go back to the entry state (subclasses that
    // override them call them).
    void awake() override;
    void on_enable() override;

private:
    friend class AnimatorSystem;
    const AnimatorState* find(const std::string& name) const;
    void enter(const std::string& name);
    void advance(double delta);

    std::vector<AnimatorState> m_states;
    std::string m_entry = "idle";
    std::string m_current = "idle";
    std::string m_pending;
    double m_time = 0.0;
    float m_speed = 1.0f;
    bool m_stepped = false;
};

} // namespace engine
