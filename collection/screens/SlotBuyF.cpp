/*
 * Makes a button open the slot purchase popup for its sub token, and shows or hides its object by
 * level.
 */
#include "collection/screens/SlotBuyF.h"

#include "collection/screens/PopupSlotBuy.h"
#include "data/SlotPrice.h"
#include "engine/GameObject.h"
#include "shell/PopupManager.h"

void SlotBuyF::awake()
{
    // A button that is already set is kept; otherwise the object's own is taken.
    if (!_btn)
        _btn = game_object().get<engine::Button>();
}

int32_t SlotBuyF::PopupType(SUB_TOKEN subToken)
{
    switch (subToken) {
    case SUB_TOKEN::INVEN_MINION: return static_cast<int32_t>(PopupSlotBuy::TYPE::MINION_INVEN_SLOT);
    case SUB_TOKEN::INVEN_RELIC: return static_cast<int32_t>(PopupSlotBuy::TYPE::RELIC_INVEN_SLOT);
    default: return static_cast<int32_t>(PopupSlotBuy::TYPE::MINION_DECK_SLOT);
    }
}

void SlotBuyF::start()
{
    game_object().set_active(true);
    if (engine::Button* btn = _btn.get()) {
        // Worked out once here, so a later change of _subToken does not reach the press.
        const int32_t type = PopupType(_subToken);
        // Cleared first, so that one press opens the popup only once.
        btn->on_click.remove_all();
        btn->on_click.add(
            [type] {
                if (PopupManager* pm = PopupManager::Instance())
                    pm->Show(POPUP::SLOT_BUY, 0, engine::Value(type));
            },
            this);
    }
    // Registered last: the first level may hide the button at once.
    SubTokenDisplay::start();
}

// Runs on each level notification, so the object is also shown again when the level is not the
// last.
void SlotBuyF::NotifyChangeSubToken(int32_t level)
{
    // Another sub token has no last level and stays shown.
    game_object().set_active(!SlotPrice::IsLastLevel(static_cast<int32_t>(_subToken), level));
}
