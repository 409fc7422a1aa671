#pragma once
// Advances the trigger animators of one App in frame phase 8, in creation
// order, and, while a test asks for it (set_recording), keeps the record of
// trigger calls (one per App, App::service).
#include <vector>

#include "engine/Handle.h"
#include "engine/anim/TriggerRecord.h"

namespace engine {

class Animator;

class AnimatorSystem {
public:
    static AnimatorSystem& instance();
    AnimatorSystem();
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    void add(Animator& animator);
    // Off by default; turning it off drops what was recorded.
    void set_recording(bool on)
    {
        m_recording = on;
        if (!on)
            m_records = {};
    }
    bool recording() const { return m_recording; }
    void record(TriggerRecord r)
    {
        if (m_recording)
            m_records.push_back(std::move(r));
    }
    const std::vector<TriggerRecord>& records() const { return m_records; }
    void clear_records() { m_records.clear(); }

    // Phase 8.
    void advance();

private:
    std::vector<Ref<Animator>> m_animators;
    std::vector<TriggerRecord> m_records;
    bool m_recording = false;
};

} // namespace engine
