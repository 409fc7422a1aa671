/*
 * Tells time in two modes: real, read from the system's clocks, and manual, moved by advance().
 * utc_now() includes the device offset, so jump_device_clock() shifts it, while monotonic() and
 * steady_utc_now() do not see the jump.
 */
#include "engine/Clock.h"

#include <chrono>

namespace engine {
namespace {
double system_utc()
{
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}
double steady_seconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

Clock::Clock() : m_startUtc(system_utc()), m_realStart(steady_seconds()) {}

double Clock::real_elapsed() const
{
    return m_manual ? m_manualElapsed : steady_seconds() - m_realStart;
}

double Clock::monotonic() const { return real_elapsed(); }

double Clock::steady_utc_now() const { return m_startUtc + real_elapsed(); }

double Clock::utc_now() const
{
    if (m_manual)
        return m_startUtc + m_manualElapsed + m_deviceOffset;
    return system_utc() + m_deviceOffset;
}

void Clock::set_manual(bool manual)
{
    if (manual == m_manual)
        return;
    // Hands the elapsed time to the mode being entered so that real_elapsed() does not leap:
    // switching to manual after 5 s goes on from 5.
    if (manual)
        m_manualElapsed = steady_seconds() - m_realStart;
    else
        m_realStart = steady_seconds() - m_manualElapsed;
    m_manual = manual;
}

void Clock::restart_manual(double start_utc)
{
    m_manual = true;
    m_manualElapsed = 0.0;
    m_deviceOffset = 0.0;
    m_startUtc = start_utc;
}

void Clock::set_start_utc(double utc) { m_startUtc = utc; }

void Clock::advance(double seconds)
{
    // Negative and NaN steps are ignored, so manual time never runs backwards here.
    if (seconds > 0)
        m_manualElapsed += seconds;
}

void Clock::jump_device_clock(double delta) { m_deviceOffset += delta; }

Clock& clock()
{
    static Clock c;
    return c;
}

} // namespace engine
