/*
 * Builds the short strings of the PVP screens from plain numbers and localised words, and writes
 * texts and flags only to controls that exist. Nothing is kept between calls.
 */
#include "modes/screens/PvpTexts.h"

#include "data/Defs.h"
#include "data/ZUDataManager.h"
#include "data/ZUFormatter.h"
#include "engine/Text.h"
#include "modes/ZUPVPController.h"

namespace PvpTexts {

std::string Tickets(int tickets) { return engine::text::format("({0}/{1})", tickets, Defs::NUM_PVP_TICKET); }

std::string RefillTime(int seconds)
{
    // Only exactly 0 gives the empty string; a negative value would still reach the formatter.
    return seconds != 0 ? engine::text::format("{0}", ZUFormatter::GetFormatedTimeHMS(seconds)) : std::string();
}

std::string Localized(const char* key) { return ZUDataManager::Instance().GetLocalizedString(key); }

std::string WinLoseLine(const char* captionKey, int win, int lose)
{
    return engine::text::format("{0} : {1}{2} {3}{4}", Localized(captionKey), win, Localized("uiWin"), lose,
                                Localized("uiLose"));
}

void Set(engine::Text* text, const std::string& value)
{
    if (text)
        text->set_text(value);
}

void SetFlag(engine::Image* image, const ZUPVPController& pvp, const std::string& nation)
{
    // The flag is looked up only when there is an image to take it.
    if (image)
        image->set_sprite(pvp.GetFlagSpriteOrDefault(nation));
}

} // namespace PvpTexts
