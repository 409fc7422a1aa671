/*
 * Forwards to the engine's escaping, so labels share one rule.
 */
#include "shell/RichText.h"

#include "engine/Text.h"

namespace RichText {

std::string EscapeRichText(std::string_view text)
{
    return engine::text::escape_rich_text(text);
}

} // namespace RichText
