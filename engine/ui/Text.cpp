/*
 * Strips the label's colour tags on each call, leaving the stored string raw.
 */
#include "engine/ui/Text.h"

#include "engine/Text.h"

namespace engine {

std::string Text::stripped_text() const { return engine::text::strip_tags(m_text); }

} // namespace engine
