/*
 * Adds the attendance button and the gold and diamond flashes to an already built main screen, and
 * gives the box controller the objects it works with. BuildInMainScreen looks the controller up
 * once and passes it on; the flashes are built even without one. The header and token slots must
 * exist and have their layout beforehand, since each flash is placed from their screen rectangles.
 */
#include "economy/screens/BoxScreens.h"

#include <array>
#include <string>

#include <spdlog/spdlog.h>

#include "economy/AttendReward.h"
#include "economy/BoxController.h"
#include "economy/screens/EconomyScreenParts.h"
#include "economy/screens/TokenFlash.h"
#include "engine/Objects.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "shell/receivers/FXGetToken.h"
#include "shell/screens/ScreenParts.h"

namespace {

using engine::GameObject;

struct Flash {
    TOKEN token;
    VALUE_CHANGE_CATEGORY category;
    engine::Color colour;
};
// One row for each token that flashes. The token picks the bar slot and the object name, the
// category goes to FXGetToken, and the colour tints the text.
constexpr std::array<Flash, 2> kFlashes = {{
    {TOKEN::GOLD, VALUE_CHANGE_CATEGORY::FX_GOLD, {1.0f, 0.9f, 0.3f, 1.0f}},
    {TOKEN::DIAMOND, VALUE_CHANGE_CATEGORY::FX_DIA, {0.7f, 0.95f, 1.0f, 1.0f}},
}};

void BuildAttendButton(GameObject& view, BoxController* boxes)
{
    // Under the rebirth button and its level badge, where the gift's effect shows.
    GameObject& obj =
        EconomyScreenParts::Box(BoxScreens::ATTEND_BUTTON, view, {1.0f, 1.0f}, {-64.0f, -200.0f}, {110.0f, 70.0f});
    obj.add_component<engine::Image>().set_sprite("ui/button");
    obj.add_component<engine::Button>();
    ScreenParts::Label("Text", obj, {0.0f, 0.0f}, {110.0f, 70.0f}, 18.0f, ScreenParts::Localized("lblAttendance"))
        .set_best_fit(true);
    obj.add_component<AttendReward>();
    // Hidden until the wait is over; AttendReward binds the tap when it
    // first shows.
    if (boxes)
        boxes->SetAttendButton(&obj);
    else
        obj.set_active(false);
}

// "+amount" just under the token's slot, hidden between grants. The header's
// last child, so the league badge below the bar does not hide it.
void BuildFlash(GameObject& header, const GameObject& slot, const Flash& flash)
{
    // Both rectangles are in screen space, so their difference gives the slot's position inside
    // the header.
    const engine::Rect h = engine::RectLayout::screen_rect(header);
    const engine::Rect s = engine::RectLayout::screen_rect(slot);
    GameObject& obj = engine::create_object(BoxScreens::FlashName(flash.token), &header);
    // The offset counts from the header's top left corner. With a header from x 0 and top 1000,
    // and a slot centred at x 300 with its bottom at 940, it is 300 across and 60 plus the scaled
    // 16 down.
    engine::RectLayout::place(obj, {0.0f, 1.0f}, {s.centre().x - h.x0, s.y0 - h.y1 - engine::RectLayout::ref(16.0f)},
                              {engine::RectLayout::ref(140.0f), engine::RectLayout::ref(28.0f)});
    engine::Text& text = ScreenParts::Label("Amount", obj, {0.0f, 0.0f}, {140.0f, 28.0f}, 22.0f);
    text.set_color(flash.colour);
    auto& anim = obj.add_component<engine::Animator>();
    // The state has its EndFlash event at its full length, so the event comes when the flash has
    // run out.
    anim.add_state({FXGetToken::TRIGGER_GET, TokenFlash::DURATION, false, {{TokenFlash::DURATION, "EndFlash", {}}}, ""});
    obj.add_component<TokenFlash>()._text = &text;
    auto& fx = obj.add_component<FXGetToken>();
    // The component gets its category, animator and text here because all three belong to the
    // object just built; the animator and text must therefore be added first.
    fx._category = flash.category;
    fx._anim = &anim;
    fx._tToken = &text;
}

} // namespace

namespace BoxScreens {

std::string FlashName(TOKEN token) { return "FxGetToken" + std::to_string(static_cast<int>(token)); }

void BuildInMainScreen(GameObject& mainScreen)
{
    BoxController* boxes = engine::find_first<BoxController>();
    if (!boxes)
        spdlog::error("BoxScreens: no box controller for the attendance button and the token icons");
    if (GameObject* view = mainScreen.find_child("BattleView"))
        BuildAttendButton(*view, boxes);
    else
        spdlog::error("BoxScreens: the main screen has no battle view");
    GameObject* header = mainScreen.find_child("Header");
    for (const Flash& flash : kFlashes) {
        const std::string path = "Header/TokenBarMain/Token" + std::to_string(static_cast<int>(flash.token));
        GameObject* slot = mainScreen.find_child(path);
        // One missing slot skips only its own token, and the loop goes on with the other. A
        // missing header skips both.
        if (!header || !slot) {
            spdlog::error("BoxScreens: the main screen has no \"{}\"", path);
            continue;
        }
        BuildFlash(*header, *slot, flash);
        // The controller gets the slot itself, not the flash built beneath it.
        if (boxes)
            boxes->SetBarSlot(flash.token, slot);
    }
}

} // namespace BoxScreens
