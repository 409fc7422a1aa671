#pragma once
// A UI root. Its object spans the whole screen in pixels, whatever its own
// rectangle says; everything below it resolves from there. UI roots draw (and
// take touches) by sort order, then creation order; higher sort orders lie on top.
#include "engine/Component.h"

namespace engine {

class Canvas : public Component {
public:
    int sort_order() const { return m_sortOrder; }
    void set_sort_order(int order) { m_sortOrder = order; }

private:
    int m_sortOrder = 0;
};

} // namespace engine
