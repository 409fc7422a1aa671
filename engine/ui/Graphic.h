#pragma once
// Base of the drawn UI controls (Image, Text): a tint colour and whether it
// takes hits. A graphic takes hits while its object is active in the
// hierarchy, the component is enabled and raycast_target is on (the default;
// builders turn it off for decorative full-screen pictures).
#include "engine/Component.h"
#include "engine/ui/Colored.h"

namespace engine {

class Graphic : public Component, public Colored {
public:
    Graphic();

    Color color() const override { return m_color; }
    void set_color(Color color) override { m_color = color; }
    float alpha() const { return m_color.a; }
    void set_alpha(float a) { m_color.a = a; }

    bool raycast_target() const { return m_raycastTarget; }
    void set_raycast_target(bool on) { m_raycastTarget = on; }

private:
    Color m_color;
    bool m_raycastTarget = true;
};

} // namespace engine
