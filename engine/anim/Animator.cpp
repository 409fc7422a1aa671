/*
 * Plays authored states on a timeline and calls methods by name as their event times are passed.
 * set_trigger only stores a pending state; the switch happens at the start of advance, which
 * AnimatorSystem calls once per animator phase. From there time runs through the current state,
 * sending its events, looping or moving on to the next state. Entering a state resets its time and
 * makes events at 0 due again.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/AnimatorSystem.h"

namespace engine {

void Animator::awake() { AnimatorSystem::instance().add(*this); }

void Animator::on_enable()
{
    m_pending.clear();
    enter(m_entry);
}

void Animator::set_trigger(const std::string& name)
{
    AnimatorSystem::instance().record({app().time().frame_count(), path(), name, false});
    // A name without a state leaves an earlier pending switch in place.
    if (find(name))
        m_pending = name;
}

void Animator::reset_trigger(const std::string& name)
{
    AnimatorSystem::instance().record({app().time().frame_count(), path(), name, true});
    if (m_pending == name)
        m_pending.clear();
}

void Animator::add_state(AnimatorState state)
{
    // advance stops at the first event past its window, so events must be in time order; the
    // stable sort keeps events of equal time as authored.
    std::stable_sort(state.events.begin(), state.events.end(),
                     [](const AnimatorEvent& a, const AnimatorEvent& b) { return a.time < b.time; });
    auto it = std::find_if(m_states.begin(), m_states.end(), [&](const AnimatorState& s) { return s.name == state.name; });
    if (it != m_states.end())
        *it = std::move(state);
    else
        m_states.push_back(std::move(state));
}

void Animator::set_entry_state(std::string name)
{
    // Compared before m_entry changes: an animator resting in the old entry state moves to the new
    // one, any other stays where it is.
    bool at_entry = m_current == m_entry;
    m_entry = std::move(name);
    if (at_entry)
        enter(m_entry);
}

const AnimatorState* Animator::find(const std::string& name) const
{
    for (auto& s : m_states)
        if (s.name == name)
            return &s;
    return nullptr;
}

void Animator::enter(const std::string& name)
{
    m_current = name;
    m_time = 0.0;
    m_stepped = false;
}

void Animator::advance(double delta)
{
    // Applied before the delta is tested, so a trigger takes effect even at speed 0.
    if (!m_pending.empty()) {
        std::string next = std::move(m_pending);
        m_pending.clear();
        enter(next);
    }
    double dt = delta * static_cast<double>(m_speed);
    // Written as a negation so that NaN is rejected too. m_stepped is still untouched, so events
    // at 0 remain due.
    if (!(dt > 0.0) || !std::isfinite(dt))
        return;
    // Events may switch the state (a trigger takes effect next phase) or
    // destroy the object; copy what this step needs.
    const AnimatorState* found = find(m_current);
    if (!found)
        return;
    AnimatorState state = *found;
    Ref<GameObject> self(&game_object());
    bool include_lo = !m_stepped;
    m_stepped = true;
    double local = m_time;
    double remaining = dt;
    // Each round covers one stretch up to the duration. For a loop of 1.0 at 0.75 with a step of
    // 0.5, the first round sends events in (0.75, 1.0], the second those in [0, 0.25], and time
    // ends at 0.25.
    for (int cycle = 0; cycle < 1000; ++cycle) {
        double target = local + remaining;
        double hi = state.duration > 0.0f ? std::min(target, static_cast<double>(state.duration)) : target;
        for (const AnimatorEvent& ev : state.events) {
            double t = ev.time;
            if (t > hi)
                break;
            if (t < local || (t == local && !include_lo))
                continue;
            if (auto* o = self.get())
                o->send(ev.method, ev.arg);
            if (destroyed() || !self)
                return;
        }
        if (state.duration <= 0.0f && state.events.empty()) {
            m_time = target;
            return;
        }
        if (target < state.duration) {
            m_time = target;
            return;
        }
        if (!state.loop) {
            // Time left beyond the duration is dropped; the next state begins at 0.
            enter(state.next.empty() ? m_entry : state.next);
            return;
        }
        remaining = target - state.duration;
        local = 0.0;
        include_lo = true;
        if (state.duration <= 0.0f)
            return;
    }
}

} // namespace engine
