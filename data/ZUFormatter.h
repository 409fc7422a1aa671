#pragma once
// Second counts as clock texts and as localised texts of elapsed and of
// remaining time. Divisions truncate toward zero and remainders keep the sign,
// so a negative count reads "-01:-05" and the like.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace ZUFormatter {

// The localised text of a key (the key itself when it has none). Handed in so
// these texts do not depend on the loaded data; the one-argument forms that
// read ZUDataManager::GetLocalizedString come with the data manager. An empty
// lookup yields the keys.
using TextLookup = std::function<std::string(std::string_view key)>;

// "H:MM:SS", the hours only when |secs| >= 3600 and not limited to 24;
// otherwise "MM:SS".
std::string GetFormatedTimeHMS(int32_t secs);

// "{d}d " when secs >= 86400, then "HH:" and "MM:" when not zero, then "SS".
std::string GetFormatedDayTime(int32_t secs);

// Elapsed time: "in1min" below 60 s, "inMin" (minutes), "inHour" (hours),
// "inDay" (days) up to 604799 s, then "longTimeAgo"; the number replaces the
// text's "{0}".
std::string GetFormatedTimeDiff(int32_t diff, const TextLookup& texts);

// Remaining time: "afterSoon" below 60 s, "afterMin", "afterHour", "afterDay"
// up to 3463199 s (40 days and 7199 s), then "longTimeAfter".
std::string GetFormatedDateDiff(int32_t diff, const TextLookup& texts);

// The same two with the texts of ZUDataManager::GetLocalizedString
// (defined in data/ZUFormatterTexts.cpp).
std::string GetFormatedTimeDiff(int32_t diff);
std::string GetFormatedDateDiff(int32_t diff);

} // namespace ZUFormatter
