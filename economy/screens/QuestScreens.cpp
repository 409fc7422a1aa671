#include "economy/screens/QuestScreens.h"

#include "economy/screens/PanelQuest.h"
#include "economy/screens/PopupReportGold.h"
#include "economy/screens/PopupReportOfflineMarch.h"
#include "economy/screens/PopupReportOfflineMarchGold.h"
#include "economy/screens/QuestElement.h"
#include "economy/screens/TopMenuQuest.h"
#include "engine/Objects.h"
#include "engine/RectData.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TableView.h"
#include "shell/POPUP.h"
#include "shell/PanelBase.h"
#include "shell/main/DisableButton.h"
#include "shell/screens/ScreenParts.h"

namespace {

using engine::GameObject;
using engine::RectLayout;
using engine::Vec2;

GameObject& Box(const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size,
                Vec2 pivot = {0.5f, 0.5f})
{
    GameObject& obj = engine::create_object(name, &parent);
    RectLayout::place(obj, anchor, {RectLayout::ref(position.x), RectLayout::ref(position.y)},
                      {RectLayout::ref(size.x), RectLayout::ref(size.y)}, pivot);
    return obj;
}

engine::Image& Picture(GameObject& obj, const std::string& sprite)
{
    auto& image = obj.add_component<engine::Image>();
    image.set_sprite(sprite);
    image.set_raycast_target(false);
    return image;
}

// A button showing a price: the currency's icon and the amount.
engine::Button& CostButton(const std::string& name, GameObject& parent, Vec2 position, Vec2 size, int token,
                           engine::Ref<engine::Text>& cost)
{
    GameObject& obj = Box(name, parent, {0.5f, 0.5f}, position, size);
    obj.add_component<engine::Image>().set_sprite("ui/button");
    auto& button = obj.add_component<engine::Button>();
    GameObject& icon = Box("Icon", obj, {0.0f, 0.5f}, {20.0f, 0.0f}, {30.0f, 30.0f});
    Picture(icon, "icon/token_" + std::to_string(token));
    // The amount keeps to the right of the icon.
    cost = &ScreenParts::Label("Cost", obj, {18.0f, 0.0f}, {size.x - 48.0f, size.y}, 20.0f);
    auto& dis = obj.add_component<DisableButton>();
    dis._btn = &button;
    dis._T1 = cost.get();
    dis._originColor1 = cost->color();
    return button;
}

GameObject* BuildRow(GameObject* parent)
{
    GameObject& cellObj = engine::create_object("QuestElement", parent);
    RectLayout::place(cellObj, {0.5f, 1.0f}, {0.0f, 0.0f}, {RectLayout::ref(620.0f), RectLayout::ref(100.0f)});
    Picture(cellObj, "ui/cell_quest");
    QuestElement& row = cellObj.add_component<QuestElement>();

    GameObject& icon = Box("ImgStart", cellObj, {0.5f, 0.5f}, {-265.0f, 0.0f}, {80.0f, 80.0f});
    row.imgStart = &Picture(icon, "icon/quest");
    GameObject& off = Box("ImgNotOpen", cellObj, {0.5f, 0.5f}, {-265.0f, 0.0f}, {80.0f, 80.0f});
    row.imgNotOpen = &Picture(off, "icon/quest_off");

    row.textName = &ScreenParts::Label("Name", cellObj, {-130.0f, 30.0f}, {170.0f, 34.0f}, 22.0f);
    row._txtLev = &ScreenParts::Label("Lev", cellObj, {-130.0f, 0.0f}, {170.0f, 28.0f}, 20.0f);
    row.textReward = &ScreenParts::Label("Reward", cellObj, {10.0f, 30.0f}, {120.0f, 34.0f}, 24.0f);
    row.textUpgradeReward = &ScreenParts::Label("UpgradeReward", cellObj, {10.0f, 0.0f}, {140.0f, 28.0f}, 16.0f);

    GameObject& bar = Box("SliderTime", cellObj, {0.5f, 0.5f}, {-60.0f, -32.0f}, {300.0f, 22.0f});
    // Plain colours: the bar has no art, and a text lies over it.
    Picture(bar, "").set_color({0.2f, 0.16f, 0.1f, 1.0f});
    row.sliderTime = &bar.add_component<engine::Slider>();
    GameObject& fill = engine::create_object("Fill", &bar);
    fill.rect().stretch();
    fill.rect().anchor_max.x = 0.0f;
    row.imgTimeFill = &Picture(fill, "");
    row.imgTimeFill->set_color({0.35f, 0.75f, 0.2f, 1.0f});
    row.textTime = &ScreenParts::Label("Time", bar, {0.0f, 0.0f}, {300.0f, 22.0f}, 16.0f);

    engine::Button& start = ScreenParts::CaptionButton("BtnStart", cellObj, {140.0f, 0.0f}, {110.0f, 70.0f}, {});
    row.btnStart = &start;
    if (GameObject* text = start.game_object().find_child("Text"))
        row.txtStart = text->get<engine::Text>();

    engine::Button& upgrade = CostButton("BtnUpgrade", cellObj, {255.0f, 0.0f}, {120.0f, 70.0f}, 0, row.textUpgradeCost);
    row.btnUpgrade = &upgrade;
    row._disBtnUpgrade = upgrade.game_object().get<DisableButton>();

    engine::Button& open = CostButton("BtnOpen", cellObj, {255.0f, 0.0f}, {120.0f, 70.0f}, 0, row.txtOpenCost);
    row.btnOpen = &open;
    row._disBtnOpen = open.game_object().get<DisableButton>();
    return &cellObj;
}

void BuildTopMenu(GameObject& panel, PanelQuest& screen)
{
    GameObject& bar = Box("TopMenuQuest", panel, {0.5f, 1.0f}, {0.0f, 0.0f}, {640.0f, 70.0f}, {0.5f, 1.0f});
    TopMenuQuest& top = bar.add_component<TopMenuQuest>();
    GameObject& icon = Box("ImgCurrAutoIndex", bar, {0.5f, 0.5f}, {-270.0f, 0.0f}, {56.0f, 56.0f});
    top.m_imgCurrAutoIndex = &Picture(icon, "icon/quest_0");

    engine::Button& gold = CostButton("BtnCostAuto", bar, {60.0f, 0.0f}, {190.0f, 56.0f}, 0, top.m_TCostAuto);
    top.m_BtnCostAuto = &gold;
    top._disBtn = gold.game_object().get<DisableButton>();
    engine::Button& dia = CostButton("BtnAutoDia", bar, {225.0f, 0.0f}, {130.0f, 56.0f}, 2, top.m_TCostAutoDia);
    top.m_BtnAutoDia = &dia;
    top._disDiaBtn = dia.game_object().get<DisableButton>();
    screen._topMenuQuest = &top;
}

// A report popup: a panel with a title, the screen's text fields and a close
// button.
template <class Screen>
GameObject* BuildReport(POPUP popup, GameObject* parent, bool withStage)
{
    GameObject& root = ScreenParts::PopupRoot(std::string(Popups::RootName(popup)), parent);
    Screen& screen = root.add_component<Screen>();
    GameObject& panel = ScreenParts::Panel(root, {520.0f, 400.0f});
    if constexpr (requires { screen._tStage; })
        if (withStage)
            screen._tStage = &ScreenParts::Label("Stage", panel, {0.0f, 50.0f}, {480.0f, 56.0f}, 30.0f);
    GameObject& goldIcon = Box("IconGold", panel, {0.5f, 0.5f}, {-150.0f, -30.0f}, {56.0f, 56.0f});
    Picture(goldIcon, "icon/token_0");
    screen._tGold = &ScreenParts::Label("Gold", panel, {30.0f, -30.0f}, {320.0f, 56.0f}, 32.0f);
    engine::Button& close = ScreenParts::CaptionButton("BtnClose", panel, {0.0f, -140.0f}, {200.0f, 64.0f},
                                                       ScreenParts::Localized("lblClose"));
    root.add_component<PanelBase>()._btnExit = &close;
    return &root;
}

template <class Screen>
void AddReport(engine::ResourceRegistry& registry, POPUP popup, bool withStage)
{
    registry.add(std::string(Popups::ResourcePath(popup)),
                 [popup, withStage](GameObject* parent) { return BuildReport<Screen>(popup, parent, withStage); });
}

} // namespace

