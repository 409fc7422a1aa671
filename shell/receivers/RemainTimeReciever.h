#pragma once
// Shows a broadcast remaining time as "<uiRemainTime>: H:MM:SS"; a negative
// value (a finished timer) empties it. Shown again, it stays empty until the
// next broadcast, so a stale time never lingers.
#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "shell/ZUValueReciever.h"

class RemainTimeReciever : public ZUValueReciever {
public:
    engine::Ref<engine::Text> _tTime;

    void Notify(int value) override;

protected:
    void start() override;
    void on_enable() override;

private:
    bool _isStarted = false;
};
