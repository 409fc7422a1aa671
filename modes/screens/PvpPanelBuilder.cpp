/*
 * Builds the PVP panel, the in-battle view and the loading curtain as object trees that start
 * hidden, then links them. BuildPvpPanel runs the steps in order: the league view comes first,
 * because it makes the page toggles and the empty page area that the page builder needs. The
 * in-battle view and the curtain follow under the battle view, and the in-battle view keeps the
 * curtain's object. The components' fields are filled with pointers to the widgets made here, and
 * the scene's controller, when there is one, receives the panel, the curtain and the opponent's
 * spell buttons.
 */
#include "modes/screens/PvpPanelBuilder.h"

#include <string>

#include <spdlog/spdlog.h>

#include "economy/screens/EconomyScreenParts.h"
#include "engine/Objects.h"
#include "engine/RectData.h"
#include "engine/anim/Animator.h"
#include "engine/ui/ToggleGroup.h"
#include "modes/ZUPVPController.h"
#include "modes/screens/PvpBoardScreens.h"
#include "modes/screens/TabPvp.h"
#include "modes/screens/ZULoadingPVP.h"
#include "modes/screens/ZUPvp.h"
#include "modes/screens/ZUPvpIngame.h"
#include "modes/screens/ZUPvpMain.h"
#include "shell/main/TextToggle.h"
#include "shell/screens/ScreenParts.h"
#include "weapons/screens/MagicScreens.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using EconomyScreenParts::Box;
using ScreenParts::Label;
using ScreenParts::Localized;

// The height also places the panel: BuildPvpPanel lifts its centre by half of it, so a change here
// keeps the bottom edge on the screen's edge.
constexpr Vec2 PANEL_SIZE{640.0f, 540.0f};
constexpr engine::Color BAR_COLOR{0.16f, 0.12f, 0.1f, 1.0f};
constexpr engine::Color HP_BACK_COLOR{0.45f, 0.42f, 0.4f, 1.0f};

// ---- The league view ----------------------------------------------------------------------

engine::Toggle& PageToggle(GameObject& bar, engine::ToggleGroup& group, int n, const std::string& caption)
{
    // The centres lie at -225, -75, 75 and 225 for n = 0 to 3. At 146 wide, the toggles leave gaps
    // of 4 and fit the 600-wide bar; a fifth would fall outside it.
    GameObject& obj = ScreenParts::Box("Toggle" + std::to_string(n), bar,
                                       {-225.0f + 150.0f * static_cast<float>(n), 0.0f}, {146.0f, 48.0f});
    ScreenParts::Picture(obj, "ui/tab", true);
    engine::Text& label = Label("Label", obj, {0.0f, 0.0f}, {140.0f, 44.0f}, 19.0f, caption);
    // Translated captions differ in length, so the text may shrink to stay inside its tab.
    label.set_best_fit(true);
    auto& toggle = obj.add_component<engine::Toggle>();
    toggle.set_group(&group);
    auto& colour = obj.add_component<TextToggle>();
    colour._TextTab = &label;
    // The handler below runs on changes, so the unselected colour has to be set once by hand.
    colour.ToggleColor(false);
    // The Ref is tested on each call, so a change that arrives after the component is gone does
    // nothing.
    toggle.on_value_changed.bind([c = engine::Ref<TextToggle>(&colour)](bool on) {
        if (TextToggle* t = c.get())
            t->ToggleColor(on);
    });
    return toggle;
}

