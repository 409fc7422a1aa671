#pragma once
// The icon holder of the main scene: sprite names by the index each screen
// uses (minion index, relic index, TOKEN, shop item, magic, ground, tier,
// rank). It only holds names; Apply() is the one checked way to put an icon
// on an image, so a bad index from a caller or the server never reads past a
// list.
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Image.h"

class ZUSpriteProvider : public engine::Component {
public:
    std::vector<std::string> _iconMinions;
    std::vector<std::string> _iconQuests;
    std::vector<std::string> _iconQuestsDisable;
    std::vector<std::string> _iconRelics;
    std::vector<std::string> _iconTokens;
    std::vector<std::string> _iconShop;
    std::vector<std::string> _iconMagic;
    std::vector<std::string> _iconMagicDisable;
    std::vector<std::string> _iconGround;
    std::vector<std::string> _iconTier;
    std::vector<std::string> _iconRanks;
    std::vector<std::string> _iconDungeonMinions;
    std::vector<std::string> _iconSpec;
    std::string _iconAtkPhysic;
    std::string _iconAtkMagic;
    // The nation flags by code ("kr" -> "flags/kr"), the unknown nation's "00" included.
    std::map<std::string, std::string> _iconFlags;

    // The scene's holder, or null (logged).
    static ZUSpriteProvider* Find();

    // Sets `image`'s sprite to list[index]. An index outside the list (or no
    // image) is logged with `listName` and leaves the image unchanged.
    static bool Apply(engine::Image* image, const std::vector<std::string>& list, int index, const char* listName);

    // The flag of a nation code, or "" when there is none.
    std::string FindFlag(const std::string& code) const;

    // Fills every list with generated names ("icon/minion_3"), sized for the
    // data: minions and relics by row count, quests by row count + 1.
    void FillPlaceholders(int minions, int relics, int quests);
};
