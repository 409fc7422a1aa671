#pragma once
// The clocks the game reads. Game code never asks the system for the time:
// it asks this, so tests can drive every clock.
//
// - utc_now(): the device wall clock, Unix UTC seconds. A player can change it.
// - steady_utc_now(): UTC read once at start plus monotonic elapsed time, so it
//   ignores changes of the device clock.
// - monotonic(): seconds since start, never going back.
namespace engine {

class Clock {
public:
    Clock();

    double utc_now() const;
    double steady_utc_now() const;
    double monotonic() const;

    // Test control. Once manual, the clocks move only through advance().
    void set_manual(bool manual);
    bool manual() const { return m_manual; }
    // A fresh manual clock: elapsed 0, no device-clock offset, started at
    // `start_utc` (headless runs and each test's App).
    void restart_manual(double start_utc);
    // Sets the UTC at which the run started (offline progress tests).
    void set_start_utc(double utc);
    // Moves the monotonic clock (and with it both UTC clocks) forward.
    void advance(double seconds);
    // Changes only the device wall clock, as a player changing the phone's time.
    void jump_device_clock(double delta);

private:
    double real_elapsed() const;

    bool m_manual = false;
    double m_startUtc = 0.0;
    double m_manualElapsed = 0.0;
    double m_deviceOffset = 0.0;
    double m_realStart = 0.0;
};

Clock& clock();

} // namespace engine
