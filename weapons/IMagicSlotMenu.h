#pragma once
// What the magic controller asks of the magic tab's slot menu (TopMenuMagic
// implements it).
#include <map>

class IMagicSlotMenu {
public:
    virtual ~IMagicSlotMenu() = default;

    // unlockIndex: slots unlocked beyond the first (0..2); selectedIndexs maps
    // each occupied slot to its magic index.
    virtual void Reset(int unlockIndex, const std::map<int, int>& selectedIndexs) = 0;
};
