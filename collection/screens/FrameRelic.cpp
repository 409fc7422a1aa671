/*
 * Draws a relic's icon, rank frame, cost token and reinforcement, and sets up an optional press
 * action. Reset reactivates the widget and replaces both the picture and the earlier listeners, so
 * one frame can serve different relics in turn. Icons are left as they are when no sprite provider
 * is found.
 */
#include "collection/screens/FrameRelic.h"

#include <algorithm>

#include "collection/screens/FrameInstance.h"
#include "data/ZUDataManager.h"
#include "engine/App.h"
#include "engine/RectData.h"
#include "engine/ResourceRegistry.h"
#include "engine/Text.h"
#include "shell/main/ZUSpriteProvider.h"

void FrameRelic::Reset(int32_t index, int32_t reinforce, bool isOn, std::function<void()> ua)
{
    game_object().set_active(true);
    _isOn = isOn;
    ResetReinforce(reinforce);
    const ZUDataManager& data = ZUDataManager::Instance();
    // With 50 relics, index 60 becomes 49 and -1 becomes 0. The inner max keeps the upper bound at
    // 0 for an empty table, because std::clamp requires that it not lie below the lower one.
    const int32_t clamped = std::clamp(index, 0, std::max(0, data.GetRelicNum() - 1));
    const ZU_DB::RelicParam& row = data.GetRelicInfo(clamped);
    if (engine::Image* rank = _imgRank.get())
        rank->set_sprite(_sprRank[static_cast<size_t>(std::clamp(row.Rank(), 0, 7))]);
    const ZUSpriteProvider* icons = ZUSpriteProvider::Find();
    if (engine::Image* icon = _imgRelic.get()) {
        icon->set_color(isOn ? engine::Color::white() : GREY);
        if (icons)
            ZUSpriteProvider::Apply(icon, icons->_iconRelics, clamped, "_iconRelics");
    }
    if (engine::Image* token = _imgCostToken.get(); token && icons)
        ZUSpriteProvider::Apply(token, icons->_iconTokens, std::clamp(row.Token(), 0, 13), "_iconTokens");
    engine::Button* btn = _btn.get();
    if (!btn)
        return;
    engine::ColorBlock colours;
    // White leaves the image untinted, so a press without an action shows no reaction.
    if (!ua)
        colours.pressed = engine::Color::white();
    btn->set_colors(colours);
    btn->on_click.remove_all();
    if (ua)
        btn->on_click.add(std::move(ua), this);
}

void FrameRelic::ResetReinforce(int32_t reinforce)
{
    // Zero or less writes an empty text, which clears the "+N" of a relic shown earlier.
    if (engine::Text* t = _tReinforce.get())
        t->set_text(reinforce > 0 ? engine::text::format("+{0}", reinforce) : std::string());
}

void FrameRelic::Hide() { game_object().set_active(false); }

bool FrameRelic::IsShown() const { return game_object().active_self(); }

FrameRelic* FrameRelic::CreateIn(engine::GameObject* holder)
{
    return FrameInstance::CreateIn<FrameRelic>(holder, RESOURCE);
}
