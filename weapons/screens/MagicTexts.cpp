/*
 * Looks texts up through the data manager; index 3 becomes the key "magic3" and takes the same
 * path.
 */
#include "weapons/screens/MagicTexts.h"

#include "data/ZUDataManager.h"
#include "engine/Text.h"

namespace MagicTexts {

std::string Localized(std::string_view key) { return ZUDataManager::Instance().GetLocalizedString(key); }

std::string Name(int magicIndex) { return Localized(engine::text::format("magic{0}", magicIndex)); }

} // namespace MagicTexts
