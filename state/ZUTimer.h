#pragma once
// ZUTimer: one delayed call of the named-timer service: after m_duration
// seconds of frame time, call the method m_doneFunc by name on m_target, with
// m_obj as its one argument when one was given. The target is held by weak
// handle: once it is destroyed the call is skipped, the timer still runs out.
// Timers belong to their ZUTimerController and are reused, never freed.
#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Value.h"

class ZUTimerController;

class ZUTimer {
public:
    explicit ZUTimer(ZUTimerController* tc) : m_tc(tc) {}

    // Sets up a fresh call; elapsed 0, pause and done cleared.
    void ResetTimer(const engine::Ref<engine::GameObject>& target, const std::string& func, float dur,
                    bool isRepeat, const engine::Value& obj, bool isUnscaled);
    // Adds dt unless paused or done. True when the call is due now; the timer
    // is already restarted (repeating, excess dropped) or done (one-shot) when
    // this returns, so the call may stop or reuse the timer freely.
    bool UpdateTimer(float dt);
    // Stopped timers are paused at once, so they never make their call.
    void Pause() { _isPause = true; }

    ZUTimerController* GetController() const { return m_tc; }
    const engine::Ref<engine::GameObject>& GetTarget() const { return m_target; }
    const std::string& GetDoneFunc() const { return m_doneFunc; }
    float GetDuration() const { return m_duration; }
    float GetElapsedTime() const { return m_elapsedTime; }
    bool IsRepeat() const { return m_isRepeat; }
    bool HasObj() const { return m_hasObj; }
    const engine::Value& GetObj() const { return m_obj; }
    bool IsPause() const { return _isPause; }
    bool IsDone() const { return _isDone; }
    // Counts unscaled seconds (runs while the game clock is stopped).
    bool IsUnscaled() const { return m_isUnscaled; }

private:
    friend class ZUTimerController;
    // Where the service keeps the timer.
    enum class Place { Pool, Pending, Active };

    ZUTimerController* m_tc = nullptr;
    float m_duration = 0.0f;
    float m_elapsedTime = 0.0f;
    engine::Ref<engine::GameObject> m_target;
    std::string m_doneFunc;
    bool m_isRepeat = false;
    bool m_hasObj = false;
    engine::Value m_obj;
    bool _isPause = false;
    bool _isDone = false;
    bool m_isUnscaled = false;
    Place m_place = Place::Pool;
    bool m_isMarked = false;
};
