#pragma once
// ZUDegreeController: countdowns of frame time (the magic cooldowns, keyed by
// magic index). Seconds count down by each frame's step, so a countdown stands
// still while the game is not running; its owner keeps the remaining seconds
// and re-creates the countdown from them.
//
// The step is the scaled frame time (speed buffs shorten countdowns), or, for
// an absolute-time table, the unscaled frame time, which also runs while the
// game clock is stopped (time scale 0).
//
// Every frame each countdown, paused or not, loses the step; one still running
// raises refreshed, one that reached 0 is queued and completes after the walk
// in the same frame, in walk order, having left the table first (its handler
// may start the same id again). Handlers may start, clear, complete or clear
// all countdowns during the walk or the completion pass: the walk visits a
// snapshot of the ids, and each queued id leaves the queue before its event,
// so nothing completes twice and a cleared countdown never completes.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "state/DegreeElem.h"

class ZUDegreeController : public engine::Component {
public:
    using myIntEvent = engine::Event<int32_t>;

    ZUDegreeController();
    ~ZUDegreeController() override;

    // isAbsulute: count unscaled seconds. The interval is not used (the table
    // runs every frame). Earlier content is dropped without events.
    void Init(bool isAbsulute, double interval);

    // An id already in the table: nothing. Raises started otherwise.
    void StartUpgradeWithDuration(int32_t id, double dur);
    // Adds dur (negative shortens) to the duration and the remaining time.
    void ExpendUpgradeWithDuration(int32_t id, double dur);
    // Completes the countdown now, before this returns.
    void ForceComplete(int32_t id);
    // Drops the countdown and any queued completion; no event.
    void ForceClear(int32_t id);
    void ForceClearAll();
    // Marks only: a paused countdown keeps counting and completes on time.
    void PauseUpgrade(int32_t id);
    void ResumeUpgrade(int32_t id);

    bool IsExist(int32_t id) const;
    // In the table and not marked paused.
    bool IsUpgrading(int32_t id) const;
    bool IsEndedUpgrade(int32_t id) const;
    // 0 when absent.
    double GetRemainTime(int32_t id) const;
    // Remaining share of the duration; 0 when absent or the duration is 0.
    float GetPercentTime(int32_t id) const;

    myIntEvent& OnStartedUpgrade() { return _onStartedUpgrade; }
    myIntEvent& OnRefreshedUpgrade() { return _onRefreshedUpgrade; }
    myIntEvent& OnCompletedUpgrade() { return _onCompletedUpgrade; }

    bool IsInited() const { return _isInited; }
    bool IsAbsoluteTime() const { return _isAbsoluteTime; }

protected:
    void update() override;

private:
    void PushBackCompleteQueue(const DegreeElem& element);
    void CleanCompleteQueue();
    void CompleteUpgrade(int32_t id);
    DegreeElem* GetUpgradeElem(int32_t id);
    const DegreeElem* GetUpgradeElem(int32_t id) const;
    bool FindFromCompleteQueue(int32_t id) const;

    bool _isInited = false;
    myIntEvent _onStartedUpgrade;
    myIntEvent _onRefreshedUpgrade;
    myIntEvent _onCompletedUpgrade;
    std::map<int32_t, DegreeElem> _map;
    std::vector<int32_t> _completeQueue;
    bool _isAbsoluteTime = false;
    // Ids of the frame step under way, reused from frame to frame.
    std::vector<int32_t> _walkIds;
};
