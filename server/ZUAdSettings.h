#pragma once
// Deployment values of the ad services. Harmless defaults; never logged.
#include <string>

struct ZUAdSettings {
    // The vendor's app-unit prefix, a 16-digit publisher number, "/", a
    // 10-digit unit number.
    std::string bannerUnitId = "ca-app-pub-0000000000000000/0000000000";
    std::string interstitialUnitId = "INSERT_ANDROID_INTERSTITIAL_AD_UNIT_ID_HERE";
    // The rewarded-video service's game identifier.
    std::string rewardedVideoGameId = "0000000";
    // The rewarded-video service's test mode: a setting, never on by itself
    // in a player's build.
    bool rewardedVideoTestMode = false;

    static void Set(ZUAdSettings settings);
    static const ZUAdSettings& Current();
};