namespace QuestScreens {

engine::GameObject& BuildPanel(const std::string& name, engine::GameObject& panels)
{
    GameObject& panel = engine::create_object(name, &panels);
    panel.rect().stretch();
    panel.add_component<engine::Image>().set_sprite("ui/panel");
    PanelQuest& screen = panel.add_component<PanelQuest>();
    BuildTopMenu(panel, screen);
    // The tab's title, in the top bar beside the next automation's icon.
    ScreenParts::Label("Title", panel, {-150.0f, 185.0f}, {160.0f, 40.0f}, 22.0f,
                       ScreenParts::Localized("lblTabQuest"));
    GameObject& list = engine::create_object("TableView", &panel);
    list.rect().stretch();
    list.rect().offset_max = {0.0f, -RectLayout::ref(72.0f)};
    screen.m_tableView = &list.add_component<engine::TableView>();
    return panel;
}

void Register(engine::ResourceRegistry& registry)
{
    registry.add(ROW_RESOURCE, BuildRow);
    AddReport<PopupReportOfflineMarchGold>(registry, POPUP::REPORT_OFFLINE_MARCH_GOLD, true);
    AddReport<PopupReportOfflineMarch>(registry, POPUP::REPORT_OFFLINE_MARCH, false);
    AddReport<PopupReportGold>(registry, POPUP::REPORT_GOLD, false);
}

} // namespace QuestScreens
