#pragma once
// One state of a ZUStateMachine: the actions run when the state is entered,
// on each later frame, and when it is left. Any of them may be empty.
#include <functional>

struct ZUStateRecord {
    using Action = std::function<void()>;

    Action m_EnterState;
    Action m_UpdateState;
    Action m_ExitState;
};
