#pragma once
// ZUStateMachine: an actor's numbered states, each with optional enter,
// update and exit actions. The owner keeps it on a child object ("sm",
// "smAttack"), adds every state once at set-up and advances it from its own
// per-frame step, at most once a frame.
//
// Contract:
// - A state's number is its position in the table: AddState appends, so add
//   states in ascending order from 0 with no gaps. The `state` argument is
//   only the caller's label.
// - TransferState(s): to the current state does nothing. Otherwise the old
//   state's exit action runs now, then s becomes current, the update delay is
//   cleared and the enter action is marked due.
// - UpdateState(): a due enter action runs and the call returns, so a state's
//   first update action runs on the frame after its enter action. Otherwise
//   the update action runs once the SetDelayUpdate delay (frame time, which
//   the global time scale scales) has passed; with no delay, every call.
// - Actions may transfer; a transfer inside an enter or update action takes
//   effect at once and its enter action runs at the next UpdateState.
// - Before the first transfer (state -1) or on a number outside the table,
//   UpdateState logs and does nothing.
#include <vector>

#include "battle/ZUStateRecord.h"
#include "engine/Component.h"

class ZUStateMachine : public engine::Component {
public:
    using Action = ZUStateRecord::Action;

    void AddState(int state, Action enterState, Action updateState, Action exitState);
    void TransferState(int state);
    void UpdateState();
    void SetDelayUpdate(float delayTime);
    int GetState() const { return m_currState; }
    int GetStateCount() const { return static_cast<int>(m_table.size()); }

private:
    const ZUStateRecord* Current() const;

    int m_currState = -1;
    std::vector<ZUStateRecord> m_table;
    bool m_isFirstUpdate = false;
    float m_delayTime = 0.0f;
    float elapsedTime = 0.0f;
};
