#pragma once
// A text label. The string is UTF-8 and kept raw, rich-text colour tags
// (<color=#RRGGBB>, <color=#RRGGBBAA>, </color>) included; the window honours
// them. Font size in pixels; with best fit on, the window shrinks the size
// between min and max so the text fits its rectangle. A disabled text is
// neither drawn nor hit.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
public:
    const std::string& text() const { return m_text; }
    void set_text(std::string text) { m_text = std::move(text); }
    // The text with its tags removed (what a reader sees).
    std::string stripped_text() const;

    int font_size() const { return m_fontSize; }
    void set_font_size(int size) { m_fontSize = size; }
    bool best_fit() const { return m_bestFit; }
    void set_best_fit(bool on) { m_bestFit = on; }
    int min_size() const { return m_minSize; }
    int max_size() const { return m_maxSize; }
    void set_best_fit_range(int min_size, int max_size)
    {
        m_minSize = min_size;
        m_maxSize = max_size;
    }
    TextAnchor alignment() const { return m_alignment; }
    void set_alignment(TextAnchor a) { m_alignment = a; }

private:
    std::string m_text;
    int m_fontSize = 14;
    int m_minSize = 10;
    int m_maxSize = 40;
    bool m_bestFit = false;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
};

} // namespace engine
