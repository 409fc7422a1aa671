/*
 * Builds the object trees for the daily quest popup, its list row and the reward popup, and adds
 * the daily quest button to an existing main screen. Each popup builder makes the frame, adds the
 * screen component to the root, then fills the panel and stores references to the children in the
 * component's fields. Register files the three builders under resource paths, so it has to run
 * before anything is instantiated from those paths. The builders set layout and fixed captions;
 * amounts, counts and list contents are written later by the components.
 */
#include "economy/screens/DailyQuestScreens.h"

#include <string>

#include <spdlog/spdlog.h>

#include "economy/screens/CellDailyQuest.h"
#include "economy/screens/EconomyScreenParts.h"
#include "economy/screens/IngameDailyQuestBadge.h"
#include "economy/screens/PopupDailyQuest.h"
#include "economy/screens/PopupFxDailyQuestReward.h"
#include "engine/Objects.h"
#include "engine/RectData.h"
#include "engine/anim/Animator.h"
#include "engine/ui/RectLayout.h"
#include "shell/POPUP.h"
#include "shell/main/DisableButton.h"
#include "shell/screens/ScreenParts.h"
#include "state/ZUTimerController.h"

namespace {

using engine::GameObject;
using engine::RectLayout;
using engine::Vec2;
using EconomyScreenParts::Box;
using EconomyScreenParts::Picture;

constexpr Vec2 kCentre{0.5f, 0.5f};

// Makes a greyable button with a localized caption and hands back both halves: the button as the
// result and its DisableButton through `dis`, so that the row can hold a reference to each.
engine::Button& DisabledCaption(const char* name, GameObject& parent, Vec2 position, const char* key,
                                engine::Ref<DisableButton>& dis)
{
    engine::Button& button =
        ScreenParts::GreyingButton(name, parent, position, {200.0f, 64.0f}, ScreenParts::Localized(key));
    dis = button.game_object().get<DisableButton>();
    return button;
}

// One reward: its token icon and amount.
void Reward(const char* name, GameObject& cell, float x, int token, engine::Ref<engine::Image>& image,
            engine::Ref<engine::Text>& text)
{
    // `image` refers to the transparent holder and not to the icon, so the object behind it is the
    // parent of both icon and amount.
    GameObject& holder = Box(name, cell, kCentre, {x, -60.0f}, {150.0f, 44.0f});
    image = &Picture(holder, "");
    image->set_color(engine::Color::clear());
    // The anchor is the middle of the holder's left edge: a 40-unit icon centred at 22 covers 2 to
    // 42 of the 150 units.
    GameObject& icon = Box("Icon", holder, {0.0f, 0.5f}, {22.0f, 0.0f}, {40.0f, 40.0f});
    Picture(icon, "icon/token_" + std::to_string(token));
    text = &ScreenParts::Label("Amount", holder, {20.0f, 0.0f}, {100.0f, 40.0f}, 22.0f);
}

// Builds one list row. Its 300 units of height stay under the row height PopupDailyQuest reports,
// half the screen width, which is 320 in 640-unit terms.
GameObject* BuildCell(GameObject* parent)
{
    GameObject& cellObj = engine::create_object("CellDailyQuest", parent);
    RectLayout::place(cellObj, {0.5f, 1.0f}, {0.0f, 0.0f}, {RectLayout::ref(580.0f), RectLayout::ref(300.0f)});
    Picture(cellObj, "ui/cell_quest");
    CellDailyQuest& cell = cellObj.add_component<CellDailyQuest>();
    for (int k = 0; k < CellDailyQuest::NUM_TARGETS; ++k) {
        // Columns are 140 units apart: k = 0, 1, 2 give -210, -70, 70. With wells 110 wide this
        // leaves 30 between them, and 20 between the 120-wide bars.
        const float x = -210.0f + 140.0f * static_cast<float>(k);
        GameObject& holder = Box("Minion" + std::to_string(k), cellObj, kCentre, {x, 65.0f}, {110.0f, 110.0f});
        // A plain well: the minion's picture fills it when the target is used.
        cell._minion[k] = &Picture(holder, "");
        cell._minion[k]->set_color({0.0f, 0.0f, 0.0f, 0.15f});
        // The frame is a child stretched over the well, so it keeps the well's size and can show
        // its own sprite apart from the minion's.
        GameObject& frame = engine::create_object("Frame", &holder);
        frame.rect().stretch();
        cell._frameMinion[k] = &Picture(frame, "");
        // The count label below takes the same position and size as this bar and is created after
        // it, so the number reads over the bar.
        const EconomyScreenParts::Bar bar =
            EconomyScreenParts::TimeBar("Slider" + std::to_string(k), cellObj, {x, -5.0f}, {120.0f, 24.0f});
        cell._sliderMinion[k] = bar.slider;
        cell._sliderFill[k] = bar.fill;
        cell._tMinion[k] = &ScreenParts::Label("Count" + std::to_string(k), cellObj, {x, -5.0f}, {120.0f, 24.0f}, 18.0f);
    }
    // The numbers 2, 0 and 3 choose the icon sprite, such as "icon/token_2". Holders are 150 wide
    // and 160 apart, leaving 10 between neighbours.
    Reward("RewardDia", cellObj, -200.0f, 2, cell._rewardDia, cell._tRewardDia);
    Reward("RewardGold", cellObj, -40.0f, 0, cell._rewardGold, cell._tRewardGold);
    Reward("RewardHonor", cellObj, 120.0f, 3, cell._rewardHonor, cell._tRewardHonor);
    cell._btnPass = &DisabledCaption("BtnPass", cellObj, {-120.0f, -115.0f}, "lblPass", cell._disBtnPass);
    cell._btnGetReward =
        &DisabledCaption("BtnGetReward", cellObj, {120.0f, -115.0f}, "lblGetReward", cell._disBtnGetReward);
    return &cellObj;
}

// Builds the popup with an empty list. The table gets its data source in
// PopupDailyQuest::GoActive, so no row is made here.
GameObject* BuildPopup(GameObject* parent)
{
    GameObject* panelObj = nullptr;
    // PopupFrame sets `panelObj` through its reference parameter, so the pointer may be
    // dereferenced after this call and not before.
    GameObject& root = ScreenParts::PopupFrame(POPUP::DAILY_QUEST, parent, {620.0f, 860.0f}, panelObj);
    PopupDailyQuest& screen = root.add_component<PopupDailyQuest>();
    GameObject& panel = *panelObj;
    ScreenParts::Label("Title", panel, {0.0f, 390.0f}, {500.0f, 50.0f}, 30.0f, ScreenParts::Localized("lblDailyQuest"));
    screen._tDesc = &ScreenParts::Label("Desc", panel, {0.0f, 340.0f}, {560.0f, 40.0f}, 22.0f);
    // Centred at -10 and 640 high, the list reaches from -330 to 310, which keeps it below the
    // description line (320 to 360). Its width of 590 holds the 580-wide rows.
    GameObject& list = Box("TableView", panel, kCentre, {0.0f, -10.0f}, {590.0f, 640.0f});
    screen.m_tableView = &list.add_component<engine::TableView>();
    ScreenParts::CloseButton(root, panel, {0.0f, -380.0f});
    return &root;
}

// Builds the reward popup: a stretched animator object for the effect and three reward lines, 70
// units apart.
GameObject* BuildFxReward(GameObject* parent)
{
    GameObject* panelObj = nullptr;
    GameObject& root = ScreenParts::PopupFrame(POPUP::FX_DAILY_QUEST, parent, {520.0f, 360.0f}, panelObj);
    PopupFxDailyQuestReward& screen = root.add_component<PopupFxDailyQuestReward>();
    GameObject& panel = *panelObj;
    GameObject& fx = engine::create_object("Fx", &panel);
    fx.rect().stretch();
    screen._aniFx = &fx.add_component<engine::Animator>();
    ScreenParts::Label("Title", panel, {0.0f, 120.0f}, {480.0f, 50.0f}, 28.0f, ScreenParts::Localized("lblReward"));
    // Returns the holder's image, because PopupFxDailyQuestReward hides a line by switching off
    // that image's object, which takes the icon and amount with it.
    const auto line = [&](const char* name, float y, int token, engine::Ref<engine::Text>& text) -> engine::Image& {
        GameObject& holder = Box(name, panel, kCentre, {0.0f, y}, {300.0f, 56.0f});
        engine::Image& image = Picture(holder, "");
        image.set_color(engine::Color::clear());
        GameObject& icon = Box("Icon", holder, {0.0f, 0.5f}, {28.0f, 0.0f}, {50.0f, 50.0f});
        Picture(icon, "icon/token_" + std::to_string(token));
        text = &ScreenParts::Label("Amount", holder, {30.0f, 0.0f}, {220.0f, 50.0f}, 28.0f);
        return image;
    };
    // The image of this line is dropped: the popup never hides the dia amount, so it needs the
    // text alone.
    engine::Ref<engine::Text> dia;
    line("Dia", 40.0f, 2, dia);
    screen._tDia = dia;
    screen._imgGold = &line("Gold", -30.0f, 0, screen._tGold);
    screen._imgHonor = &line("Honor", -100.0f, 3, screen._tHonor);
    // The wait runs here when the main screen has no interface timers.
    root.add_component<ZUTimerController>();
    return &root;
}

} // namespace

