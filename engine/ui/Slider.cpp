/*
 * Each write to the value passes through clamp; set_range stores both bounds before re-clamping.
 */
#include "engine/ui/Slider.h"

namespace engine {

float Slider::clamp(float v) const
{
    // Written negated so that NaN, which fails the comparison, also lands here.
    if (!(v > m_min))
        return m_min;
    return v > m_max ? m_max : v;
}

void Slider::set_range(float min_value, float max_value)
{
    m_min = min_value;
    m_max = max_value < min_value ? min_value : max_value;
    set_value(m_value);
}

void Slider::set_value(float v)
{
    v = clamp(v);
    if (v == m_value)
        return;
    m_value = v;
    on_value_changed.invoke(v);
}

float Slider::normalized_value() const
{
    float span = m_max - m_min;
    // Value 15 in 10..30 gives 0.25.
    return span > 0.0f ? (m_value - m_min) / span : 0.0f;
}

} // namespace engine
