/*
 * Holds the lookups that need code and the single store settings object from which the addresses
 * are read.
 */
#include "data/Defs.h"

#include <algorithm>
#include <utility>

namespace Defs {

SPECIES GetDungeonBan(int32_t dungeonIndex) {
    // Indices 1 to 4 map to species 0 to 3: ICE_1 gives HUMAN, DARK_4 gives UNDEAD.
    if (dungeonIndex >= Index(DUNGEON_INDEX::ICE_1) && dungeonIndex <= Index(DUNGEON_INDEX::DARK_4))
        return static_cast<SPECIES>(dungeonIndex - 1);
    return SPECIES::MAX;
}

float GetSpeed(int32_t speedIndex) {
    const int32_t last = static_cast<int32_t>(SPEED.size()) - 1;
    // Clamped before the cast, as a negative index would turn huge: -3 gives 20, 15 gives 270.
    return SPEED[static_cast<size_t>(std::max(0, std::min(last, speedIndex)))];
}

namespace {
StoreSettings& storeSettings() {
    // Built on first use, so it is ready even for calls during static initialisation.
    static StoreSettings settings;
    return settings;
}
} // namespace

const StoreSettings& GetStoreSettings() { return storeSettings(); }

void SetStoreSettings(StoreSettings settings) { storeSettings() = std::move(settings); }

// The reference follows the shared object: a later SetStoreSettings changes the text behind it.
const std::string& URL_UPDATE() { return storeSettings().urlUpdate; }

std::string GetGooglePlayAddress(std::string_view packageName, bool android) {
    std::string address = android ? std::string("market://details?id=") : storeSettings().storeDetailsUrl;
    address += packageName;
    return address;
}

void OpenGooglePlay(std::string_view packageName, const std::function<void(const std::string&)>& openUrl) {
    // Calling an empty std::function would throw, so without an opener nothing happens.
    if (openUrl)
        openUrl(GetGooglePlayAddress(packageName));
}

} // namespace Defs
