#pragma once
// One countdown of the frame-time timer table: seconds left, counted down by
// frame steps. The pause flag is only a mark; it does not stop the countdown.
#include <cstdint>

class DegreeElem {
public:
    DegreeElem(int32_t id, double dur) : _id(id), _duration(dur), _remainTime(dur) {}

    void Refresh(double dt) { _remainTime -= dt; }
    // Lengthens (or, when negative, shortens) both the duration and the rest.
    void ExpendTime(double dur)
    {
        _duration += dur;
        _remainTime += dur;
    }
    void Pause() { _isPause = true; }
    void Resume() { _isPause = false; }
    bool IsEnd() const { return _remainTime <= 0.0; }

    int32_t GetID() const { return _id; }
    double GetRemainTime() const { return _remainTime; }
    double GetDuration() const { return _duration; }
    bool IsPause() const { return _isPause; }

private:
    int32_t _id = 0;
    double _duration = 0.0;
    double _remainTime = 0.0;
    bool _isPause = false;
};
