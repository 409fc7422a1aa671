#pragma once
// An enemy minion's health bar in a PVP battle: the PVP battle screen binds it
// to its slot's key with Regist and unbinds it with Unregist. Values are
// thousandths of the maximum (1000 = a full bar); until the first Regist it
// ignores them.
#include "engine/Handle.h"
#include "engine/ui/Slider.h"
#include "shell/ZUValueReciever.h"

class HpReciever : public ZUValueReciever {
public:
    engine::Ref<engine::Slider> _sliderHp;

    void Regist();
    // The registration goes; the bar keeps its last value.
    void Unregist();
    void Notify(int value) override;
    bool IsStarted() const { return _isStarted; }

protected:
    void start() override;

private:
    bool _isStarted = false;
};
