/*
 * Polls countdowns against a clock and raises events as they start, run and end. StartUpgrade puts
 * a pooled element into the map; update lets CheckUpgrade refresh the unpaused ones, then pause
 * and queue those that have ended. CleanCompleteQueue takes the entries off one by one, and
 * CompleteUpgrade restarts or removes the element before it raises the completed event. Records
 * move by unique_ptr between the pools and the map or queue, so each has one owner. Polling does
 * nothing until Init has run.
 */
#include "state/ZUUpgradeTable.h"

#include <algorithm>

#include "data/Formula.h"
#include "engine/Time.h"
#include "state/ZULocalUser.h"

namespace {
// The game clock: steady UTC shifted by the server's offset (read without
// creating the local user).
double GameNow() { return Formula::GetUnixTimeStampUTC(ZULocalUser::GetDiffUTC()); }
} // namespace

template <class Id>
ZUUpgradeTable<Id>::ZUUpgradeTable() = default;

template <class Id>
ZUUpgradeTable<Id>::~ZUUpgradeTable() = default;

template <class Id>
void ZUUpgradeTable<Id>::SetClock(NowFn now)
{
    _now = std::move(now);
}

template <class Id>
double ZUUpgradeTable<Id>::Now() const
{
    return _now ? _now() : GameNow();
}

template <class Id>
void ZUUpgradeTable<Id>::Init(float interval)
{
    _isInited = true;
    _map.clear();
    _completeQueue.clear();
    // Fresh pools instead of topped-up ones, so repeated Init calls don't make them grow.
    // Listeners and an injected clock are kept.
    _upgradeElPool = {};
    _completeElPool = {};
    FillUpgradeElementPool();
    FillCompleteElementPool();
    _elapsed = 0.0f;
    _interval = interval;
}

template <class Id>
void ZUUpgradeTable<Id>::update()
{
    if (!_isInited)
        return;
    // Scaled time paces only the polling. While the game clock stands still no poll comes, but end
    // times still pass and are noticed at the first poll afterwards.
    _elapsed += engine::delta_time();
    if (_elapsed < _interval)
        return;
    // The excess is dropped: at most one poll a frame.
    _elapsed = 0.0f;
    CheckUpgrade();
}

template <class Id>
void ZUUpgradeTable<Id>::StartUpgrade(Id id, double endTime, bool isAutoStart)
{
    const double now = Now();
    // With now at 1000, an end time of 900 becomes 1000, so the countdown never ends before it
    // starts.
    endTime = std::max(endTime, now);
    if (Elem* existing = GetUpgradeElem(id)) {
        if (isAutoStart)
            existing->SetAutoRestart(true);
        return;
    }
    std::unique_ptr<Elem> element = _upgradeElPool.ReuseItem();
    if (!element) {
        FillUpgradeElementPool();
        element = _upgradeElPool.ReuseItem();
    }
    element->SetElem(id, endTime, isAutoStart);
    element->Start(endTime, now);
    _map[id] = std::move(element);
    // Raised last: the handler finds the id in the map and may even clear it, since the element is
    // not touched afterwards.
    _onStartedUpgrade.invoke(id);
}

template <class Id>
void ZUUpgradeTable<Id>::StartUpgradeWithRemainTime(Id id, double remainTime, bool isAutoStart)
{
    const double now = Now();
    // StartUpgrade reads the clock again. If it sees 1000.01 where this read 1000.00, a remaining
    // time of 0 is simply raised to the later reading.
    StartUpgrade(id, remainTime > 0.0 ? now + remainTime : now, isAutoStart);
}

template <class Id>
void ZUUpgradeTable<Id>::SetEndTimeForce(Id id, double endTime)
{
    if (Elem* element = GetUpgradeElem(id))
        element->SetEndTimeForce(endTime, Now());
}

template <class Id>
void ZUUpgradeTable<Id>::RestartUpgrade(Id id)
{
    if (Elem* element = GetUpgradeElem(id))
        element->Restart(Now());
}

template <class Id>
void ZUUpgradeTable<Id>::PauseUpgrade(Id id)
{
    if (Elem* element = GetUpgradeElem(id))
        element->Pause(Now());
}

