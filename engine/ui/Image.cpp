#include "engine/ui/Image.h"

#include <cmath>

namespace engine {

void Image::set_sprite(std::string sprite)
{
    m_sprite = std::move(sprite);
    m_picture.reset();
}

void Image::set_fill_amount(float amount)
{
    if (!(amount > 0.0f))
        amount = 0.0f;
    m_fill = amount > 1.0f ? 1.0f : amount;
}

void Image::set_picture(std::vector<uint8_t> bytes)
{
    // Unique per object and picture, so the window never draws a stale one.
    const HandleId& id = handle_id();
    m_sprite = "picture:" + std::to_string(id.index) + "-" + std::to_string(id.generation) + "-" +
               std::to_string(++m_pictureSerial);
    m_picture = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
}

} // namespace engine
