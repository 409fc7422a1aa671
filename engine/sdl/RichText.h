#pragma once
// Rich-text colour tags of a label, as the phone's text control reads them:
// <color=#RRGGBB>, <color=#RRGGBBAA>, <color="#RRGGBBAA"> (hex in any case)
// open a colour, </color> closes the innermost one; they nest. Any other "<"
// is literal text, so names escaped with U+200B after "<" never form a tag.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Color.h"

namespace engine::sdl {

struct TextRun {
    std::string text;
    // The tag colour in force; none = the label's own colour.
    std::optional<Color> color;
    bool operator==(const TextRun&) const = default;
};

class RichText {
public:
    // Runs in order; neighbours of the same colour are merged; no empty runs.
    static std::vector<TextRun> parse(std::string_view utf8);
    // Valid UTF-8 for drawing: each invalid byte becomes U+FFFD; zero-width
    // marks (U+200B, U+FEFF) that have no glyph are dropped.
    static std::string sanitize(std::string_view utf8);
};

} // namespace engine::sdl
