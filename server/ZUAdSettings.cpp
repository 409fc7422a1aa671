/*
 * Keeps one process-wide settings object in a function-local static, built on first use.
 */
#include "server/ZUAdSettings.h"

namespace {
ZUAdSettings& Stored()
{
    static ZUAdSettings settings;
    return settings;
}
} // namespace

void ZUAdSettings::Set(ZUAdSettings settings) { Stored() = std::move(settings); }

const ZUAdSettings& ZUAdSettings::Current() { return Stored(); }
