#pragma once
// A picture: a sprite by name (empty draws nothing but the tint), a tint, and
// a fill amount 0..1 (radial from the top, clockwise, in the window) for
// cooldowns and gauges.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    const std::string& sprite() const { return m_sprite; }
    void set_sprite(std::string sprite);

    float fill_amount() const { return m_fill; }
    // Clamped to 0..1; NaN counts as 0.
    void set_fill_amount(float amount);

    // A picture from image bytes (a downloaded profile picture): it gets a
    // generated sprite name and the bytes are kept for the window to draw.
    void set_picture(std::vector<uint8_t> bytes);
    const std::shared_ptr<const std::vector<uint8_t>>& picture() const { return m_picture; }

private:
    std::string m_sprite;
    std::shared_ptr<const std::vector<uint8_t>> m_picture;
    uint32_t m_pictureSerial = 0;
    float m_fill = 1.0f;
};

} // namespace engine
