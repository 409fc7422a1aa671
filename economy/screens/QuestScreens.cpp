/*
 * Builds the quest tab, its list row, the detail popup and three report popups in code. BuildPanel
 * makes the tab at once under the given parent, whereas Register only stores builders under
 * resource names, to make a row or popup when called. A builder creates the object tree, adds the
 * screen component to its top object and points that component's references at the widgets. Values
 * such as prices and times are left to the screens. Widgets needed only at times, such as slide
 * buttons, arrows and the upgrade effect, start out inactive.
 */
#include "economy/screens/QuestScreens.h"

#include <algorithm>

#include "economy/screens/EconomyScreenParts.h"
#include "economy/screens/PanelQuest.h"
#include "economy/screens/PopupQuestDetail.h"
#include "economy/screens/PopupReportGold.h"
#include "economy/screens/PopupReportOfflineMarch.h"
#include "economy/screens/PopupReportOfflineMarchGold.h"
#include "economy/screens/QuestElement.h"
#include "economy/screens/TopMenuQuest.h"
#include "engine/Objects.h"
#include "engine/anim/Animator.h"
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
using EconomyScreenParts::Box;
using EconomyScreenParts::CostButton;
using EconomyScreenParts::Picture;

// A slide-out button: levels over its price, with its own animator.
QuestUpgradeButton& SlideButton(const char* name, GameObject& row, float x, engine::Ref<engine::Animator>& fx)
{
    // CostButton fills this reference with the price text it creates, which is then moved and also
    // handed to the slide component.
    engine::Ref<engine::Text> cost;
    engine::Button& button = CostButton(name, row, {x, 0.0f}, {120.0f, 70.0f}, 0, cost);
    GameObject& obj = button.game_object();
    // The levels above, the price below.
    if (engine::Text* t = cost.get())
        RectLayout::place(t->game_object(), {0.5f, 0.5f}, {RectLayout::ref(18.0f), RectLayout::ref(-14.0f)},
                          {RectLayout::ref(72.0f), RectLayout::ref(34.0f)});
    QuestUpgradeButton& slide = obj.add_component<QuestUpgradeButton>();
    slide._btnUpgrade = &button;
    // Fetched, not added: CostButton has to have put the DisableButton on this object already.
    slide._disBtnUpgrade = obj.get<DisableButton>();
    slide._tCost = cost;
    // Centred 16 above the middle, against 14 below it for the price, so that both lines share the
    // 70-high button.
    slide._tUpgradeUnit = &ScreenParts::Label("Unit", obj, {0.0f, 16.0f}, {116.0f, 30.0f}, 16.0f);
    // The animator goes back to the row through fx, because the row's ShowSlideButton sends it the
    // slide trigger.
    fx = &obj.add_component<engine::Animator>();
    obj.set_active(false);
    return slide;
}

// The arrow stays inactive until the row's ActiveArrowOpen or ActiveArrowStart shows it.
GameObject& Arrow(const char* name, GameObject& row, Vec2 position)
{
    GameObject& arrow = Box(name, row, {0.5f, 0.5f}, position, {44.0f, 44.0f});
    Picture(arrow, "ui/arrow_down");
    arrow.set_active(false);
    return arrow;
}

