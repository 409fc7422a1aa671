#pragma once
// The size a layout gives an object: preferred width and height in pixels
// (below 0: none, the layout keeps the object's own). Setting one re-lays
// the parent's HorizontalLayout at once.
#include "engine/Component.h"

namespace engine {

class LayoutElement : public Component {
public:
    float preferred_width() const { return m_width; }
    float preferred_height() const { return m_height; }
    void set_preferred_width(float pixels);
    void set_preferred_height(float pixels);

private:
    void relayout();

    float m_width = -1.0f;
    float m_height = -1.0f;
};

} // namespace engine
