/*
 * Passes each message as an argument to a fixed "{}" pattern, so braces inside it print literally.
 */
#include "shell/debug/DebugX.h"

#include <spdlog/spdlog.h>

void DebugX::Log(std::string_view msg) { spdlog::info("{}", msg); }
void DebugX::LogWarning(std::string_view msg) { spdlog::warn("{}", msg); }
void DebugX::LogError(std::string_view msg) { spdlog::error("{}", msg); }
