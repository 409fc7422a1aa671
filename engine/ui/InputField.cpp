/*
 * Edits UTF-8 text from typed input and mirrors it into a label. type_text splits input at editing
 * keys, append adds each run within the limit, and backspace and end_edit handle the keys. The
 * label is updated before listeners hear of a change. set_text replaces the text without applying
 * the limit or firing an event.
 */
#include "engine/ui/InputField.h"

#include "engine/Text.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvents.h"

namespace engine {
namespace {

// Length in bytes of the UTF-8 sequence starting with `lead` (1 for a stray byte).
size_t sequence_length(unsigned char lead)
{
    if (lead >= 0xF0 && lead < 0xF8)
        return 4;
    if (lead >= 0xE0)
        return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// Byte length of the last character of `s`.
size_t last_char_length(const std::string& s)
{
    // Steps back over continuation bytes to the lead byte: for the bytes 61 C3 A9 it passes A9,
    // stops at C3 and returns 2.
    size_t i = s.size();
    while (i > 0) {
        --i;
        unsigned char c = static_cast<unsigned char>(s[i]);
        if ((c & 0xC0) != 0x80)
            return s.size() - i;
    }
    return s.size();
}

} // namespace

void InputField::set_text(std::string text)
{
    m_text = std::move(text);
    show();
}

void InputField::set_text_component(Text* label)
{
    m_label = label;
    show();
}

void InputField::show()
{
    if (auto* l = m_label.get())
        l->set_text(m_text);
}

bool InputField::append(std::string_view utf8)
{
    bool changed = false;
    // The limit counts UTF-16 units, so a four-byte character uses two; zero or less means no
    // limit.
    size_t units = m_limit > 0 ? engine::text::utf16_length(m_text) : 0;
    for (size_t i = 0; i < utf8.size();) {
        size_t n = sequence_length(static_cast<unsigned char>(utf8[i]));
        // A sequence cut off by the end of input is shortened to the bytes present.
        if (i + n > utf8.size())
            n = utf8.size() - i;
        std::string_view ch = utf8.substr(i, n);
        i += n;
        if (ch.size() == 1 && static_cast<unsigned char>(ch[0]) < 0x20)
            continue; // control characters are not text
        if (m_limit > 0) {
            size_t u = engine::text::utf16_length(ch);
            // Stops instead of skipping, so a later, shorter character cannot slip in after one
            // that did not fit.
            if (units + u > static_cast<size_t>(m_limit))
                break;
            units += u;
        }
        m_text.append(ch);
        changed = true;
    }
    return changed;
}

bool InputField::type_text(std::string_view utf8)
{
    if (!can_interact())
        return false;
    // Runs of text between the editing keys.
    size_t start = 0;
    // Runs one step past the end, so the last run is flushed like the others. Typing "ab", a
    // backspace, then "c" fires with "ab", "a" and "ac".
    for (size_t i = 0; i <= utf8.size(); ++i) {
        char c = i < utf8.size() ? utf8[i] : '\0';
        bool key = c == '\b' || c == '\n' || c == '\r';
        if (i < utf8.size() && !key)
            continue;
        if (i > start && append(utf8.substr(start, i - start))) {
            show();
            on_value_changed.invoke(m_text);
        }
        start = i + 1;
        if (c == '\b')
            backspace();
        else if (c == '\n' || c == '\r') {
            end_edit();
            // Input after a line break is dropped, so a CR LF pair ends the edit once.
            return true;
        }
    }
    return true;
}

void InputField::backspace()
{
    if (m_text.empty())
        return;
    m_text.erase(m_text.size() - last_char_length(m_text));
    show();
    on_value_changed.invoke(m_text);
}

void InputField::end_edit()
{
    bool had_focus = m_focused;
    // Cleared before the listeners run, so one that disables the field does not make on_disable
    // end the edit a second time.
    m_focused = false;
    if (had_focus)
        UIEvents::instance().clear_focus(*this);
    on_end_edit.invoke(m_text);
}

void InputField::focus()
{
    if (!can_interact())
        return;
    m_focused = true;
    UIEvents::instance().set_focus(*this);
}

void InputField::on_disable()
{
    Selectable::on_disable();
    if (m_focused)
        end_edit();
}

} // namespace engine