// Lays out the row for QuestElement. Parts that stand in for each other share a place, and the
// row's state decides which of them is seen.
GameObject* BuildRow(GameObject* parent)
{
    GameObject& cellObj = engine::create_object("QuestElement", parent);
    RectLayout::place(cellObj, {0.5f, 1.0f}, {0.0f, 0.0f}, {RectLayout::ref(620.0f), RectLayout::ref(100.0f)});
    Picture(cellObj, "ui/cell_quest");
    QuestElement& row = cellObj.add_component<QuestElement>();

    GameObject& icon = Box("ImgStart", cellObj, {0.5f, 0.5f}, {-270.0f, 0.0f}, {70.0f, 70.0f});
    row.imgStart = &Picture(icon, "icon/quest");
    // Same place and size as ImgStart. Reset hides this picture for an open quest and activates
    // both for a closed one.
    GameObject& off = Box("ImgNotOpen", cellObj, {0.5f, 0.5f}, {-270.0f, 0.0f}, {70.0f, 70.0f});
    row.imgNotOpen = &Picture(off, "icon/quest_off");
    // Beside the icon, clear of its picture.
    row.btnInfo = &ScreenParts::CaptionButton("BtnInfo", cellObj, {-218.0f, 33.0f}, {30.0f, 30.0f}, "i");

    row.textName = &ScreenParts::Label("Name", cellObj, {-120.0f, 30.0f}, {160.0f, 34.0f}, 22.0f);
    row._txtLev = &ScreenParts::Label("Lev", cellObj, {-185.0f, 2.0f}, {70.0f, 28.0f}, 20.0f);
    row._tuiBuff = &ScreenParts::Label("BuffCaption", cellObj, {-125.0f, 2.0f}, {50.0f, 26.0f}, 16.0f,
                                       ScreenParts::Localized("uiQuestBuff"));
    row._tBuffOnOff = &ScreenParts::Label("BuffOnOff", cellObj, {-67.0f, 2.0f}, {66.0f, 26.0f}, 16.0f);
    row._tBuffOnOff->set_best_fit(true);
    // Best fit may shrink longer localised words to half the font size. A size of 16 gives a range
    // of 8 to 16; the max keeps the lower end at 1 where halving 1 as an integer would give 0.
    row._tBuffOnOff->set_best_fit_range(std::max(1, row._tBuffOnOff->font_size() / 2), row._tBuffOnOff->font_size());
    row.textReward = &ScreenParts::Label("Reward", cellObj, {10.0f, 30.0f}, {120.0f, 34.0f}, 24.0f);
    row.textUpgradeReward = &ScreenParts::Label("UpgradeReward", cellObj, {10.0f, 0.0f}, {140.0f, 28.0f}, 16.0f);

    // The row needs both parts of the bar, as UpdateTime writes the share to the slider and to the
    // fill separately.
    const EconomyScreenParts::Bar bar = EconomyScreenParts::TimeBar("SliderTime", cellObj, {-60.0f, -32.0f}, {300.0f, 22.0f});
    row.sliderTime = bar.slider;
    row.imgTimeFill = bar.fill;
    // A child of the bar with the bar's own size, so the time text lies centred on it.
    row.textTime = &ScreenParts::Label("Time", *bar.object, {0.0f, 0.0f}, {300.0f, 22.0f}, 16.0f);

    // Created without a caption; the row's ShowStartButton writes the localised one whenever it
    // shows the button.
    engine::Button& start = ScreenParts::CaptionButton("BtnStart", cellObj, {140.0f, 0.0f}, {110.0f, 70.0f}, {});
    row.btnStart = &start;
    // The caption is found by its child's name. Without such a child txtStart stays empty, and the
    // row skips writing it.
    if (GameObject* text = start.game_object().find_child("Text"))
        row.txtStart = text->get<engine::Text>();

    // The price text comes back through the last argument, straight into the row's field.
    engine::Button& upgrade = CostButton("BtnUpgrade", cellObj, {255.0f, 0.0f}, {120.0f, 70.0f}, 0, row.textUpgradeCost);
    row.btnUpgrade = &upgrade;
    row._disBtnUpgrade = upgrade.game_object().get<DisableButton>();
    // The upgrade effect plays over the upgrade button.
    GameObject& fx = Box("FxUpgrade", upgrade.game_object(), {0.5f, 0.5f}, {0.0f, 0.0f}, {120.0f, 70.0f});
    row.m_fxUpgrade = &fx.add_component<engine::Animator>();
    // Off at rest; DisplayUpgrade switches the object on just before it sends the trigger.
    fx.set_active(false);

    // Shares position and size with the upgrade button, since Reset shows exactly one of the two,
    // depending on whether the quest is open.
    engine::Button& open = CostButton("BtnOpen", cellObj, {255.0f, 0.0f}, {120.0f, 70.0f}, 0, row.txtOpenCost);
    row.btnOpen = &open;
    row._disBtnOpen = open.game_object().get<DisableButton>();

    // The slide comes out over the reward and the start button.
    row.btnUpgrade1 = &SlideButton("BtnUpgrade1", cellObj, 10.0f, row.m_fxBtnUpgrade1);
    // With a width of 120 around 10 and 135, the two buttons span -50 to 70 and 75 to 195. They
    // end where the upgrade button begins (255 - 60 = 195), so it stays uncovered while the slide
    // is out.
    row.btnUpgrade2 = &SlideButton("BtnUpgrade2", cellObj, 135.0f, row.m_fxBtnUpgrade2);

    // Each arrow takes the x of its button, 255 for open and 140 for start, and sits 50 above the
    // button's middle.
    row._fxOpenArrow = &Arrow("FxOpenArrow", cellObj, {255.0f, 50.0f});
    row._fxStartArrow = &Arrow("FxStartArrow", cellObj, {140.0f, 50.0f});
    return &cellObj;
}

// A detail line: label and result, with the effect between them.
void DetailLine(GameObject& panel, const char* name, float y, engine::Ref<engine::Text>& base,
                engine::Ref<engine::Text>& buff, engine::Ref<engine::Text>& result)
{
    // The suffixes give the three labels of a line distinct object names. The references are the
    // caller's own fields, filled here.
    base = &ScreenParts::Label(std::string(name) + "Base", panel, {-110.0f, y}, {300.0f, 40.0f}, 22.0f);
    buff = &ScreenParts::Label(std::string(name) + "Buff", panel, {75.0f, y}, {90.0f, 40.0f}, 22.0f);
    result = &ScreenParts::Label(std::string(name), panel, {180.0f, y}, {130.0f, 40.0f}, 22.0f);
}