template <class Id>
void ZUUpgradeTable<Id>::ResumeUpgrade(Id id)
{
    if (Elem* element = GetUpgradeElem(id))
        element->Resume();
}

template <class Id>
void ZUUpgradeTable<Id>::ForceComplete(Id id)
{
    if (Elem* element = GetUpgradeElem(id)) {
        element->Pause(Now());
        PushBackCompleteQueue(*element);
    }
    // Empties the whole queue, also for an unknown id. Called from a handler during a poll, it
    // completes what that walk has queued so far without waiting for its end.
    CleanCompleteQueue();
}

template <class Id>
void ZUUpgradeTable<Id>::ForceClear(Id id)
{
    auto it = _map.find(id);
    // A completion is queued only while its element is in the map, so an id missing here has
    // nothing queued either.
    if (it == _map.end())
        return;
    it->second->Pause(Now());
    // Taken out before the erase, which would otherwise destroy the element instead of leaving it
    // for the pool.
    std::unique_ptr<Elem> element = std::move(it->second);
    _map.erase(it);
    _upgradeElPool.TrashItem(std::move(element));
    // A leftover entry would hit a later countdown of the same id: if 7 has ended and a handler
    // clears and restarts it, the old entry would complete the new 7 at once.
    auto queued = std::find_if(_completeQueue.begin(), _completeQueue.end(),
                               [id](const auto& entry) { return entry->GetID() == id; });
    if (queued != _completeQueue.end()) {
        std::unique_ptr<Completion> entry = std::move(*queued);
        _completeQueue.erase(queued);
        _completeElPool.TrashItem(std::move(entry));
    }
}

template <class Id>
void ZUUpgradeTable<Id>::ForceClearAll()
{
    const double now = Now();
    for (auto& [id, element] : _map) {
        element->Pause(now);
        _upgradeElPool.TrashItem(std::move(element));
    }
    // The loop left null pointers in the map, so it must be cleared before anything looks an id
    // up. The queue below is cleared for the same reason.
    _map.clear();
    for (auto& entry : _completeQueue)
        _completeElPool.TrashItem(std::move(entry));
    _completeQueue.clear();
}

template <class Id>
bool ZUUpgradeTable<Id>::IsExist(Id id) const
{
    return GetUpgradeElem(id) != nullptr || FindFromCompleteQueue(id);
}

template <class Id>
bool ZUUpgradeTable<Id>::IsUpgrading(Id id) const
{
    const Elem* element = GetUpgradeElem(id);
    return element && !element->IsPause();
}

template <class Id>
bool ZUUpgradeTable<Id>::IsEndedUpgrade(Id id) const
{
    if (FindFromCompleteQueue(id))
        return true;
    const Elem* element = GetUpgradeElem(id);
    return element && element->IsEnd();
}

template <class Id>
double ZUUpgradeTable<Id>::GetRemainTime(Id id) const
{
    const Elem* element = GetUpgradeElem(id);
    return element ? element->GetRemainTime() : 0.0;
}

template <class Id>
double ZUUpgradeTable<Id>::GetEndTime(Id id) const
{
    const Elem* element = GetUpgradeElem(id);
    return element ? element->GetEndTime() : Now();
}

template <class Id>
float ZUUpgradeTable<Id>::GetPercentTime(Id id) const
{
    const Elem* element = GetUpgradeElem(id);
    if (!element || element->GetDuration() == 0.0)
        return 0.0f;
    // With 50 of 200 seconds left this gives 0.25, using the remaining time as last stored, not
    // the clock.
    return static_cast<float>(element->GetRemainTime() / element->GetDuration());
}

