#pragma once
// Deployment values of the start-up and its notices: the outside pages the
// notices open and how long the first scene waits for the start reply.
// Harmless defaults; one set per App (the app replaces them at start-up).
#include <string>

struct ZUStartupSettings {
    std::string communityUrl = "https://example.com/community";
    std::string termsUrl = "https://example.com/terms";
    std::string privacyUrl = "https://example.com/privacy";
    // Real seconds the first scene waits for the start reply before it shows
    // the network-error notice. Kept below the transports' own time-out, so
    // the player is told even when a transport hangs.
    double startTimeoutSeconds = 15.0;

    // The current App's settings.
    static ZUStartupSettings& Get();
};
