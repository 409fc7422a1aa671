/*
 * Passes a URL to the application to open; the store and community calls look up theirs on each
 * call.
 */
#include "shell/startup/WebPage.h"

#include "data/Defs.h"
#include "engine/App.h"
#include "engine/Application.h"
#include "shell/startup/ZUStartupSettings.h"

namespace WebPage {

void Open(const std::string& url) { engine::app().application().open_url(url); }

void OpenStore() { Open(Defs::URL_UPDATE()); }

void OpenCommunity() { Open(ZUStartupSettings::Get().communityUrl); }

} // namespace WebPage
