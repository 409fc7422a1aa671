#pragma once
// Frame time of the current App. delta_time() is the unscaled frame delta
// times the global time scale, fixed at the start of the frame; a new time
// scale (clamped to >= 0) takes effect at the next frame.
#include <cstdint>

namespace engine {

class Time {
public:
    float delta_time() const { return m_delta; }
    float unscaled_delta_time() const { return m_unscaledDelta; }
    // Sums since start.
    double time() const { return m_time; }
    double unscaled_time() const { return m_unscaledTime; }
    uint64_t frame_count() const { return m_frame; }
    // The scale last set (in force from the next frame on).
    float time_scale() const { return m_pendingScale; }
    void set_time_scale(float scale);

    // Frame phase 1.
    void begin_frame(double unscaled_dt);

private:
    float m_delta = 0.0f;
    float m_unscaledDelta = 0.0f;
    double m_time = 0.0;
    double m_unscaledTime = 0.0;
    uint64_t m_frame = 0;
    float m_scale = 1.0f;
    float m_pendingScale = 1.0f;
};

// Shortcuts to the current App's time.
Time& time_state();
inline float delta_time() { return time_state().delta_time(); }
inline float unscaled_delta_time() { return time_state().unscaled_delta_time(); }
inline uint64_t frame_count() { return time_state().frame_count(); }
inline float time_scale() { return time_state().time_scale(); }
inline void set_time_scale(float scale) { time_state().set_time_scale(scale); }

} // namespace engine
