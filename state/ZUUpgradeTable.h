#pragma once
// The wall-clock timer table behind ZUUpgradeController (32-bit ids) and
// ZULongUpgradeController (64-bit ids).
//
// Countdowns keyed by the owner's id run to absolute end times on the game
// clock, so a countdown re-created from a saved end time after the app was
// closed goes on where it should. The table polls every `interval` seconds of
// scaled frame time (at most once a frame) and raises started, refreshed
// (once per poll while running) and completed events that carry only the id.
//
// Rules owners rely on:
// - Starting an id already in the table changes nothing (isAutoStart true only
//   turns auto-restart on); re-time by ForceClear then StartUpgrade, or use
//   SetEndTimeForce.
// - A countdown ending at or before now completes at the next poll.
// - When a non-restarting countdown completes, its id has already left the
//   table, so the completion handler may start the same id again; the new
//   countdown is polled from the next poll on.
// - Countdowns ending in one poll complete after the walk, in walk order, one
//   completion each.
// - Handlers may start, clear, complete or clear all countdowns of the same
//   table during a poll or a completion pass: the walk visits a snapshot of
//   the ids and skips any that left meanwhile, and each queued completion is
//   taken off the queue before its event, so nothing completes twice and a
//   cleared countdown never completes.
// - A pause freezes the stored remaining time but not the end time; the
//   table's own pause holds ended countdowns until their completion.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "state/CompleteElem.h"
#include "state/UpgradeElem.h"
#include "state/ZUPool.h"

template <class Id>
class ZUUpgradeTable : public engine::Component {
public:
    using IdEvent = engine::Event<Id>;
    using Elem = BasicUpgradeElem<Id>;
    using Completion = BasicCompleteElem<Id>;
    // Unix UTC seconds of "now".
    using NowFn = std::function<double()>;

    // Records made at a time whenever a pool runs dry.
    static constexpr int NUM_BASE_UPGRADE_ELELMENT = 3;

    ZUUpgradeTable();
    ~ZUUpgradeTable() override;

    // Starts polling every `interval` scaled seconds. Earlier content is
    // dropped without events.
    void Init(float interval);

    // An end time before now counts as now. Raises started for a new id.
    void StartUpgrade(Id id, double endTime, bool isAutoStart);
    // Ends remainTime seconds from now (now when remainTime <= 0).
    void StartUpgradeWithRemainTime(Id id, double remainTime, bool isAutoStart);
    // Moves the end time of a countdown; no event.
    void SetEndTimeForce(Id id, double endTime);
    // Runs the countdown's last duration again from now; no event.
    void RestartUpgrade(Id id);
    void PauseUpgrade(Id id);
    void ResumeUpgrade(Id id);
    // Ends the countdown now: its completion event is raised before this
    // returns (along with any other queued completion).
    void ForceComplete(Id id);
    // Drops the countdown and any queued completion; no event.
    void ForceClear(Id id);
    void ForceClearAll();

    // In the table or waiting for completion.
    bool IsExist(Id id) const;
    // In the table and not paused.
    bool IsUpgrading(Id id) const;
    // Waiting for completion, or its stored remaining time is <= 0.
    bool IsEndedUpgrade(Id id) const;
    // As of the last poll, start or pause; 0 when absent.
    double GetRemainTime(Id id) const;
    // Now when absent.
    double GetEndTime(Id id) const;
    // Remaining share of the duration: 1 at the start, 0 at the end; 0 when
    // absent or the duration is 0.
    float GetPercentTime(Id id) const;

    IdEvent& OnStartedUpgrade() { return _onStartedUpgrade; }
    IdEvent& OnRefreshedUpgrade() { return _onRefreshedUpgrade; }
    IdEvent& OnCompletedUpgrade() { return _onCompletedUpgrade; }

    bool IsInited() const { return _isInited; }
    float GetInterval() const { return _interval; }
    // The clock the table reads; the game clock unless a test injects one.
    // An empty function restores the game clock.
    void SetClock(NowFn now);

protected:
    void update() override;

private:
    void CheckUpgrade();
    void PushBackCompleteQueue(const Elem& element);
    void CleanCompleteQueue();
    void CompleteUpgrade(Id id, bool isAutoRestart);
    Elem* GetUpgradeElem(Id id) const;
    bool FindFromCompleteQueue(Id id) const;
    void FillUpgradeElementPool();
    void FillCompleteElementPool();
    double Now() const;

    bool _isInited = false;
    float _interval = 0.04f;
    IdEvent _onStartedUpgrade;
    IdEvent _onRefreshedUpgrade;
    IdEvent _onCompletedUpgrade;
    float _elapsed = 0.0f;
    std::map<Id, std::unique_ptr<Elem>> _map;
    std::vector<std::unique_ptr<Completion>> _completeQueue;
    ZUPool<Elem> _upgradeElPool;
    ZUPool<Completion> _completeElPool;
    // Ids of the poll under way, reused from poll to poll.
    std::vector<Id> _walkIds;
    NowFn _now;
};

extern template class ZUUpgradeTable<int32_t>;
extern template class ZUUpgradeTable<int64_t>;
