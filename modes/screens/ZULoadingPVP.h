#pragma once
// The curtain between a PVP start request and the PVP battle, up for at
// least _timeLoading (1 s). A start reply within that second switches the
// battle to PVP mode 0.5 s after the reply; a later one switches at once.
// Then the curtain plays "ending" and hides 0.5 s later. A failed call (the
// client's error notification, {"req": 1}) lifts it without switching.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Task.h"
#include "engine/Value.h"
#include "engine/anim/Animator.h"

class ZULoadingPVP : public engine::Component {
public:
    static constexpr float TIME_CLOSING = 0.5f;

    float _timeLoading = 1.0f;
    engine::Ref<engine::Animator> _anim;

    void Show();
    // The named timer's message: the curtain's least time is up.
    void Wait_Loading();
    // The start reply: switches the battle to PVP mode and lifts the curtain.
    void Load();
    // {"req": 1}: a failed call; the curtain lifts, the battle stays.
    void NotifyReq(const engine::Value& dict);
    // Plays "ending" and hides TIME_CLOSING later.
    void Lift();

    bool IsTimeUp() const { return _timeUpLoading; }

    const engine::MethodTable* method_table() const override;

private:
    engine::Task SwitchAfter(float seconds);
    engine::Task HideAfterEnding();

    bool _timeUpLoading = false;
    engine::TaskHandle _task;
};