GameObject* BuildDetail(GameObject* parent)
{
    GameObject* panelObj = nullptr;
    // PopupFrame returns the root and hands the inner panel back through panelObj, so it must run
    // before the dereference below.
    GameObject& root = ScreenParts::PopupFrame(POPUP::QUEST_DETAIL, parent, {560.0f, 640.0f}, panelObj);
    PopupQuestDetail& screen = root.add_component<PopupQuestDetail>();
    GameObject& panel = *panelObj;
    screen._tTitle = &ScreenParts::Label("Title", panel, {0.0f, 280.0f}, {500.0f, 50.0f}, 30.0f);
    GameObject& icon = Box("Icon", panel, {0.5f, 0.5f}, {-180.0f, 180.0f}, {110.0f, 110.0f});
    screen._imgIcon = &Picture(icon, "icon/quest");
    screen._tNameQuest = &ScreenParts::Label("Name", panel, {50.0f, 200.0f}, {300.0f, 44.0f}, 26.0f);
    screen._tLevQuest = &ScreenParts::Label("Lev", panel, {50.0f, 155.0f}, {300.0f, 40.0f}, 22.0f);
    DetailLine(panel, "Reward", 80.0f, screen._tBaseReward, screen._tBuffReward, screen._tReward);
    DetailLine(panel, "Time", 30.0f, screen._tBaseTime, screen._tBuffTime, screen._tTime);
    DetailLine(panel, "Upgrade", -20.0f, screen._tBaseUpgrade, screen._tBuffUpgrade, screen._tUpgrade);
    screen._tQuestBuffDesc = &ScreenParts::Label("QuestBuffDesc", panel, {0.0f, -95.0f}, {470.0f, 80.0f}, 18.0f);
    screen._tQuestBuff = &ScreenParts::Label("QuestBuff", panel, {0.0f, -175.0f}, {500.0f, 50.0f}, 22.0f);
    ScreenParts::CloseButton(root, panel, {0.0f, -260.0f});
    return &root;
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
    // Decided at compile time, so a Screen without a _tStage field still compiles. Where the field
    // exists, withStage must also be true, or the field stays empty.
    if constexpr (requires { screen._tStage; })
        if (withStage)
            screen._tStage = &ScreenParts::Label("Stage", panel, {0.0f, 50.0f}, {480.0f, 56.0f}, 30.0f);
    GameObject& goldIcon = Box("IconGold", panel, {0.5f, 0.5f}, {-150.0f, -30.0f}, {56.0f, 56.0f});
    Picture(goldIcon, "icon/token_0");
    // Not tested like _tStage: a Screen used with this template must have a _tGold field.
    screen._tGold = &ScreenParts::Label("Gold", panel, {30.0f, -30.0f}, {320.0f, 56.0f}, 32.0f);
    engine::Button& close = ScreenParts::CaptionButton("BtnClose", panel, {0.0f, -140.0f}, {200.0f, 64.0f},
                                                       ScreenParts::Localized("lblClose"));
    // The button gets no listener here; it is only handed to the PanelBase on the root as its exit
    // button.
    root.add_component<PanelBase>()._btnExit = &close;
    return &root;
}

template <class Screen>
void AddReport(engine::ResourceRegistry& registry, POPUP popup, bool withStage)
{
    // The lambda captures by value because the registry may call it after AddReport has returned.
    // Screen is fixed by the template, which leaves a builder that takes only the parent, like
    // BuildRow.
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
    // Needs the PanelQuest component to exist already, as it stores the finished menu in it.
    BuildTopMenu(panel, screen);
    // The tab's title, in the top bar beside the next automation's icon.
    ScreenParts::Label("Title", panel, {-150.0f, 185.0f}, {160.0f, 40.0f}, 22.0f,
                       ScreenParts::Localized("lblTabQuest"));
    GameObject& list = engine::create_object("TableView", &panel);
    list.rect().stretch();
    // Lowers the list's top edge by 72, past the 70-high menu bar, which leaves a gap of 2.
    list.rect().offset_max = {0.0f, -RectLayout::ref(72.0f)};
    screen.m_tableView = &list.add_component<engine::TableView>();
    return panel;
}

void Register(engine::ResourceRegistry& registry)
{
    registry.add(ROW_RESOURCE, BuildRow);
    registry.add(std::string(Popups::ResourcePath(POPUP::QUEST_DETAIL)), BuildDetail);
    // The screen type and the POPUP value must be kept in step by hand, since the compiler accepts
    // a wrong pair of report types. Only this report asks for the stage label.
    AddReport<PopupReportOfflineMarchGold>(registry, POPUP::REPORT_OFFLINE_MARCH_GOLD, true);
    AddReport<PopupReportOfflineMarch>(registry, POPUP::REPORT_OFFLINE_MARCH, false);
    AddReport<PopupReportGold>(registry, POPUP::REPORT_GOLD, false);
}

} // namespace QuestScreens
