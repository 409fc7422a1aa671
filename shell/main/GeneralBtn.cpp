/*
 * Lets one button object serve many uses: Reset swaps sprites, click handler, title and price line
 * in a single call, and ResetTitle changes the words alone. Parts that are not present are
 * skipped, so a button without a price line or icon works too.
 */
#include "shell/main/GeneralBtn.h"

#include "engine/RectData.h"

void GeneralBtn::Reset(TYPE type, const std::string& title, const std::optional<std::string>& subT, TOKEN tokenType,
                       std::function<void()> call)
{
    engine::Button* button = game_object().get<engine::Button>();
    _btn = button;
    if (button) {
        button->on_click.remove_all();
        // An empty function is not added, which leaves the button without any click action.
        if (call)
            button->on_click.add(std::move(call));
        if (type == TYPE::PUPPLE)
            button->set_sprites(_imgPurpleNormal, _imgPurplePress);
        else if (type == TYPE::COMMON)
            button->set_sprites(_imgCommonNormal, _imgCommonPress);
        // The image is set as well, so the new normal sprite shows at once rather than at the next
        // state change.
        if (type == TYPE::PUPPLE || type == TYPE::COMMON) {
            if (auto* image = game_object().get<engine::Image>())
                image->set_sprite(button->normal_sprite());
        }
    }
    ResetTitle(title);
    engine::Text* titleText = _titleT.get();
    // Absent and empty differ: an empty string still shows the price line and moves the title up.
    if (!subT) {
        if (auto* sub = _subObj.get())
            sub->set_active(false);
        if (titleText) {
            // Anchors are fractions of the parent, so 0.1 to 0.9 on both axes centres the title.
            titleText->game_object().rect().anchor_min = {0.1f, 0.1f};
            titleText->game_object().rect().anchor_max = {0.9f, 0.9f};
        }
        return;
    }
    if (auto* sub = _subObj.get())
        sub->set_active(true);
    if (auto* t = _subT.get())
        t->set_text(*subT);
    if (auto* icon = _icon.get()) {
        const std::string* sprite = nullptr;
        switch (tokenType) {
        case TOKEN::GOLD: sprite = &_token_gold; break;
        case TOKEN::MEDAL: sprite = &_token_rebirth; break;
        case TOKEN::DIAMOND: sprite = &_token_dia; break;
        case TOKEN::TROPHY: sprite = &_token_pvp; break;
        default: break;
        }
        // A token without a sprite here hides the icon but keeps the amount; showing it again
        // matters because an earlier Reset may have hidden it.
        icon->game_object().set_active(sprite != nullptr);
        if (sprite)
            icon->set_sprite(*sprite);
    }
    if (titleText) {
        // From half height to 0.9 leaves the lower half to the price line.
        titleText->game_object().rect().anchor_min = {0.0f, 0.5f};
        titleText->game_object().rect().anchor_max = {1.0f, 0.9f};
    }
}

void GeneralBtn::ResetTitle(const std::string& title)
{
    if (auto* t = _titleT.get())
        t->set_text(title);
}