template <class Id>
void ZUUpgradeTable<Id>::CheckUpgrade()
{
    // Handlers may change the table while we walk it: walk the ids as they
    // stood when the poll began and look each one up again.
    _walkIds.clear();
    for (const auto& [id, element] : _map)
        _walkIds.push_back(id);
    for (size_t i = 0; i < _walkIds.size(); ++i) {
        const Id id = _walkIds[i];
        Elem* element = GetUpgradeElem(id);
        // Skips ended elements still waiting for their completion as well as those the owner
        // paused.
        if (!element || element->IsPause())
            continue;
        // Read anew for each id: an earlier handler may have restarted this one, and a reading
        // from before the walk could then lie ahead of its start.
        const double now = Now();
        element->Refresh(now);
        if (element->IsEnd()) {
            // The element stays in the map until its completion; the pause keeps polls from
            // handling it again and makes IsUpgrading false.
            element->Pause(now);
            PushBackCompleteQueue(*element);
            continue;
        }
        _onRefreshedUpgrade.invoke(id);
    }
    CleanCompleteQueue();
}

template <class Id>
void ZUUpgradeTable<Id>::PushBackCompleteQueue(const Elem& element)
{
    // ForceComplete on an id that is already queued therefore adds no second completion.
    if (FindFromCompleteQueue(element.GetID()))
        return;
    std::unique_ptr<Completion> entry = _completeElPool.ReuseItem();
    if (!entry) {
        FillCompleteElementPool();
        entry = _completeElPool.ReuseItem();
    }
    entry->SetID(element.GetID());
    // A copy taken now: turning auto-restart on while the id is queued does not change this
    // completion.
    entry->SetAutoRestart(element.IsAutoRestart());
    _completeQueue.push_back(std::move(entry));
}

template <class Id>
void ZUUpgradeTable<Id>::CleanCompleteQueue()
{
    // Each entry leaves the queue before its event, so a handler that
    // completes, clears or restarts the pass (or clears everything) can never
    // have an entry handled twice.
    while (!_completeQueue.empty()) {
        std::unique_ptr<Completion> entry = std::move(_completeQueue.front());
        _completeQueue.erase(_completeQueue.begin());
        // Id and flag are read before the record goes back to the pool, where a handler's own
        // completion may reuse it.
        const Id id = entry->GetID();
        const bool isAutoRestart = entry->IsAutoRestart();
        _completeElPool.TrashItem(std::move(entry));
        CompleteUpgrade(id, isAutoRestart);
    }
}

template <class Id>
void ZUUpgradeTable<Id>::CompleteUpgrade(Id id, bool isAutoRestart)
{
    auto it = _map.find(id);
    if (it == _map.end())
        return;
    if (isAutoRestart) {
        // Restarts from the moment of completion, not from the old end time: a 60 second countdown
        // due at 1000 but completed at 1000.03 next ends at 1060.03.
        it->second->Restart(Now());
    } else {
        std::unique_ptr<Elem> element = std::move(it->second);
        _map.erase(it);
        _upgradeElPool.TrashItem(std::move(element));
    }
    // The handler may change the map, so the iterator must not be used after this.
    _onCompletedUpgrade.invoke(id);
}

template <class Id>
typename ZUUpgradeTable<Id>::Elem* ZUUpgradeTable<Id>::GetUpgradeElem(Id id) const
{
    auto it = _map.find(id);
    return it == _map.end() ? nullptr : it->second.get();
}

template <class Id>
bool ZUUpgradeTable<Id>::FindFromCompleteQueue(Id id) const
{
    return std::any_of(_completeQueue.begin(), _completeQueue.end(),
                       [id](const auto& entry) { return entry->GetID() == id; });
}

template <class Id>
void ZUUpgradeTable<Id>::FillUpgradeElementPool()
{
    // The ids 0 to 2 are only fillers; SetElem overwrites them when a record is taken from the
    // pool.
    for (int i = 0; i < NUM_BASE_UPGRADE_ELELMENT; ++i)
        _upgradeElPool.AddItemsToPool(std::make_unique<Elem>(static_cast<Id>(i), 0.0, false));
}

template <class Id>
void ZUUpgradeTable<Id>::FillCompleteElementPool()
{
    for (int i = 0; i < NUM_BASE_UPGRADE_ELELMENT; ++i)
        _completeElPool.AddItemsToPool(std::make_unique<Completion>(static_cast<Id>(i), false));
}

// The member bodies are visible only in this file, so another id type needs its own instantiation
// here and an extern line in the header.
template class ZUUpgradeTable<int32_t>;
template class ZUUpgradeTable<int64_t>;