// The league view; `toggles` gets its four page toggles.
ZUPvpMain& BuildMain(GameObject& panel, std::array<engine::Toggle*, 4>& toggles)
{
    GameObject& view = engine::create_object("Main", &panel);
    view.rect().stretch();
    ScreenParts::Picture(view, "ui/panel", true);
    ZUPvpMain& main = view.add_component<ZUPvpMain>();

    main._tTitle = &Label("Title", view, {-50.0f, 240.0f}, {500.0f, 34.0f}, 21.0f);
    main._tMonthlyLeagueRemainTime = &Label("MonthlyTime", view, {-50.0f, 208.0f}, {500.0f, 28.0f}, 17.0f);
    engine::Button& close =
        ScreenParts::CaptionButton("BtnClose", view, {262.0f, 228.0f}, {96.0f, 56.0f}, Localized("lblClose"));
    // ZUPvp is looked up at the click, not captured. This view therefore needs no pointer to it,
    // and a panel that no longer exists is ignored.
    close.on_click.bind([p = engine::Ref<GameObject>(&panel)] {
        if (GameObject* obj = p.get())
            if (ZUPvp* pvp = obj->get<ZUPvp>())
                pvp->ClosePvp();
    });

    main._tName = &Label("Name", view, {-190.0f, 168.0f}, {240.0f, 34.0f}, 22.0f);
    Label("RatingCaption", view, {5.0f, 168.0f}, {150.0f, 30.0f}, 18.0f, Localized("uiPvpCurrRating:"));
    main._tRating = &Label("Rating", view, {105.0f, 168.0f}, {90.0f, 34.0f}, 22.0f);
    main._btnOldTop100 =
        &ScreenParts::GreyingButton("BtnOldTop100", view, {236.0f, 168.0f}, {150.0f, 44.0f}, Localized("lblPastLeagues"));
    // The button's caption is a child object named "Text". If it is not found, the button still
    // works and the text merely keeps its size.
    if (GameObject* caption = main._btnOldTop100->game_object().find_child("Text"))
        if (engine::Text* text = caption->get<engine::Text>())
            text->set_best_fit(true);

    GameObject& ticket = ScreenParts::Box("TicketIcon", view, {-285.0f, 112.0f}, {36.0f, 36.0f});
    ScreenParts::Picture(ticket, "icon/token_8");
    main._tTickets = &Label("Tickets", view, {-215.0f, 112.0f}, {100.0f, 32.0f}, 21.0f);
    main._tRemainTime = &Label("RemainTime", view, {-90.0f, 112.0f}, {140.0f, 30.0f}, 18.0f);
    main._btnMatch =
        &ScreenParts::GreyingButton("BtnMatch", view, {170.0f, 112.0f}, {250.0f, 52.0f}, Localized("lblMatch"));

    GameObject& bar = ScreenParts::Box("Toggles", view, {0.0f, 60.0f}, {600.0f, 50.0f});
    auto& group = bar.add_component<engine::ToggleGroup>();
    // The order is a contract: index 0 is the league, 1 the ranking, 2 the records and 3 the top
    // 100. BuildPages and the assignments below pick the toggles by these indexes, so reordering
    // the captions alone would open the wrong pages.
    const char* captions[4] = {"uiLeagueTitle", "lblRanking", "lblRecord", "lblTop100"};
    for (int n = 0; n < 4; ++n)
        toggles[static_cast<size_t>(n)] = &PageToggle(bar, group, n, Localized(captions[n]));
    TabPvp& tabs = bar.add_component<TabPvp>();
    // The array must be filled by the loop above before this copy, since TabPvp receives the
    // pointers as they are now.
    for (size_t n = 0; n < toggles.size(); ++n)
        tabs._toggle[n] = toggles[n];
    main._toggleRanking = toggles[1];
    main._toggleRecord = toggles[2];
    main._toggleTop100 = toggles[3];

    // The area spans y from 35 down to -265. Its top meets the lower edge of the toggle bar (60 -
    // 25 = 35), and its bottom stays 5 units above the panel's edge at -270. BuildPvpPanel finds
    // it by this name.
    ScreenParts::Box(PvpPanelBuilder::PAGES_NAME, view, {0.0f, -115.0f}, {620.0f, 300.0f});
    return main;
}

// ---- The in-battle view --------------------------------------------------------------------

ZUPvpIngame& BuildIngame(GameObject& battleView)
{
    GameObject& root = engine::create_object(PvpPanelBuilder::INGAME_NAME, &battleView);
    root.rect().stretch();
    ZUPvpIngame& view = root.add_component<ZUPvpIngame>();

    // The opponent's bar also keeps the battle view's own buttons below it
    // out of reach during the battle.
    GameObject& bar = Box("EnemyBar", root, {0.5f, 1.0f}, {0.0f, -62.0f}, {640.0f, 124.0f});
    ScreenParts::Picture(bar, "", true).set_color(BAR_COLOR);
    for (int j = 0; j < ZUPvpIngame::NUM_MINIONS; ++j) {
        // Steps of 44 with 40-wide slots leave gaps of 4: slot 0 is centred at -278, slot 1 at
        // -234. The health bar below uses the same x, so index j means the same minion in both
        // lists.
        const float x = -278.0f + 44.0f * static_cast<float>(j);
        view._imgEnemyMinions.emplace_back(&ScreenParts::Box("Minion" + std::to_string(j), bar, {x, 26.0f}, {40.0f, 40.0f}));
        const EconomyScreenParts::Bar hp = EconomyScreenParts::TimeBar("Hp" + std::to_string(j), bar, {x, -2.0f}, {40.0f, 8.0f});
        if (engine::Image* back = hp.object->get<engine::Image>())
            back->set_color(HP_BACK_COLOR);
        hp.fill->set_color({0.85f, 0.15f, 0.1f, 1.0f});
        // The share becomes the fill's right anchor, a fraction of its parent's width: at 0.25 the
        // right anchor sits at a quarter of the bar. Without this handler a new slider value would
        // not move the fill here.
        hp.slider->on_value_changed.bind([f = engine::Ref<engine::Image>(hp.fill)](float share) {
            if (engine::Image* fill = f.get())
                fill->game_object().rect().anchor_max.x = share;
        });
        view._hpBarEnemy.emplace_back(hp.slider);
    }
    // The first relic's left edge is -282 - 16 = -298, the same as the first minion's (-278 - 20),
    // so both rows start flush.
    for (int r = 0; r < ZUPvpIngame::NUM_RELICS; ++r)
        view._imgEnemyRelics.emplace_back(&ScreenParts::Box(
            "Relic" + std::to_string(r), bar, {-282.0f + 36.0f * static_cast<float>(r), -36.0f}, {32.0f, 32.0f}));
    view._btnExit = &ScreenParts::CaptionButton("BtnExit", bar, {272.0f, 20.0f}, {76.0f, 52.0f}, Localized("lblClose"));

    // The opponent's spells along the bottom, opposite the player's own.
    GameObject& magics = Box("EnemyMagics", root, {0.0f, 0.0f}, {170.0f, 60.0f}, {340.0f, 120.0f});
    view._panelMagics = &magics;
    const std::array<BtnMagic*, 3> buttons = MagicScreens::BuildMagicButtons(magics);
    // Fixed thirds from the left: the unused ones are the last.
    for (size_t i = 0; i < buttons.size(); ++i) {
        engine::RectData& r = buttons[i]->game_object().rect();
        // Button 1, for example, runs from 1/3 to 2/3 of the width, about 113 of the 340 units.
        // Dividing as float matters, since integer division would give 0 for the first two left
        // anchors.
        r.anchor_min = {static_cast<float>(i) / 3.0f, 0.0f};
        r.anchor_max = {static_cast<float>(i + 1) / 3.0f, 1.0f};
    }
    // The slots in the controller follow the buttons' order from the left. If there is no
    // controller, the buttons are still built, and BuildPvpPanel logs the error.
    if (ZUPVPController* pvp = ZUPVPController::Find())
        for (size_t i = 0; i < buttons.size(); ++i)
            pvp->_pvpEnemyMagicButtons[i] = buttons[i];
    return view;
}

