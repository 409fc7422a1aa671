#pragma once
// Routes touches to the UI in frame phase 5, after the input is sampled.
//
// A beginning touch goes to the top-most hit's nearest pointer handler (down);
// at its end or cancel the same handler gets the up, wherever the touch is;
// an end over the same handler that never became a drag is a click. A touch
// that moves more than kDragThreshold pixels inside a scroll or table view
// becomes that view's drag. Typed text goes to the focused input field;
// a touch beginning elsewhere ends its edit.
//
// One per App (App::service), made by the first graphic or control.
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {

class Component;
class InputField;

class UIEvents {
public:
    static constexpr float kDragThreshold = 10.0f;

    static UIEvents& instance();
    UIEvents();
    UIEvents(const UIEvents&) = delete;
    UIEvents& operator=(const UIEvents&) = delete;

    InputField* focused() const;
    void set_focus(InputField& field);
    void clear_focus(InputField& field);

    // Phase 5.
    void process();

private:
    struct Press {
        int id = 0;
        Ref<Component> target;
        Ref<Component> drag;
        Vec2 start;
        Vec2 last;
        bool dragging = false;
    };

    Press* find(int id);
    void begin(int id, Vec2 pos);
    void move(Press& p, Vec2 pos);
    void finish(int id, Vec2 pos, bool cancelled);

    std::vector<Press> m_presses;
    Ref<InputField> m_focus;
};

} // namespace engine
