/*
 * Turns each effect popup into a builder that the resource registry can run with a parent object.
 * Register lists the screens, Add stores one builder under the popup's resource path, and Build
 * creates a new object tree on each call and returns its root. Every entry brings a fill function
 * that makes its own pictures and labels and stores them in the screen's fields, which the
 * screen's GoActive later reads.
 */
#include "shell/fx/FxPopups.h"

#include <functional>
#include <string>

#include "engine/Objects.h"
#include "engine/RectData.h"
#include "engine/anim/Animator.h"
#include "engine/ui/RectLayout.h"
#include "shell/POPUP.h"
#include "shell/PanelBase.h"
#include "shell/fx/PopupFxDailyReward.h"
#include "shell/fx/PopupFxFreeCharge.h"
#include "shell/fx/PopupFxGetMinion.h"
#include "shell/fx/PopupFxPurchase.h"
#include "shell/fx/PopupFxRandomBox.h"
#include "shell/fx/PopupFxRevMinion.h"
#include "shell/fx/PopupFxRevRelic.h"
#include "shell/fx/PopupFxRibirthBuff.h"
#include "shell/screens/ScreenParts.h"
#include "state/ZUTimerController.h"

namespace {

using engine::RectLayout;

// A picture of `size` units at `position` (units from the parent's centre).
engine::Image& Icon(const char* name, engine::GameObject& parent, engine::Vec2 position, float size)
{
    engine::GameObject& obj = engine::create_object(name, &parent);
    RectLayout::place(obj, {0.5f, 0.5f}, {RectLayout::ref(position.x), RectLayout::ref(position.y)},
                      {RectLayout::ref(size), RectLayout::ref(size)});
    // The picture is decoration, so it must not catch presses meant for a button.
    auto& image = obj.add_component<engine::Image>();
    image.set_raycast_target(false);
    return image;
}

// The common frame: a root with the screen, a centred panel and the effect's
// animation object "Fx". A popup the player closes gets a close button.
template <class Screen>
engine::GameObject* Build(POPUP popup, engine::GameObject* parent, bool closedByPlayer,
                          const std::function<void(Screen&, engine::GameObject&)>& fill)
{
    engine::GameObject& root = ScreenParts::PopupRoot(std::string(Popups::RootName(popup)), parent);
    Screen& screen = root.add_component<Screen>();
    engine::GameObject& panel = ScreenParts::Panel(root, {520.0f, 420.0f});
    engine::GameObject& fx = engine::create_object("Fx", &panel);
    fx.rect().stretch();
    // Play sends its trigger through this handle; without it the popup would show with no
    // animation.
    screen._aniFx = &fx.add_component<engine::Animator>();
    // The screen and the panel must both exist by now, since fill hangs its parts on the panel and
    // stores them in the screen.
    fill(screen, panel);
    // The flag has to match the screen's own code: one that never closes itself needs the button,
    // or the player has no way out provided here.
    if (closedByPlayer) {
        engine::Button& close = ScreenParts::CaptionButton("BtnClose", panel, {0.0f, -160.0f}, {200.0f, 64.0f},
                                                           ScreenParts::Localized("lblClose"));
        root.add_component<PanelBase>()._btnExit = &close;
    } else {
        // The wait runs here when the main screen has no interface timers.
        root.add_component<ZUTimerController>();
    }
    return &root;
}

// Stores a builder for the popup; no object is created until the registry runs it. The builder
// captures fill by value because the parameter is gone once Add returns.
template <class Screen>
void Add(engine::ResourceRegistry& registry, POPUP popup, bool closedByPlayer,
         std::function<void(Screen&, engine::GameObject&)> fill)
{
    registry.add(std::string(Popups::ResourcePath(popup)), [popup, closedByPlayer, fill](engine::GameObject* parent) {
        return Build<Screen>(popup, parent, closedByPlayer, fill);
    });
}

// The description line, by default below the pictures. At y -70 and 60 high it lies 90 units above
// the close button at -160, which is 64 high; half of each height makes 62, so 28 units stay free
// between them.
engine::Text& Desc(engine::GameObject& panel, const char* name = "Desc", float y = -70.0f)
{
    return ScreenParts::Label(name, panel, {0.0f, y}, {480.0f, 60.0f}, 26.0f);
}

} // namespace

