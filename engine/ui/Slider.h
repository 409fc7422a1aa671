#pragma once
// A value between min (0) and max (1). The value is clamped (NaN reads as
// min) and fires on_value_changed on a change; changing the range re-clamps.
#include "engine/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable {
public:
    Event<float> on_value_changed;

    float min_value() const { return m_min; }
    float max_value() const { return m_max; }
    // max below min is raised to min.
    void set_range(float min_value, float max_value);

    float value() const { return m_value; }
    void set_value(float v);
    void set_value_without_notify(float v) { m_value = clamp(v); }
    // 0..1 across the range (0 when the range is empty).
    float normalized_value() const;

private:
    float clamp(float v) const;

    float m_min = 0.0f;
    float m_max = 1.0f;
    float m_value = 0.0f;
};

} // namespace engine
