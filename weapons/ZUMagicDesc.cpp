/*
 * Turns a magic's level into the sentence the screens show. GetLevelDesc looks up the level's
 * three parameters and passes them to FormatDesc, which fetches the localized format by index and
 * fills it. Which parameters go in, and in what order, differs per magic, so a format text and its
 * case must change together.
 */
#include "weapons/ZUMagicDesc.h"

#include "data/Defs.h"
#include "data/ZUDataManager.h"
#include "data/ZUDouble.h"
#include "engine/Text.h"

namespace {
using Defs::MAGIC_INDEX;

// Tenths of a second as the screens show them: single precision, general form.
float Tenths(int p) { return static_cast<float>(p) * 0.1f; }
} // namespace

std::string ZUMagicDesc::GetLevelDesc(int magicIndex, int lev)
{
    int p0 = 0, p1 = 0, p2 = 0;
    if (!ZUDataManager::Instance().GetParamFromLev(magicIndex, lev, p0, p1, p2))
        return {};
    return FormatDesc(magicIndex, p0, p1, p2);
}

std::string ZUMagicDesc::FormatDesc(int magicIndex, int p0, int p1, int p2)
{
    // Tested here too, since a caller can bring its own parameters and skip the lookup.
    if (magicIndex < 0 || magicIndex >= Defs::TOTAL_MAGICS)
        return {};
    const ZUDataManager& data = ZUDataManager::Instance();
    const std::string fmt = data.GetLocalizedString("magicDesc" + std::to_string(magicIndex));
    switch (static_cast<MAGIC_INDEX>(magicIndex)) {
    case MAGIC_INDEX::SPAWN_MINION:
        return engine::text::format(fmt, p1, data.GetLocalizedString("m" + std::to_string(p0)));
    case MAGIC_INDEX::RAIN_ARROW:
        return engine::text::format(fmt, p2, ZUDouble(p0, p1).GetStringNum());
    case MAGIC_INDEX::HEAL:
        return engine::text::format(fmt, ZUDouble(p0, p1).GetStringNum());
    case MAGIC_INDEX::METEO:
        return engine::text::format(fmt, ZUDouble(p0, p1).GetStringNum(), Tenths(p2));
    case MAGIC_INDEX::TELEPORT:
        return engine::text::format(fmt, Tenths(p0), p1, p2);
    case MAGIC_INDEX::MORPH:
        return engine::text::format(fmt, p0, p1, p2);
    case MAGIC_INDEX::FREEZE:
    case MAGIC_INDEX::SHIELD_PHYSIC:
    case MAGIC_INDEX::SHIELD_MAGIC:
    case MAGIC_INDEX::SILENCE:
    default:
        // p0 is in tenths: 25 shows as 2.5. An index in range without a case of its own also ends
        // here.
        return engine::text::format(fmt, Tenths(p0));
    }
}
