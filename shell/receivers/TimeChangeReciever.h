#pragma once
// Shows a broadcast remaining time alone ("H:MM:SS", hours from 3600 s on);
// a negative value empties it, and so does showing it again.
#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "shell/ZUValueReciever.h"

class TimeChangeReciever : public ZUValueReciever {
public:
    engine::Ref<engine::Text> _tTime;

    void Notify(int value) override;

protected:
    void awake() override;
    void start() override;
    void on_enable() override;

private:
    bool _isStarted = false;
};
