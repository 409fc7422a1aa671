#pragma once
// The in-game log console: the last MAX_LINES log lines and whether the
// console is shown. It sits on the main camera's object; a presenter draws
// it as an overlay while visible. Headless it only keeps its state.
#include <cstddef>
#include <deque>
#include <string>

#include "engine/Component.h"

namespace engine {

class LogConsole : public Component {
public:
    static constexpr size_t MAX_LINES = 200;

    bool visible() const { return m_visible; }
    void set_visible(bool visible) { m_visible = visible; }
    void toggle() { m_visible = !m_visible; }

    // Keeps the newest MAX_LINES lines.
    void add_line(std::string line);
    const std::deque<std::string>& lines() const { return m_lines; }

private:
    bool m_visible = false;
    std::deque<std::string> m_lines;
};

} // namespace engine
