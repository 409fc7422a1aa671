#pragma once
// The slot menu of the magic tab: three slots, each showing the icon of the
// magic on it with a release button, a select button when it is empty, or
// only an unlock button while it is locked. Any unlock button buys the next
// slot.
#include <array>
#include <map>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "weapons/IMagicSlotMenu.h"

class TopMenuMagic : public engine::Component, public IMagicSlotMenu {
public:
    static constexpr int SLOTS = 3;

    std::array<engine::Ref<engine::Button>, SLOTS> _btnUnlock;
    std::array<engine::Ref<engine::Button>, SLOTS> _btnSelect;
    std::array<engine::Ref<engine::Button>, SLOTS> _btnRelease;
    std::array<engine::Ref<engine::Image>, SLOTS> _iconMagicList;

    // unlockIndex: the highest unlocked slot; selectedIndexs: slot -> magic.
    void Reset(int unlockIndex, const std::map<int, int>& selectedIndexs) override;

protected:
    void start() override;
};
