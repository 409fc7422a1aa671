/*
 * Builds a level's description by reading its three parameters and putting them into the magic's
 * localized text. The magic's index decides both the text and what the parameters mean.
 */
#include "weapons/screens/MagicLevelDesc.h"

#include "data/Defs.h"
#include "data/ZUDataManager.h"
#include "data/ZUDouble.h"
#include "engine/Text.h"
#include "weapons/screens/MagicTexts.h"

namespace MagicLevelDesc {

namespace {
// Durations are kept in tenths of a second; shown in the general numeric
// form of single precision (30 shows as 3, 25 as 2.5).
float Seconds(int tenths) { return static_cast<float>(tenths) * 0.1f; }
std::string Big(int front, int exponent) { return ZUDouble(front, exponent).GetStringNum(); }
} // namespace

std::string Get(int magicIndex, int lev)
{
    // The zeros matter: they are what the text shows when the magic or level has no data.
    int p0 = 0, p1 = 0, p2 = 0;
    ZUDataManager::Instance().GetParamFromLev(magicIndex, lev, p0, p1, p2);
    const std::string format = MagicTexts::Localized(engine::text::format("magicDesc{0}", magicIndex));
    using Defs::MAGIC_INDEX;
    // The order of the arguments is fixed by the localized texts: the first fills {0}, the next
    // {1}. For SPAWN_MINION that is the count p1, then the name found under "m" and p0, such as
    // "m4".
    switch (static_cast<MAGIC_INDEX>(magicIndex)) {
    case MAGIC_INDEX::SPAWN_MINION:
        return engine::text::format(format, p1, MagicTexts::Localized(engine::text::format("m{0}", p0)));
    case MAGIC_INDEX::RAIN_ARROW:
        return engine::text::format(format, p2, Big(p0, p1));
    case MAGIC_INDEX::HEAL:
        return engine::text::format(format, Big(p0, p1));
    case MAGIC_INDEX::FREEZE:
    case MAGIC_INDEX::SHIELD_PHYSIC:
    case MAGIC_INDEX::SHIELD_MAGIC:
    case MAGIC_INDEX::SILENCE:
        return engine::text::format(format, Seconds(p0));
    case MAGIC_INDEX::METEO:
        return engine::text::format(format, Big(p0, p1), Seconds(p2));
    case MAGIC_INDEX::TELEPORT:
        return engine::text::format(format, Seconds(p0), p1, p2);
    case MAGIC_INDEX::MORPH:
        return engine::text::format(format, p0, p1, p2);
    default:
        // An index with no case gets its text back with nothing filled in.
        return format;
    }
}

} // namespace MagicLevelDesc