// Passes false for the screens whose GoActive starts a delayed close, and true for those that wait
// for the player. A new popup needs the same choice, and its fill function must set every field
// its GoActive is meant to show.
void FxPopups::Register(engine::ResourceRegistry& registry)
{
    Add<PopupFxPurchase>(registry, POPUP::FX_PURCHASE, false, [](PopupFxPurchase& s, engine::GameObject& p) {
        s._imgFrame = &Icon("Frame", p, {0.0f, 60.0f}, 160.0f);
        s._tDesc = &Desc(p);
    });
    // Before on the left, after on the right: the pictures are 240 units apart and 140 wide, which
    // leaves a gap of 100.
    Add<PopupFxRevMinion>(registry, POPUP::FX_REV_MINION, true, [](PopupFxRevMinion& s, engine::GameObject& p) {
        s._imgFrame = &Icon("Frame", p, {-120.0f, 60.0f}, 140.0f);
        s._imgRevFrame = &Icon("RevFrame", p, {120.0f, 60.0f}, 140.0f);
        s._tDesc = &Desc(p);
    });
    Add<PopupFxRevRelic>(registry, POPUP::FX_REV_RELIC, true, [](PopupFxRevRelic& s, engine::GameObject& p) {
        s._imgFrame = &Icon("Frame", p, {-120.0f, 60.0f}, 140.0f);
        s._imgRevFrame = &Icon("RevFrame", p, {120.0f, 60.0f}, 140.0f);
        s._tDesc = &Desc(p);
    });
    // There is no picture here, so the text moves up to the panel's centre.
    Add<PopupFxDailyReward>(registry, POPUP::FX_DAILY_REWARD, false,
                            [](PopupFxDailyReward& s, engine::GameObject& p) { s._desc = &Desc(p, "Desc", 0.0f); });
    Add<PopupFxRandomBox>(registry, POPUP::FX_RANDOM_BOX, true, [](PopupFxRandomBox& s, engine::GameObject& p) {
        s._imgShopItem = &Icon("ShopItem", p, {-150.0f, 120.0f}, 90.0f);
        s._imgRelicFrame = &Icon("RelicFrame", p, {0.0f, 50.0f}, 150.0f);
        s._imgRank = &Icon("Rank", p, {0.0f, 150.0f}, 60.0f);
        s._tDesc = &Desc(p);
    });
    // Four separate lines take the place of the single description, and the lowest stays above the
    // close button.
    Add<PopupFxRibirthBuff>(registry, POPUP::FX_REBIRTH_BUFF, true, [](PopupFxRibirthBuff& s, engine::GameObject& p) {
        s._tLev = &ScreenParts::Label("Lev", p, {0.0f, 150.0f}, {480.0f, 60.0f}, 30.0f);
        s._tQuestRewardBuff = &ScreenParts::Label("QuestRewardBuff", p, {0.0f, 80.0f}, {480.0f, 50.0f}, 26.0f);
        s._tQuestTimeBuff = &ScreenParts::Label("QuestTimeBuff", p, {0.0f, 20.0f}, {480.0f, 50.0f}, 26.0f);
        s._tQuestCostBuff = &ScreenParts::Label("QuestCostBuff", p, {0.0f, -40.0f}, {480.0f, 50.0f}, 26.0f);
    });
    Add<PopupFxFreeCharge>(registry, POPUP::FX_FREE_CHARGE, false,
                           [](PopupFxFreeCharge& s, engine::GameObject& p) { s._desc = &Desc(p, "Desc", 0.0f); });
    Add<PopupFxGetMinion>(registry, POPUP::FX_GET_MINION, true, [](PopupFxGetMinion& s, engine::GameObject& p) {
        s._imgRevFrame = &Icon("RevFrame", p, {0.0f, 60.0f}, 160.0f);
        s._tDesc = &Desc(p);
    });
}
