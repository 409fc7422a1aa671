/*
 * Each setter stores its value first, then has the parent's HorizontalLayout arrange at once; with
 * no parent or no such layout, the value is just kept.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/GameObject.h"
#include "engine/ui/HorizontalLayout.h"

namespace engine {

void LayoutElement::set_preferred_width(float pixels)
{
    m_width = pixels;
    relayout();
}

void LayoutElement::set_preferred_height(float pixels)
{
    m_height = pixels;
    relayout();
}

void LayoutElement::relayout()
{
    if (GameObject* parent = game_object().parent())
        if (auto* layout = parent->get<HorizontalLayout>())
            layout->arrange();
}

} // namespace engine
