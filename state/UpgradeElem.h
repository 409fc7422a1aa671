#pragma once
// One countdown of a wall-clock timer table: it runs to an absolute end time
// in Unix UTC seconds. The record has no clock of its own; the table passes
// "now" in, so every table can run on an injected clock.
#include <cstdint>

template <class Id>
class BasicUpgradeElem {
public:
    BasicUpgradeElem() = default;
    BasicUpgradeElem(Id id, double endTime, bool autoRestart) { SetElem(id, endTime, autoRestart); }

    void SetElem(Id id, double endTime, bool autoRestart)
    {
        _id = id;
        _endTime = endTime;
        _isAutoRestart = autoRestart;
    }
    // Runs to endTime; the whole span from now counts as the duration.
    void Start(double endTime, double now)
    {
        _endTime = endTime;
        _remainTime = endTime - now;
        _duration = _remainTime;
        _isPause = false;
    }
    // Runs its last duration again from now.
    void Restart(double now)
    {
        _endTime = now + _duration;
        _remainTime = _endTime - now;
        _duration = _remainTime;
        _isPause = false;
    }
    void Refresh(double now) { _remainTime = _endTime - now; }
    // Freezes the remaining time; the end time stays.
    void Pause(double now)
    {
        if (_isPause)
            return;
        _remainTime = _endTime - now;
        _isPause = true;
    }
    void Resume() { _isPause = false; }
    void SetEndTimeForce(double endTime, double now)
    {
        _endTime = endTime;
        _remainTime = endTime - now;
    }
    bool IsEnd() const { return _remainTime <= 0.0; }

    Id GetID() const { return _id; }
    double GetRemainTime() const { return _remainTime; }
    double GetEndTime() const { return _endTime; }
    double GetDuration() const { return _duration; }
    bool IsPause() const { return _isPause; }
    void SetAutoRestart(bool autoRestart) { _isAutoRestart = autoRestart; }
    bool IsAutoRestart() const { return _isAutoRestart; }

private:
    Id _id = 0;
    double _endTime = 0.0;
    // As of the last start, refresh or pause; not live.
    double _remainTime = 0.0;
    double _duration = 0.0;
    bool _isPause = false;
    bool _isAutoRestart = false;
};

using UpgradeElem = BasicUpgradeElem<int32_t>;
using LongUpgradeElem = BasicUpgradeElem<int64_t>;
