#pragma once
// Texts the PVP screens share: ticket counts, refill times, attack and
// defence results, flags with their fallback, and the one checked way to
// set a text or sprite on a control that may be missing.
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ZUPVPController;

namespace PvpTexts {

// "({0}/{1})": tickets out of the cap.
std::string Tickets(int tickets);
// The ticket timer's remaining seconds as H:MM:SS, "" when 0.
std::string RefillTime(int seconds);
// "{0} : {1}{2} {3}{4}": e.g. "Attack : 5W 3L".
std::string WinLoseLine(const char* captionKey, int win, int lose);
// The localised text of a key.
std::string Localized(const char* key);

void Set(engine::Text* text, const std::string& value);
// The nation's pooled flag, else the "00" flag.
void SetFlag(engine::Image* image, const ZUPVPController& pvp, const std::string& nation);

} // namespace PvpTexts
