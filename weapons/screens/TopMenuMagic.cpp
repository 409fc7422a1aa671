/*
 * Switches the buttons of each magic slot between release, select and unlock, and binds them to
 * the matching popup. The unlock buttons are bound once in start, since their target never
 * changes; Reset rebinds the other two, whose argument depends on what the slot holds.
 */
#include "weapons/screens/TopMenuMagic.h"

#include "engine/GameObject.h"
#include "shell/POPUP.h"
#include "shell/PopupManager.h"
#include "shell/main/ZUSpriteProvider.h"

namespace {

void Show(POPUP popup, int argument)
{
    if (PopupManager* pm = PopupManager::Instance())
        pm->Show(popup, 0, engine::Value(int32_t{argument}));
}

void SetActive(const engine::Ref<engine::Button>& button, bool on)
{
    if (engine::Button* b = button.get())
        b->game_object().set_active(on);
}

// Replaces all earlier handlers, so a click opens one popup however often Reset has run. Popup and
// argument are captured by value and outlast this call.
void Rebind(const engine::Ref<engine::Button>& button, engine::Component* owner, POPUP popup, int argument)
{
    if (engine::Button* b = button.get()) {
        b->on_click.remove_all();
        b->on_click.add([popup, argument] { Show(popup, argument); }, owner);
    }
}

} // namespace

void TopMenuMagic::start()
{
    // Which slot is not passed: an unlock always opens the next one.
    for (const auto& unlock : _btnUnlock)
        Rebind(unlock, this, POPUP::MAGIC_UNLOCK, 0);
}

void TopMenuMagic::Reset(int unlockIndex, const std::map<int, int>& selectedIndexs)
{
    ZUSpriteProvider* icons = ZUSpriteProvider::Find();
    for (int k = 0; k < SLOTS; ++k) {
        const auto slot = static_cast<size_t>(k);
        // A slot without an entry in the map is empty.
        const auto held = selectedIndexs.find(k);
        if (held != selectedIndexs.end()) {
            const int magic = held->second;
            if (icons)
                ZUSpriteProvider::Apply(_iconMagicList[slot].get(), icons->_iconMagic, magic, "_iconMagic");
            SetActive(_btnRelease[slot], true);
            SetActive(_btnSelect[slot], false);
            // Release passes the magic's index, while select below passes the slot number.
            Rebind(_btnRelease[slot], this, POPUP::MAGIC_RELEASE, magic);
        } else {
            SetActive(_btnRelease[slot], false);
            SetActive(_btnSelect[slot], true);
            Rebind(_btnSelect[slot], this, POPUP::MAGIC_SELECT, k);
        }
        // With unlockIndex 0, slot 0 is open and slots 1 and 2 are locked; -1 locks all three.
        const bool locked = k > unlockIndex;
        SetActive(_btnUnlock[slot], locked);
        // Has to follow the branch above, which has just turned on release or select; a locked
        // slot shows neither.
        if (locked) {
            SetActive(_btnRelease[slot], false);
            SetActive(_btnSelect[slot], false);
        }
    }
}
