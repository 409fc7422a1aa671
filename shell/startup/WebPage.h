#pragma once
// Opening an outside page (store, community, terms, privacy) in the device's
// browser.
#include <string>

namespace WebPage {

void Open(const std::string& url);
// The app's page in the store.
void OpenStore();
void OpenCommunity();

} // namespace WebPage
