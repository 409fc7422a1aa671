/*
 * Keeps the chosen index within the options and the caption in step with it. Every change passes
 * through clamp and then show, which relies on the index being valid.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/Text.h"

namespace engine {

int Dropdown::clamp(int index) const
{
    // With three options, 5 becomes 2 and -1 becomes 0.
    if (m_options.empty() || index < 0)
        return 0;
    int last = static_cast<int>(m_options.size()) - 1;
    return index > last ? last : index;
}

void Dropdown::set_options(std::vector<std::string> options)
{
    m_options = std::move(options);
    m_value = clamp(m_value);
    show();
}

void Dropdown::set_value(int index)
{
    // Clamped before comparing, so an index past the end fires nothing when the last option is
    // already chosen.
    index = clamp(index);
    if (index == m_value)
        return;
    m_value = index;
    show();
    on_value_changed.invoke(m_value);
}

void Dropdown::set_value_without_notify(int index)
{
    m_value = clamp(index);
    show();
}

bool Dropdown::select(int index)
{
    if (!can_interact())
        return false;
    set_value(index);
    return true;
}

void Dropdown::set_caption(Text* caption)
{
    m_caption = caption;
    show();
}

void Dropdown::show()
{
    auto* c = m_caption.get();
    if (!c)
        return;
    c->set_text(m_options.empty() ? std::string() : m_options[static_cast<size_t>(m_value)]);
}

} // namespace engine
