#pragma once
// A button that repeats while held: after `durationThreshold` seconds of
// holding it fires onLongPress every `_durClick` seconds; every release
// fires onLongFinish (a short tap too). Game time, so a speed buff repeats
// faster.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/PointerHandler.h"

class BtnLongContinue : public engine::Component, public engine::PointerHandler {
public:
    float durationThreshold = 1.0f;
    float _durClick = 0.1f;
    engine::Event<> onLongPress;
    engine::Event<> onLongFinish;

    void on_pointer_down(const engine::PointerEvent&) override;
    void on_pointer_up(const engine::PointerEvent&) override;

    bool IsPointerDown() const { return isPointerDown; }

protected:
    void update() override;

private:
    bool isPointerDown = false;
    float timePressStarted = 0.0f;
    float _elasedTime = 0.0f;
};
