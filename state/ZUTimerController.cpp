/*
 * Runs delayed calls by moving raw timer pointers between lists while m_allTimers owns the
 * objects. A start takes a timer from the pool to the append list; the next update moves it to the
 * active list, ticks it and sends its call when due. Stopping an active timer by target only marks
 * it, and the next update takes it out before it merges the new starts. That keeps the active list
 * stable while calls made from inside the tick start and stop timers.
 */
#include "state/ZUTimerController.h"

#include <algorithm>

#include "engine/Time.h"

ZUTimerController::ZUTimerController()
{
    MakeTimers(NUM_FIRST_TIMERS);
}

ZUTimerController::~ZUTimerController() = default;

void ZUTimerController::MakeTimers(int count)
{
    m_allTimers.reserve(m_allTimers.size() + static_cast<size_t>(count));
    // Room for every timer made, so handing one back to the pool does not reallocate.
    m_poolTimer.reserve(m_allTimers.capacity());
    for (int i = 0; i < count; ++i) {
        m_allTimers.push_back(std::make_unique<ZUTimer>(this));
        m_poolTimer.push_back(m_allTimers.back().get());
    }
}

void ZUTimerController::Start_Timer(const engine::Ref<engine::GameObject>& target, const std::string& func,
                                    float dur, bool isRepeat, const engine::Value& obj)
{
    StartTimer(target, func, dur, isRepeat, obj, false);
}

void ZUTimerController::Start_TimerUnscaled(const engine::Ref<engine::GameObject>& target, const std::string& func,
                                            float dur, bool isRepeat, const engine::Value& obj)
{
    StartTimer(target, func, dur, isRepeat, obj, true);
}

void ZUTimerController::StartTimer(const engine::Ref<engine::GameObject>& target, const std::string& func,
                                   float dur, bool isRepeat, const engine::Value& obj, bool isUnscaled)
{
    if (m_poolTimer.empty())
        MakeTimers(NUM_MORE_TIMERS);
    ZUTimer* timer = m_poolTimer.back();
    m_poolTimer.pop_back();
    timer->ResetTimer(target, func, dur, isRepeat, obj, isUnscaled);
    // Pending, not active: a start made by a call during the walk is first ticked in the next
    // update.
    timer->m_place = ZUTimer::Place::Pending;
    m_timerAppendList.push_back(timer);
}

template <class Match>
void ZUTimerController::StopWhere(Match match)
{
    // Marked rather than erased, because the tick may be walking this list by index.
    for (ZUTimer* timer : m_timerList)
        if (match(*timer))
            Mark(timer);
    // Pending starts are not walked by the tick, so they may go at once.
    std::erase_if(m_timerAppendList, [&](ZUTimer* timer) {
        if (!match(*timer))
            return false;
        ReturnToPool(timer);
        return true;
    });
}

void ZUTimerController::Stop_Timer(const engine::Ref<engine::GameObject>& target, const std::string& func,
                                   const engine::Value& obj)
{
    const bool anyObj = obj.is_none();
    StopWhere([&](const ZUTimer& timer) {
        return timer.m_target == target && timer.m_doneFunc == func && (anyObj || timer.m_obj == obj);
    });
}

void ZUTimerController::Stop_TimerAll(const engine::Ref<engine::GameObject>& target)
{
    StopWhere([&](const ZUTimer& timer) { return timer.m_target == target; });
}

void ZUTimerController::Stop_TimerAll()
{
    // Marked timers are still in the active list, so these two loops reach each timer that is out
    // of the pool.
    for (ZUTimer* timer : m_timerList)
        ReturnToPool(timer);
    for (ZUTimer* timer : m_timerAppendList)
        ReturnToPool(timer);
    m_timerList.clear();
    m_timerAppendList.clear();
    m_timerRemoveList.clear();
}

size_t ZUTimerController::GetLiveTimerCount() const
{
    size_t count = m_timerAppendList.size();
    // Stopped timers stay in the list until the next update, hence the test of the mark.
    for (const ZUTimer* timer : m_timerList)
        if (!timer->m_isMarked)
            ++count;
    return count;
}

void ZUTimerController::Mark(ZUTimer* timer)
{
    timer->Pause();
    // One entry per timer in the removal list, even when a one-shot call stops its own timer and
    // the tick then marks it as done.
    if (timer->m_isMarked)
        return;
    timer->m_isMarked = true;
    m_timerRemoveList.push_back(timer);
}

void ZUTimerController::TrashTimer(ZUTimer* timer)
{
    if (timer->m_place != ZUTimer::Place::Active)
        return;
    ReturnToPool(timer);
    std::erase(m_timerList, timer);
}

void ZUTimerController::ReturnToPool(ZUTimer* timer)
{
    // Without this test a timer returned twice would be in the pool twice and could be handed to
    // two starts at once.
    if (timer->m_place == ZUTimer::Place::Pool)
        return;
    timer->Pause();
    timer->m_place = ZUTimer::Place::Pool;
    // A free timer names no target.
    timer->m_target.reset();
    m_poolTimer.push_back(timer);
}

void ZUTimerController::update()
{
    if (!m_timerRemoveList.empty()) {
        for (ZUTimer* timer : m_timerRemoveList)
            TrashTimer(timer);
        m_timerRemoveList.clear();
    }
    if (!m_timerAppendList.empty()) {
        for (ZUTimer* timer : m_timerAppendList) {
            timer->m_place = ZUTimer::Place::Active;
            m_timerList.push_back(timer);
        }
        m_timerAppendList.clear();
    }

    const float scaled = engine::delta_time();
    const float unscaled = engine::unscaled_delta_time();
    // During the walk calls may only mark timers, add pending ones, or empty
    // the list (Stop_TimerAll), so walking by index stays valid.
    for (size_t i = 0; i < m_timerList.size(); ++i) {
        ZUTimer* timer = m_timerList[i];
        if (!timer->UpdateTimer(timer->m_isUnscaled ? unscaled : scaled))
            continue;
        CallTarget(*timer);
        // The call may have emptied the list through Stop_TimerAll, and its timer may already be
        // pooled or pending again for a new start. Marking it then would pause the new call, so it
        // must still sit at this index and be done.
        if (i < m_timerList.size() && m_timerList[i] == timer && timer->_isDone)
            Mark(timer);
    }
}

void ZUTimerController::CallTarget(const ZUTimer& timer)
{
    engine::GameObject* target = timer.m_target.get();
    if (!target)
        return;
    m_callFunc = timer.m_doneFunc;
    m_callObj = timer.m_hasObj ? timer.m_obj : engine::Value{};
    target->send(m_callFunc, m_callObj);
}
