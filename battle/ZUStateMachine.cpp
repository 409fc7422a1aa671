/*
 * Runs the actions of the current state from a table indexed by its number. A transfer runs the
 * exit action at once but leaves the enter action to the next UpdateState, which spends that whole
 * call on it. Actions are copied before they run, since they may change the table that holds them.
 */
#include "battle/ZUStateMachine.h"

#include <spdlog/spdlog.h>

#include "engine/Time.h"

void ZUStateMachine::AddState(int /*state*/, Action enterState, Action updateState, Action exitState)
{
    m_table.push_back({std::move(enterState), std::move(updateState), std::move(exitState)});
}

const ZUStateRecord* ZUStateMachine::Current() const
{
    if (m_currState < 0 || m_currState >= static_cast<int>(m_table.size()))
        return nullptr;
    return &m_table[static_cast<size_t>(m_currState)];
}

void ZUStateMachine::TransferState(int state)
{
    if (state == m_currState)
        return;
    if (const ZUStateRecord* old = Current()) {
        // Copied: the exit action may add states or otherwise touch the table.
        Action exit = old->m_ExitState;
        if (exit)
            exit();
    }
    // Set after the exit action, which therefore still sees the old number in GetState.
    m_currState = state;
    m_delayTime = 0.0f;
    elapsedTime = 0.0f;
    m_isFirstUpdate = true;
}

void ZUStateMachine::UpdateState()
{
    const ZUStateRecord* rec = Current();
    if (m_isFirstUpdate) {
        m_isFirstUpdate = false;
        if (rec && rec->m_EnterState) {
            Action enter = rec->m_EnterState;
            enter();
        }
        return;
    }
    if (!rec) {
        spdlog::error(" m_currState :{}", m_currState);
        return;
    }
    if (!rec->m_UpdateState)
        return;
    elapsedTime += engine::delta_time();
    if (elapsedTime >= m_delayTime) {
        // Cleared before the action runs, so a SetDelayUpdate made inside it holds. A delay covers
        // one update and must be set again for the next.
        elapsedTime = 0.0f;
        m_delayTime = 0.0f;
        Action update = rec->m_UpdateState;
        update();
    }
}

void ZUStateMachine::SetDelayUpdate(float delayTime)
{
    m_delayTime = delayTime;
    elapsedTime = 0.0f;
}
