#pragma once
// ZUTrigger: a one-shot notification latch with an option. One side switches
// it on (a tower calling its guards back); the other consumes it with Check.
// The timeout of SetOn is kept for callers but not used: the latch stays on
// until it is consumed or switched off.
#include "data/Defs.h"
#include "engine/Component.h"
#include "engine/Task.h"

class ZUTrigger : public engine::Component {
public:
    void SetOn(Defs::KIND_NOTIFY option, float timeout);
    void SetOff() { m_isOn = false; }
    // On: switches off and gives the stored option. Off: false with MAX.
    bool Check(Defs::KIND_NOTIFY& option);
    bool IsOn() const { return m_isOn; }
    // Waits 1 s of game time, then switches off.
    engine::Task ReturnTriggerOff();

private:
    bool m_isOn = false;
    Defs::KIND_NOTIFY m_optionInt = Defs::KIND_NOTIFY::MAX;
};
