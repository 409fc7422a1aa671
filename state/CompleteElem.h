#pragma once
// One ended countdown waiting for its completion event in a wall-clock timer
// table; the auto-restart flag is copied from the countdown when it is queued.
#include <cstdint>

template <class Id>
class BasicCompleteElem {
public:
    BasicCompleteElem() = default;
    BasicCompleteElem(Id id, bool autoRestart) : _id(id), _isAutoRestart(autoRestart) {}

    Id GetID() const { return _id; }
    void SetID(Id id) { _id = id; }
    void SetAutoRestart(bool autoRestart) { _isAutoRestart = autoRestart; }
    bool IsAutoRestart() const { return _isAutoRestart; }

private:
    Id _id = 0;
    bool _isAutoRestart = false;
};

using CompleteElem = BasicCompleteElem<int32_t>;
using LongCompleteElem = BasicCompleteElem<int64_t>;
