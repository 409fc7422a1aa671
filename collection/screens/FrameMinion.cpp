/*
 * Draws a minion's portrait and sets up its optional press action. CreateIn makes the widget under
 * a holder; Reset then redraws it for an index and may be repeated on the same widget, and it also
 * brings back one that Hide has deactivated. Unset text, image and button references are skipped.
 */
#include "collection/screens/FrameMinion.h"

#include <algorithm>

#include "collection/screens/FrameInstance.h"
#include "data/Defs.h"
#include "data/ZUDataManager.h"
#include "engine/App.h"
#include "engine/RectData.h"
#include "engine/ResourceRegistry.h"
#include "engine/Text.h"
#include "shell/main/ZUSpriteProvider.h"

void FrameMinion::Reset(int32_t index, int32_t reinforce, bool isOn, std::function<void()> ua)
{
    game_object().set_active(true);
    _isOn = isOn;
    if (engine::Text* t = _tReinforce.get()) {
        t->game_object().set_active(reinforce != 0);
        if (reinforce != 0)
            t->set_text(engine::text::format("+{0}", reinforce));
    }
    const ZUDataManager& data = ZUDataManager::Instance();
    // An index outside the minion table, such as -1, takes rank 0 without a lookup. The clamp
    // below keeps the sprite index valid as long as MAX_RANK_MINION does not exceed the eight
    // entries of _sprRank.
    const int32_t rank = index >= 0 && index < data.GetTotalMinionCount() ? data.GetMinionInfo(index).Rank() : 0;
    if (engine::Image* frame = _imgRank.get())
        frame->set_sprite(_sprRank[static_cast<size_t>(std::clamp(rank, 0, Defs::MAX_RANK_MINION - 1))]);
    if (engine::Image* icon = _imgMinion.get()) {
        if (const ZUSpriteProvider* icons = ZUSpriteProvider::Find())
            ZUSpriteProvider::Apply(icon, icons->_iconMinions, index, "_iconMinions");
        icon->set_color(isOn ? engine::Color::white() : GREY);
    }
    engine::Button* btn = _btn.get();
    if (!btn)
        return;
    engine::ColorBlock colours;
    // Without an action the button becomes non-interactable, so its disabled colour is the one
    // that shows; it follows isOn to agree with the icon.
    if (ua) {
        colours.pressed = GREY;
        colours.disabled = GREY;
    } else {
        colours.pressed = isOn ? engine::Color::white() : GREY;
        colours.disabled = colours.pressed;
    }
    btn->set_colors(colours);
    btn->set_interactable(static_cast<bool>(ua));
    btn->on_click.remove_all();
    if (ua)
        btn->on_click.add(std::move(ua), this);
}

void FrameMinion::Hide() { game_object().set_active(false); }

bool FrameMinion::IsShown() const { return game_object().active_self(); }

FrameMinion* FrameMinion::CreateIn(engine::GameObject* holder)
{
    return FrameInstance::CreateIn<FrameMinion>(holder, RESOURCE);
}
