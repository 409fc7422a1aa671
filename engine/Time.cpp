/*
 * Keeps the frame clock; begin_frame must latch the pending scale before it computes the scaled
 * delta.
 */
#include "engine/Time.h"

#include "engine/App.h"

namespace engine {

// NaN fails the test and becomes 0 too.
void Time::set_time_scale(float scale) { m_pendingScale = scale >= 0.0f ? scale : 0.0f; }

void Time::begin_frame(double unscaled_dt)
{
    ++m_frame;
    m_scale = m_pendingScale;
    m_unscaledDelta = static_cast<float>(unscaled_dt);
    m_delta = static_cast<float>(unscaled_dt * m_scale);
    m_time += m_delta;
    m_unscaledTime += unscaled_dt;
}

Time& time_state() { return app().time(); }

} // namespace engine
