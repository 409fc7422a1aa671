/*
 * Latches one option until Check takes it; setting it again before that overwrites the earlier
 * option, so only the latest is delivered.
 */
#include "battle/ZUTrigger.h"

void ZUTrigger::SetOn(Defs::KIND_NOTIFY option, float /*timeout*/)
{
    m_optionInt = option;
    m_isOn = true;
}

bool ZUTrigger::Check(Defs::KIND_NOTIFY& option)
{
    if (!m_isOn) {
        option = Defs::KIND_NOTIFY::MAX;
        return false;
    }
    m_isOn = false;
    option = m_optionInt;
    return true;
}

engine::Task ZUTrigger::ReturnTriggerOff()
{
    co_await engine::wait_seconds(1.0);
    m_isOn = false;
}
