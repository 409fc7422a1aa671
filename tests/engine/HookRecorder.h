#pragma once
// A component that writes every hook it receives into a shared journal, so a
// test can compare the exact order across objects.
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace enginetest {

using Journal = std::vector<std::string>;

class HookRecorder : public engine::Component {
public:
    HookRecorder(Journal& journal, std::string label) : m_journal(journal), m_label(std::move(label)) {}

    // Optional actions run inside a hook (after it is recorded).
    std::function<void(HookRecorder&)> on_awake_do;
    std::function<void(HookRecorder&)> on_enable_do;
    std::function<void(HookRecorder&)> on_update_do;
    int updates = 0;

protected:
    void awake() override { note("awake", on_awake_do); }
    void on_enable() override { note("enable", on_enable_do); }
    void start() override { note("start", {}); }
    void update() override
    {
        ++updates;
        note("update", on_update_do);
    }
    void on_disable() override { note("disable", {}); }
    void on_destroy() override { note("destroy", {}); }
    void on_application_pause(bool paused) override { note(paused ? "pause" : "resume", {}); }
    void on_application_quit() override { note("quit", {}); }

private:
    void note(const char* hook, const std::function<void(HookRecorder&)>& then)
    {
        m_journal.push_back(m_label + ":" + hook);
        if (then)
            then(*this);
    }
    Journal& m_journal;
    std::string m_label;
};

} // namespace enginetest
