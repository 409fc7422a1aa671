/*
 * Sets up one choice of the selection popup from the magic controller's state. Reset works out
 * whether the magic is opened and whether it is on the deck, and icon, mark and button all follow
 * from those two answers. A press is passed to the owning popup.
 */
#include "weapons/screens/MagicButtonSelectable.h"

#include "shell/main/ZUSpriteProvider.h"
#include "weapons/ZUMagicController.h"
#include "weapons/screens/MagicTexts.h"
#include "weapons/screens/PopupMagicSelect.h"

void MagicButtonSelectable::Reset(PopupMagicSelect* owner, int magicIndex)
{
    _owner = owner;
    _magicIndex = magicIndex;
    ShowHighlight(false);
    const ZUMagicController* magic = ZUMagicController::Find();
    const bool opened = magic && magic->IsOpened(magicIndex);
    const bool onDeck = opened && magic->IsOnDeck(magicIndex);
    if (ZUSpriteProvider* icons = ZUSpriteProvider::Find())
        ZUSpriteProvider::Apply(_iconMagic.get(), opened ? icons->_iconMagic : icons->_iconMagicDisable, magicIndex,
                                opened ? "_iconMagic" : "_iconMagicDisable");
    engine::Text* state = _tState.get();
    if (state) {
        state->game_object().set_active(onDeck);
        if (onDeck)
            state->set_text(MagicTexts::Localized("uiInUse"));
    }
    engine::Button* btn = _btnMagic.get();
    if (!btn)
        return;
    // Cleared in each case, so a choice that is now closed or in use keeps no earlier listener.
    btn->on_click.remove_all();
    btn->set_interactable(opened && !onDeck);
    // Owner and index are read at the press, not captured here; if the popup is gone, the press
    // does nothing.
    if (opened && !onDeck)
        btn->on_click.add(
            [this] {
                if (PopupMagicSelect* popup = _owner.get())
                    popup->SelectMagicIndex(_magicIndex);
            },
            this);
}

void MagicButtonSelectable::ShowHighlight(bool on)
{
    if (engine::Image* fx = _imgFx.get())
        fx->game_object().set_active(on);
}
