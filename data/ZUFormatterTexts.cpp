// The time texts of ZUFormatter in the loaded language.
#include "data/ZUDataManager.h"
#include "data/ZUFormatter.h"

namespace ZUFormatter {
namespace {
std::string LoadedText(std::string_view key) { return ZUDataManager::Instance().GetLocalizedString(key); }
} // namespace

std::string GetFormatedTimeDiff(int32_t diff) { return GetFormatedTimeDiff(diff, LoadedText); }

std::string GetFormatedDateDiff(int32_t diff) { return GetFormatedDateDiff(diff, LoadedText); }

} // namespace ZUFormatter
