#pragma once
// Places its object's active children left to right, the row centred in the
// object's rectangle and each child centred vertically. A child's width is
// its LayoutElement's preferred width (else its own width), its height the
// preferred height (else its own). Children are placed again whenever a
// preferred size changes and each frame, so the row follows its contents.
#include "engine/Component.h"

namespace engine {

class HorizontalLayout : public Component {
public:
    // Pixels between neighbours.
    float spacing() const { return m_spacing; }
    void set_spacing(float pixels);

    void arrange();

protected:
    void update() override { arrange(); }

private:
    float m_spacing = 0.0f;
};

} // namespace engine
