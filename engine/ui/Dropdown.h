#pragma once
// A choice among text options. value is an index clamped to the options
// (0 when there are none) and fires on_value_changed on a change; the caption
// label, if set, shows the chosen option.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class Dropdown : public Selectable {
public:
    Event<int32_t> on_value_changed;

    const std::vector<std::string>& options() const { return m_options; }
    // Re-clamps the value quietly.
    void set_options(std::vector<std::string> options);

    int value() const { return m_value; }
    void set_value(int index);
    void set_value_without_notify(int index);
    // A player's choice: set_value if it can interact.
    bool select(int index);

    void set_caption(Text* caption);

private:
    int clamp(int index) const;
    void show();

    std::vector<std::string> m_options;
    Ref<Text> m_caption;
    int m_value = 0;
};

} // namespace engine
