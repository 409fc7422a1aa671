/*
 * Appends at the back and drops from the front, oldest line first.
 */
#include "engine/ui/LogConsole.h"

namespace engine {

void LogConsole::add_line(std::string line)
{
    m_lines.push_back(std::move(line));
    while (m_lines.size() > MAX_LINES)
        m_lines.pop_front();
}

} // namespace engine
