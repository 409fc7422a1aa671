/*
 * Looks the settings up in the current App on each call.
 */
#include "shell/startup/ZUStartupSettings.h"

#include "engine/App.h"

ZUStartupSettings& ZUStartupSettings::Get() { return engine::app().service<ZUStartupSettings>(); }
