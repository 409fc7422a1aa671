#pragma once
// A scrolled area: a viewport object that clips hits (it gets a RectMask) and
// a content object below it whose local position is the scroll position.
// content_position() / set_content_position() read and set it as they are;
// a drag moves it along the enabled axes, kept so the content never leaves
// a gap at the top or left edge.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class GameObject;

class ScrollView : public Component, public DragHandler {
public:
    GameObject* viewport() const { return m_viewport.get(); }
    GameObject* content() const { return m_content.get(); }
    void set_viewport(GameObject* viewport);
    void set_content(GameObject* content) { m_content = content; }

    bool horizontal() const { return m_horizontal; }
    bool vertical() const { return m_vertical; }
    void set_axes(bool horizontal, bool vertical)
    {
        m_horizontal = horizontal;
        m_vertical = vertical;
    }

    Vec2 content_position() const;
    void set_content_position(Vec2 position);

    void on_drag(const PointerEvent&, Vec2 delta) override;

private:
    Ref<GameObject> m_viewport;
    Ref<GameObject> m_content;
    bool m_horizontal = false;
    bool m_vertical = true;
};

} // namespace engine