ZULoadingPVP& BuildCurtain(GameObject& battleView)
{
    GameObject& curtain = engine::create_object(PvpPanelBuilder::LOADING_NAME, &battleView);
    curtain.rect().stretch();
    ScreenParts::Picture(curtain, "ui/pvp_loading", true).set_color(engine::Color::black());
    Label("Text", curtain, {0.0f, 0.0f}, {400.0f, 50.0f}, 30.0f, Localized("uiLeagueTitle"));
    ZULoadingPVP& loading = curtain.add_component<ZULoadingPVP>();
    // The animator sits on the curtain's own object, the one BuildPvpPanel deactivates and hands
    // to the in-battle view.
    loading._anim = &curtain.add_component<engine::Animator>();
    return loading;
}

} // namespace

namespace PvpPanelBuilder {

ZUPvp* BuildPvpPanel(GameObject& mainScreen)
{
    GameObject* battleView = mainScreen.find_child("BattleView");
    // Checked before anything is created, so a failed call leaves the main screen unchanged.
    if (!battleView) {
        spdlog::error("PvpPanelBuilder: the main screen has no battle view");
        return nullptr;
    }
    // Anchored at the bottom centre and raised by 540 / 2 = 270, so the panel rests on the
    // screen's lower edge.
    GameObject& panel = Box(PANEL_NAME, mainScreen, {0.5f, 0.0f}, {0.0f, PANEL_SIZE.y * 0.5f}, PANEL_SIZE);
    ZUPvp& pvp = panel.add_component<ZUPvp>();
    std::array<engine::Toggle*, 4> toggles{};
    // Has to precede BuildPages: it fills the toggles and creates the page area, whose lookup is
    // dereferenced there without a test.
    ZUPvpMain& main = BuildMain(panel, toggles);
    // The league, ranking, records and top-100 pages, switched by the toggles.
    PvpBoardScreens::BuildPages(*main.game_object().find_child(PAGES_NAME), toggles);
    ZUPvpIngame& ingame = BuildIngame(*battleView);
    ZULoadingPVP& loading = BuildCurtain(*battleView);
    // The curtain must exist by now, which is why both views are built before they are linked.
    ingame._loadingPvp = &loading.game_object();
    pvp._pvpMain = &main;
    pvp._pvpIngame = &ingame;
    ingame.game_object().set_active(false);
    loading.game_object().set_active(false);
    // The league view inside stays active itself, so activating the panel is enough to bring it
    // back.
    panel.set_active(false);

    if (ZUPVPController* controller = ZUPVPController::Find()) {
        controller->_pvpMenu = &pvp;
        controller->_loadingPvp = &loading;
    } else {
        // The panel is still returned in this case, so a non-null result does not mean that the
        // controller knows it.
        spdlog::error("PvpPanelBuilder: no PVP controller to show the PVP screens");
    }
    return &pvp;
}

} // namespace PvpPanelBuilder
