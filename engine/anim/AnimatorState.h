#pragma once
// An authored state of a trigger animator: a duration, a loop flag, events
// that call a method by name on the animator's object at set times, and the
// state that follows a non-looping one (empty: the entry state).
#include <string>
#include <vector>

#include "engine/Value.h"

namespace engine {

struct AnimatorEvent {
    float time = 0.0f;
    std::string method;
    Value arg;
};

struct AnimatorState {
    std::string name;
    float duration = 0.0f;
    bool loop = false;
    std::vector<AnimatorEvent> events;
    std::string next;
};

} // namespace engine
