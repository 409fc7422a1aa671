/*
 * Fallback handlers: a line logged here means a value arrived whose kind the receiver's subclass
 * does not override.
 */
#include "shell/ZUValueReciever.h"

#include <spdlog/spdlog.h>

void ZUValueReciever::Notify(int value) { spdlog::error("Notify key:{} value: {}", GetKey(), value); }

void ZUValueReciever::NotifyString(const std::string& value)
{
    spdlog::error("Notify key:{} value: {}", GetKey(), value);
}
