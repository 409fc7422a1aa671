#pragma once
// A sprite of a battle object: a name (empty draws nothing), a tint and its
// size in pixels (64 x 64 unless set). Depth is the object's world z: smaller
// z lies in front; equal z draws in creation order. Headless only the state
// is kept; draw_order() is what the window draws, back to front.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Colored.h"

namespace engine {

class SpriteRenderer : public Component, public Colored {
public:
    const std::string& sprite() const { return m_sprite; }
    void set_sprite(std::string sprite) { m_sprite = std::move(sprite); }
    Color color() const override { return m_color; }
    void set_color(Color c) override { m_color = c; }
    float alpha() const { return m_color.a; }
    void set_alpha(float a) { m_color.a = a; }
    Vec2 size() const { return m_size; }
    void set_size(Vec2 size) { m_size = size; }

    // Active and enabled sprites, back to front.
    static std::vector<SpriteRenderer*> draw_order();

private:
    std::string m_sprite;
    Color m_color;
    Vec2 m_size{64.0f, 64.0f};
};

} // namespace engine
