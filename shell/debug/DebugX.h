#pragma once
// The engine's log at the three levels, for developer code.
#include <string_view>

class DebugX {
public:
    static void Log(std::string_view msg);
    static void LogWarning(std::string_view msg);
    static void LogError(std::string_view msg);
};
