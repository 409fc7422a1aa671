/*
 * Ages a table of countdowns once per frame and reports their start, progress and end through
 * three events. The frame walk and ForceComplete() both put finished ids into one queue, which
 * CleanCompleteQueue() drains through CompleteUpgrade(). Event handlers run in the middle of these
 * methods and may change the table or the queue, so ids are looked up again and no element pointer
 * or iterator is used after an event. Frame steps have no effect until Init() has run.
 */
#include "state/ZUDegreeController.h"

#include <algorithm>

#include "engine/Time.h"

ZUDegreeController::ZUDegreeController() = default;
ZUDegreeController::~ZUDegreeController() = default;

void ZUDegreeController::Init(bool isAbsulute, double /*interval*/)
{
    _isInited = true;
    _isAbsoluteTime = isAbsulute;
    // Only countdowns and queued completions go; handlers bound to the three events stay bound.
    _map.clear();
    _completeQueue.clear();
}

void ZUDegreeController::update()
{
    if (!_isInited || _map.empty())
        return;
    // Unscaled time comes straight from the engine rather than by dividing
    // out the time scale, which is 0 while the game clock is stopped.
    const float dt = _isAbsoluteTime ? engine::unscaled_delta_time() : engine::delta_time();

    // A countdown started by a handler during the walk is not in this snapshot, so it loses its
    // first step in the next frame.
    _walkIds.clear();
    for (const auto& [id, element] : _map)
        _walkIds.push_back(id);
    for (const int32_t id : _walkIds) {
        DegreeElem* element = GetUpgradeElem(id);
        if (!element)
            continue;
        element->Refresh(dt);
        if (element->IsEnd()) {
            element->Pause();
            // The element stays in the map until the queue is drained, so IsExist() and
            // IsEndedUpgrade() are still true for it in later refreshed handlers of this walk.
            PushBackCompleteQueue(*element);
            continue;
        }
        _onRefreshedUpgrade.invoke(id);
    }
    CleanCompleteQueue();
}

void ZUDegreeController::StartUpgradeWithDuration(int32_t id, double dur)
{
    if (GetUpgradeElem(id))
        return;
    // Inserted before the event, so a started handler can already query or change the countdown.
    _map.emplace(id, DegreeElem(id, dur));
    _onStartedUpgrade.invoke(id);
}

void ZUDegreeController::ExpendUpgradeWithDuration(int32_t id, double dur)
{
    if (DegreeElem* element = GetUpgradeElem(id))
        element->ExpendTime(dur);
}

void ZUDegreeController::ForceComplete(int32_t id)
{
    if (DegreeElem* element = GetUpgradeElem(id)) {
        element->Pause();
        PushBackCompleteQueue(*element);
    }
    // Drains the whole queue: called from a refreshed handler, this also completes ids that the
    // walk queued earlier.
    CleanCompleteQueue();
}

void ZUDegreeController::ForceClear(int32_t id)
{
    auto it = _map.find(id);
    if (it == _map.end())
        return;
    _map.erase(it);
    // A leftover queue entry would complete a new countdown started under the same id.
    std::erase(_completeQueue, id);
}

void ZUDegreeController::ForceClearAll()
{
    _map.clear();
    _completeQueue.clear();
}

void ZUDegreeController::PauseUpgrade(int32_t id)
{
    if (DegreeElem* element = GetUpgradeElem(id))
        element->Pause();
}

void ZUDegreeController::ResumeUpgrade(int32_t id)
{
    if (DegreeElem* element = GetUpgradeElem(id))
        element->Resume();
}

bool ZUDegreeController::IsExist(int32_t id) const
{
    return GetUpgradeElem(id) != nullptr || FindFromCompleteQueue(id);
}

bool ZUDegreeController::IsUpgrading(int32_t id) const
{
    const DegreeElem* element = GetUpgradeElem(id);
    return element && !element->IsPause();
}

bool ZUDegreeController::IsEndedUpgrade(int32_t id) const
{
    if (FindFromCompleteQueue(id))
        return true;
    const DegreeElem* element = GetUpgradeElem(id);
    return element && element->IsEnd();
}

double ZUDegreeController::GetRemainTime(int32_t id) const
{
    const DegreeElem* element = GetUpgradeElem(id);
    return element ? element->GetRemainTime() : 0.0;
}

float ZUDegreeController::GetPercentTime(int32_t id) const
{
    const DegreeElem* element = GetUpgradeElem(id);
    // Guards the division; otherwise 3 seconds left of 12 give 0.25.
    if (!element || element->GetDuration() == 0.0)
        return 0.0f;
    return static_cast<float>(element->GetRemainTime() / element->GetDuration());
}

void ZUDegreeController::PushBackCompleteQueue(const DegreeElem& element)
{
    if (!FindFromCompleteQueue(element.GetID()))
        _completeQueue.push_back(element.GetID());
}

void ZUDegreeController::CleanCompleteQueue()
{
    // Each id leaves the queue before its event (see the header).
    while (!_completeQueue.empty()) {
        // The front is read afresh on each pass because a handler may append to the queue, clear
        // it or drain it through ForceComplete().
        const int32_t id = _completeQueue.front();
        _completeQueue.erase(_completeQueue.begin());
        CompleteUpgrade(id);
    }
}

void ZUDegreeController::CompleteUpgrade(int32_t id)
{
    auto it = _map.find(id);
    if (it == _map.end())
        return;
    // StartUpgradeWithDuration() ignores an id still in the table, so a restart from the handler
    // needs this erase first.
    _map.erase(it);
    _onCompletedUpgrade.invoke(id);
}

DegreeElem* ZUDegreeController::GetUpgradeElem(int32_t id)
{
    // Map nodes do not move, so the pointer stays valid until this id is erased.
    auto it = _map.find(id);
    return it == _map.end() ? nullptr : &it->second;
}

const DegreeElem* ZUDegreeController::GetUpgradeElem(int32_t id) const
{
    auto it = _map.find(id);
    return it == _map.end() ? nullptr : &it->second;
}

bool ZUDegreeController::FindFromCompleteQueue(int32_t id) const
{
    return std::find(_completeQueue.begin(), _completeQueue.end(), id) != _completeQueue.end();
}
