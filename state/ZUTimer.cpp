/*
 * Counts the time of one delayed call and reports when it falls due; whoever ticks it makes the
 * call.
 */
#include "state/ZUTimer.h"

void ZUTimer::ResetTimer(const engine::Ref<engine::GameObject>& target, const std::string& func, float dur,
                         bool isRepeat, const engine::Value& obj, bool isUnscaled)
{
    m_target = target;
    m_doneFunc = func;
    m_duration = dur;
    m_isRepeat = isRepeat;
    m_obj = obj;
    m_hasObj = !obj.is_none();
    m_elapsedTime = 0.0f;
    _isPause = false;
    _isDone = false;
    m_isUnscaled = isUnscaled;
    // A reused timer may still carry its last mark; left set, Mark would skip it and it would not
    // be queued for removal.
    m_isMarked = false;
}

bool ZUTimer::UpdateTimer(float dt)
{
    if (_isPause || _isDone)
        return false;
    m_elapsedTime += dt;
    if (m_elapsedTime < m_duration)
        return false;
    // One call per due tick, however long the frame was.
    if (m_isRepeat)
        m_elapsedTime = 0.0f;
    else
        _isDone = true;
    return true;
}
