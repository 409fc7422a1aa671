#pragma once
// A one-line text entry. set_text fires nothing (builders and screens fill
// it). Typing (type_text, or text typed while it has focus) appends within
// the character limit, counted in UTF-16 units like the phone's field (0: no
// limit); a character that would cross the limit is dropped whole, so a
// surrogate pair is never split. Each typed change fires on_value_changed;
// end_edit (Enter, focus loss, the harness) fires on_end_edit with the text.
#include <string>

#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class InputField : public Selectable {
public:
    Event<std::string> on_value_changed;
    Event<std::string> on_end_edit;

    const std::string& text() const { return m_text; }
    void set_text(std::string text);

    int character_limit() const { return m_limit; }
    void set_character_limit(int limit) { m_limit = limit < 0 ? 0 : limit; }

    // The label that shows the text, kept in step (optional).
    void set_text_component(Text* label);

    // Typed input: printable text is appended; "\b" deletes the last
    // character; "\n" or "\r" ends the edit. Refused unless it can interact.
    bool type_text(std::string_view utf8);
    void backspace();
    void end_edit();

    bool focused() const { return m_focused; }
    // Focus comes with a click; the UI events send typed text to the focused field.
    void focus();

    void on_pointer_click(const PointerEvent&) override { focus(); }

protected:
    void on_disable() override;

private:
    void show();
    bool append(std::string_view utf8);

    std::string m_text;
    Ref<Text> m_label;
    int m_limit = 0;
    bool m_focused = false;
};

} // namespace engine
