#pragma once
// ZUTimerController: the game's delayed calls. After a duration of scaled
// frame time it calls a method by name on a target scene object (held by weak
// handle), once or repeatedly, optionally with one argument. A destroyed
// target or a missing method is skipped silently.
//
// Timing: a timer counts from the first tick after its start, and that tick
// already adds its frame time (duration 0 calls in that first tick). A
// repeating timer calls once per due tick and restarts from 0. Unscaled timers
// run while the game clock is stopped (quit countdowns).
//
// Stops take effect at once: a stopped timer never makes its call, not even
// later in the tick that stopped it, and stops also drop matching timers
// started earlier in the same frame (so a dying actor's fresh timers go with
// it). Stop then start in one frame leaves exactly the new timer. Arguments
// compare by value (a minion's recall is cancelled by its id).
//
// Timers are pooled: 100 made up front, 50 more whenever a start finds the
// pool empty; starts and stops only move timers between the pool and the
// lists. Calls may start and stop timers, stop everything, or destroy
// objects while the tick runs.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Value.h"
#include "state/ZUTimer.h"

class ZUTimerController : public engine::Component {
public:
    static constexpr int NUM_FIRST_TIMERS = 100;
    static constexpr int NUM_MORE_TIMERS = 50;

    ZUTimerController();
    ~ZUTimerController() override;

    // Calls `func` on `target` after `dur` seconds of scaled time; with a
    // non-none `obj` as its argument. Duplicates are allowed.
    void Start_Timer(const engine::Ref<engine::GameObject>& target, const std::string& func, float dur,
                     bool isRepeat, const engine::Value& obj = {});
    // The same on unscaled time.
    void Start_TimerUnscaled(const engine::Ref<engine::GameObject>& target, const std::string& func, float dur,
                             bool isRepeat, const engine::Value& obj = {});
    // Stops the timers of `func` on `target`; with a non-none `obj` only those
    // whose argument equals it.
    void Stop_Timer(const engine::Ref<engine::GameObject>& target, const std::string& func,
                    const engine::Value& obj = {});
    // Stops every timer of `target`.
    void Stop_TimerAll(const engine::Ref<engine::GameObject>& target);
    // Returns every timer to the pool at once; no call is made.
    void Stop_TimerAll();

    // Timers started or running and not stopped.
    size_t GetLiveTimerCount() const;
    size_t GetPoolCount() const { return m_poolTimer.size(); }
    // Every timer made so far.
    size_t GetMadeTimerCount() const { return m_allTimers.size(); }

protected:
    void update() override;

private:
    void StartTimer(const engine::Ref<engine::GameObject>& target, const std::string& func, float dur,
                    bool isRepeat, const engine::Value& obj, bool isUnscaled);
    // Stops the timers `match` accepts: running ones are paused and marked,
    // pending ones go straight back to the pool.
    template <class Match>
    void StopWhere(Match match);
    void Mark(ZUTimer* timer);
    void TrashTimer(ZUTimer* timer);
    void ReturnToPool(ZUTimer* timer);
    void MakeTimers(int count);
    void CallTarget(const ZUTimer& timer);

    std::vector<std::unique_ptr<ZUTimer>> m_allTimers;
    std::vector<ZUTimer*> m_timerList;
    std::vector<ZUTimer*> m_timerAppendList;
    std::vector<ZUTimer*> m_timerRemoveList;
    std::vector<ZUTimer*> m_poolTimer;
    // The call under way, copied out so the call may reuse its timer.
    std::string m_callFunc;
    engine::Value m_callObj;
};
