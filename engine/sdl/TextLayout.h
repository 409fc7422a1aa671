#pragma once
// Word wrap of rich-text runs into lines, with the width of a piece of text
// given by the caller (the font), so it can be checked without one.
//
// Breaks: at blanks, at "\n", and before and after each CJK ideograph, kana or
// full-width sign (those scripts have no blanks). A word is not broken at a
// colour change ("Lv.<color=#..>5</color>" stays one word); a word wider than
// the line is broken between characters. Blanks at a wrapped line's start are
// dropped and trailing blanks do not count to a line's width.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdl/RichText.h"
#include "engine/ui/Color.h"

namespace engine::sdl {

struct LineSegment {
    std::string text;
    std::optional<Color> color;
    float width = 0.0f;
};

struct TextLine {
    std::vector<LineSegment> segments;
    float width = 0.0f;
};

class TextLayout {
public:
    using Measure = std::function<float(std::string_view)>;

    // max_width <= 0: no wrapping, only "\n" breaks.
    static std::vector<TextLine> wrap(const std::vector<TextRun>& runs, float max_width, const Measure& measure);
    // Widest line.
    static float width(const std::vector<TextLine>& lines);
};

} // namespace engine::sdl