namespace DailyQuestScreens {

// The row is registered under the same constant that PopupDailyQuest::cell_for_row instantiates;
// the popups use the paths that Popups::ResourcePath gives for their ids.
void Register(engine::ResourceRegistry& registry)
{
    registry.add(std::string(Popups::ResourcePath(POPUP::DAILY_QUEST)), BuildPopup);
    registry.add(PopupDailyQuest::CELL_RESOURCE, BuildCell);
    registry.add(std::string(Popups::ResourcePath(POPUP::FX_DAILY_QUEST)), BuildFxReward);
}

// Call it once for each built main screen, after "BattleView" exists: every call creates a new
// button without looking for an earlier one.
void BuildInMainScreen(GameObject& mainScreen)
{
    GameObject* view = mainScreen.find_child("BattleView");
    if (!view) {
        spdlog::error("DailyQuestScreens: the main screen has no battle view");
        return;
    }
    // Anchored to the view's top left corner, the button covers 9 to 119 units from the left and
    // 25 to 95 units down.
    GameObject& obj = Box(BUTTON_NAME, *view, {0.0f, 1.0f}, {64.0f, -60.0f}, {110.0f, 70.0f});
    obj.add_component<engine::Image>().set_sprite("ui/button");
    obj.add_component<engine::Button>();
    ScreenParts::Label("Text", obj, {0.0f, 0.0f}, {110.0f, 70.0f}, 18.0f, ScreenParts::Localized("lblDailyQuest"))
        .set_best_fit(true);
    // The badge's centre lies 6 units inside the button's top right corner; being 22 wide, it
    // sticks out by 5 on both sides.
    GameObject& badge = Box("Badge", obj, {1.0f, 1.0f}, {-6.0f, -6.0f}, {22.0f, 22.0f});
    // The tag is how the badge is found when its Register method is called by name, so it must
    // match the constant.
    badge.set_tag(IngameDailyQuestBadge::TAG);
    engine::Image& image = Picture(badge, "ui/badge_new");
    // Transparent from the start, so the badge does not flash before its first Notify.
    image.set_color(engine::Color::clear());
    badge.add_component<IngameDailyQuestBadge>()._imgBadge = &image;
}

} // namespace DailyQuestScreens
