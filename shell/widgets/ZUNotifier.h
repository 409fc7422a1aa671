#pragma once
// A one-shot flag: Notify raises it with an option, Check consumes it once.
// Several notifications before one check are reported once, with the last
// option.
#include <cstdint>

class ZUNotifier {
public:
    void Notify(int32_t option)
    {
        m_optionInt = option;
        m_isOn = true;
    }
    // True once per raise; `option` is -1 when nothing was raised.
    bool Check(int32_t& option)
    {
        option = -1;
        if (!m_isOn)
            return false;
        m_isOn = false;
        option = m_optionInt;
        return true;
    }
    void ForceOff() { m_isOn = false; }

private:
    bool m_isOn = false;
    int32_t m_optionInt = 0;
};
