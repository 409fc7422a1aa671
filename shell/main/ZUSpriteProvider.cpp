/*
 * Looks up the scene's icon holder, puts names from its lists on images after a range check, and
 * can generate the names by pattern. Failed lookups are logged and reported by null or false, so
 * callers can carry on with the icon unchanged.
 */
#include "shell/main/ZUSpriteProvider.h"

#include <spdlog/spdlog.h>

#include "data/SystemLanguage.h"
#include "data/ZUNationCodes.h"
#include "engine/Objects.h"

ZUSpriteProvider* ZUSpriteProvider::Find()
{
    ZUSpriteProvider* provider = engine::find_first<ZUSpriteProvider>();
    if (!provider)
        spdlog::error("ZUSpriteProvider: no icon holder in the scene");
    return provider;
}

bool ZUSpriteProvider::Apply(engine::Image* image, const std::vector<std::string>& list, int index,
                             const char* listName)
{
    if (!image)
        return false;
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
        spdlog::error("ZUSpriteProvider: {} has no icon {} (size {})", listName, index, list.size());
        return false;
    }
    image->set_sprite(list[static_cast<size_t>(index)]);
    return true;
}

// An unlisted code gives an empty string, not the "00" flag; a caller that wants that flag has to
// ask for it.
std::string ZUSpriteProvider::FindFlag(const std::string& code) const
{
    const auto it = _iconFlags.find(code);
    return it == _iconFlags.end() ? std::string() : it->second;
}

namespace {

// Numbers run from 0 to count - 1, so "tier" with 3 gives icon/tier_0 to icon/tier_2. A count of
// zero or less gives an empty list.
std::vector<std::string> Names(const char* stem, int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(std::string("icon/") + stem + "_" + std::to_string(i));
    return names;
}

} // namespace

void ZUSpriteProvider::FillPlaceholders(int minions, int relics, int quests)
{
    _iconMinions = Names("minion", minions);
    _iconRelics = Names("relic", relics);
    _iconQuests = Names("quest", quests + 1);
    _iconQuestsDisable = Names("quest_off", quests + 1);
    _iconTokens = Names("token", 14);
    _iconShop = Names("shop", 42);
    _iconMagic = Names("magic", 10);
    _iconMagicDisable = Names("magic_off", 10);
    // The 19 emblems match the 0..18 clamp in UserInfo, and the 3 tiers its remainder by 3; change
    // them together.
    _iconGround = Names("ground", 19);
    _iconTier = Names("tier", 3);
    _iconRanks = Names("rank", 8);
    _iconSpec = Names("spec", 2);
    _iconAtkPhysic = "icon/atk_physic";
    _iconAtkMagic = "icon/atk_magic";
    // One flag per code of the nation table; Unknown ends it and gives "00".
    _iconFlags.clear();
    // The bound is inclusive so that Unknown adds its entry too. Languages that share a code write
    // the same value again.
    for (int l = 0; l <= static_cast<int>(SystemLanguage::Unknown); ++l) {
        const std::string code(ZUNationCodes::GetNationCode(static_cast<SystemLanguage>(l)));
        _iconFlags[code] = "flags/" + code;
    }
}
