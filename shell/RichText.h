#pragma once
// Player names and server texts placed inside rich-text markup go through
// here, so a name such as "</color><size=300>x" stays plain text and cannot
// change how the rest of the label is drawn.
#include <string>
#include <string_view>

namespace RichText {

// The text made inert for markup (every "<" can no longer open a tag).
std::string EscapeRichText(std::string_view text);

} // namespace RichText
