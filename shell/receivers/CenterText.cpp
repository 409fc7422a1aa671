#include "shell/receivers/CenterText.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/ui/RectLayout.h"

namespace {

engine::LayoutElement* ElementOf(engine::Component* c)
{
    if (!c)
        return nullptr;
    engine::GameObject& o = c->game_object();
    if (auto* e = o.get<engine::LayoutElement>())
        return e;
    return &o.add_component<engine::LayoutElement>();
}

} // namespace

void CenterText::awake()
{
    _leIcon = ElementOf(_icon.get());
    _leText = ElementOf(_tNum.get());
}

void CenterText::Reset(int num)
{
    const std::string text = engine::text::format("{0}", num);
    if (engine::Text* t = _tNum.get())
        t->set_text(text);
    // Set after the object was made (a screen filling it in later).
    if (!_leIcon.get() || !_leText.get())
        awake();
    const float unit = engine::RectLayout::reference_scale();
    if (engine::LayoutElement* icon = _leIcon.get())
        icon->set_preferred_width(unit * static_cast<float>(_iconBaseWidth));
    // Digits and a minus sign only, so bytes are characters.
    if (engine::LayoutElement* label = _leText.get())
        label->set_preferred_width(static_cast<float>(text.size()) * unit * static_cast<float>(_textBaseWidth));
}
