#pragma once
// Records what a transport's completions delivered, and pumps the main loop.
#include "engine/MainLoop.h"
#include "platform/CloudTransport.h"

#include <chrono>
#include <functional>
#include <thread>

namespace platform::testing {

struct TransportRecorder {
    int calls = 0;
    InvokeResult last;

    InvokeCompletion Completion()
    {
        return [this](const InvokeResult& result) {
            ++calls;
            last = result;
        };
    }
};

// Drains the main loop until `done` holds or `seconds` of real time pass.
inline bool PumpUntil(const std::function<bool()>& done, double seconds = 5.0)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        engine::main_loop().drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace platform::testing
