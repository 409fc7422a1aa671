/*
 * Builds the tutorial and rebirth screens in code and links their parts to the components that run
 * them. Register hands builder functions to the resource registry under the paths by which the
 * panels are instantiated, and adds a step that creates the tutorial controller under the game
 * controller. BuildInMainScreen instead works at once on a main screen that already has its battle
 * view. Each builder returns the root object of its panel, with the component's references to
 * labels and buttons filled in.
 */
#include "economy/tutorial/TutorialScreens.h"

#include <algorithm>
#include <string>

#include "battle/ZUGameController.h"
#include "economy/screens/EconomyScreenParts.h"
#include "economy/tutorial/PopupLevRebirth.h"
#include "economy/tutorial/PopupRebirth.h"
#include "economy/tutorial/RebirthLevelIcon.h"
#include "economy/tutorial/StageModeOnly.h"
#include "economy/tutorial/ZUHowToUse.h"
#include "economy/tutorial/ZUInputName.h"
#include "economy/tutorial/ZUTutorial.h"
#include "economy/tutorial/ZUTutorialController.h"
#include "engine/Objects.h"
#include "engine/ResourceRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/ui/InputField.h"
#include "shell/GameRegistry.h"
#include "shell/POPUP.h"
#include "shell/screens/ScreenParts.h"

#include <spdlog/spdlog.h>

namespace {

using engine::GameObject;
using ScreenParts::Label;
using ScreenParts::Localized;

// The how-to-use panel: hidden until shown; its one button closes the step.
void BuildHowToUse(GameObject& root, ZUTutorial& tutorial)
{
    GameObject& obj = ScreenParts::Box("HowToUse", root, {0.0f, 0.0f}, {600.0f, 400.0f});
    ScreenParts::Picture(obj, "ui/panel");
    ScreenParts::CaptionButton("BtnClose", obj, {0.0f, -140.0f}, {200.0f, 60.0f}, Localized("lblConfirm"));
    ZUHowToUse& howToUse = obj.add_component<ZUHowToUse>();
    // The two are linked both ways: Init lets the button close the tutorial's step, and _howToUse
    // lets the tutorial reach this panel.
    howToUse.Init(&tutorial);
    tutorial._howToUse = &howToUse;
    obj.set_active(false);
}

// ZUTutorialController::Init instantiates this panel, expects a ZUTutorial on the root returned
// here, and fills in its _controller itself.
GameObject* BuildTutorialPanel(GameObject* parent)
{
    GameObject& root = engine::create_object("Tutorial", parent);
    root.rect().stretch();
    // A light veil; the screen below stays usable, as the steps point at it.
    ScreenParts::Picture(root, "").set_color(engine::Color::black().with_alpha(0.25f));
    ZUTutorial& tutorial = root.add_component<ZUTutorial>();
    GameObject& novel = ScreenParts::Box("Novel", root, {0.0f, -260.0f}, {600.0f, 300.0f});
    ScreenParts::Picture(novel, "ui/panel");
    tutorial._goNovel = &novel;
    tutorial._tText = &Label("Text", novel, {0.0f, 30.0f}, {560.0f, 200.0f}, 24.0f);
    // Long pages shrink to the box rather than run under the buttons.
    tutorial._tText->set_best_fit(true);
    // With a font size of 24 the text may shrink to 12; max keeps the lower bound at 1 or more
    // even for a tiny font.
    tutorial._tText->set_best_fit_range(std::max(1, tutorial._tText->font_size() / 2), tutorial._tText->font_size());
    // Continue and confirm share one place: RefreshText shows exactly one of them, continue while
    // pages remain and confirm on the last page.
    tutorial._btnContinue =
        &ScreenParts::CaptionButton("BtnContinue", novel, {190.0f, -105.0f}, {180.0f, 60.0f}, Localized("lblNext"));
    tutorial._btnConfirm =
        &ScreenParts::CaptionButton("BtnConfirm", novel, {190.0f, -105.0f}, {180.0f, 60.0f}, Localized("lblConfirm"));
    BuildHowToUse(root, tutorial);
    return &root;
}

GameObject* BuildInputName(GameObject* parent)
{
    GameObject& root = engine::create_object("InputName", parent);
    root.rect().stretch();
    ZUInputName& screen = root.add_component<ZUInputName>();
    GameObject& panel = ScreenParts::Box("Panel", root, {0.0f, 0.0f}, {540.0f, 320.0f});
    ScreenParts::Picture(panel, "ui/panel");
    GameObject& input = ScreenParts::Box("Input", panel, {0.0f, 50.0f}, {440.0f, 70.0f});
    input.add_component<engine::Image>().set_sprite("ui/input");
    engine::InputField& field = input.add_component<engine::InputField>();
    field.set_text_component(&Label("Text", input, {0.0f, 0.0f}, {420.0f, 60.0f}, 26.0f));
    screen._ifName = &field;
    screen._tWarnning = &Label("Warning", panel, {0.0f, -30.0f}, {480.0f, 50.0f}, 20.0f);
    screen._btnConfirm =
        &ScreenParts::CaptionButton("BtnConfirm", panel, {0.0f, -110.0f}, {200.0f, 60.0f}, Localized("lblConfirm"));
    return &root;
}

GameObject* BuildRebirth(GameObject* parent)
{
    GameObject* panelObj = nullptr;
    // PopupFrame returns the popup's root and gives the inner panel through panelObj: the
    // component goes on the root, the visible parts on the panel.
    GameObject& root = ScreenParts::PopupFrame(POPUP::REBIRTH, parent, {580.0f, 620.0f}, panelObj);
    GameObject& panel = *panelObj;
    Label("Title", panel, {0.0f, 260.0f}, {500.0f, 50.0f}, 30.0f, Localized("lblRebirth"));
    Label("Desc", panel, {0.0f, 140.0f}, {520.0f, 160.0f}, 22.0f, Localized("lblRebirthDesc"));
    GameObject& medal = ScreenParts::Box("Medal", panel, {-90.0f, 10.0f}, {56.0f, 56.0f});
    ScreenParts::Picture(medal, "icon/token_4");
    // Set before the component wakes, so its awake binds the buttons.
    engine::Text& reward = Label("Reward", panel, {40.0f, 10.0f}, {220.0f, 56.0f}, 30.0f);
    engine::Button& normal =
        ScreenParts::CaptionButton("BtnRebirth", panel, {-130.0f, -150.0f}, {220.0f, 80.0f}, Localized("lblRebirth"));
    engine::Button& twice = ScreenParts::CaptionButton("BtnRebirthTwice", panel, {130.0f, -150.0f}, {220.0f, 80.0f},
                                                       Localized("lblRebirthDouble"));
    // The icon and the price are children of the double button, so their positions count from it:
    // the icon's (-40, -60) comes out at (90, -210) on the panel.
    GameObject& dia = ScreenParts::Box("Dia", twice.game_object(), {-40.0f, -60.0f}, {36.0f, 36.0f});
    ScreenParts::Picture(dia, "icon/token_2");
    engine::Text& price = Label("Price", twice.game_object(), {20.0f, -60.0f}, {120.0f, 36.0f}, 22.0f);
    ScreenParts::CloseButton(root, panel, {0.0f, -260.0f});
    PopupRebirth& screen = root.add_component<PopupRebirth>();
    screen._tRebirthReward = &reward;
    screen._tRewardTwice = &price;
    screen._btnRebirth = &normal;
    screen._btnRebirthTwice = &twice;
    return &root;
}

GameObject* BuildLevRebirth(GameObject* parent)
{
    GameObject* panelObj = nullptr;
    GameObject& root = ScreenParts::PopupFrame(POPUP::LEV_REBIRTH, parent, {520.0f, 480.0f}, panelObj);
    // Added before the labels exist, so that the row helper below can write straight into its
    // fields.
    PopupLevRebirth& screen = root.add_component<PopupLevRebirth>();
    GameObject& panel = *panelObj;
    screen._tLevRebirth = &Label("Lev", panel, {0.0f, 180.0f}, {400.0f, 50.0f}, 32.0f);
    // Makes a caption and a value label at one height and stores the value label in the reference
    // given: "QuestGold" yields the objects QuestGoldLabel and QuestGold. The rows lie 70 apart,
    // at 80, 10 and -60.
    const auto row = [&](const char* name, float y, const char* key, engine::Ref<engine::Text>& value) {
        Label(std::string(name) + "Label", panel, {-90.0f, y}, {280.0f, 44.0f}, 22.0f, Localized(key));
        value = &Label(name, panel, {150.0f, y}, {160.0f, 44.0f}, 24.0f);
    };
    row("QuestGold", 80.0f, "lblQuestGoldInc", screen._tQuestGoldInc);
    row("QuestTime", 10.0f, "lblQuestTimeDec", screen._tQuestTimeDec);
    row("QuestCost", -60.0f, "lblQuestCostDec", screen._tQuestCostDec);
    ScreenParts::CloseButton(root, panel, {0.0f, -180.0f});
    return &root;
}

} // namespace

namespace TutorialScreens {

void Register(GameRegistry& registry)
{
    engine::ResourceRegistry& resources = registry.Resources();
    resources.add(ZUTutorialController::PANEL_RESOURCE, BuildTutorialPanel);
    resources.add(std::string(Popups::ResourcePath(POPUP::REBIRTH)), BuildRebirth);
    resources.add(std::string(Popups::ResourcePath(POPUP::LEV_REBIRTH)), BuildLevRebirth);
    resources.add(ZUInputName::RESOURCE, BuildInputName);
    registry.Controllers().Add([](GameObject& gameController) {
        GameObject& obj = engine::create_object("ZUTutorialController", &gameController);
        ZUTutorialController& controller = obj.add_component<ZUTutorialController>();
        // RebirthEffect looks for an Animator on this very object and fires its "rebirth" trigger;
        // ZUTutorialController::Init keeps the object hidden until then.
        GameObject& fx = engine::create_object("FxRebirth", &obj);
        fx.add_component<engine::Animator>();
        controller._fxRebirth = &fx;
    });
}

} // namespace TutorialScreens

namespace TutorialScreens {

// Call it once for each main screen, after its battle view is made: every call adds a new button,
// badge and StageModeOnly.
void BuildInMainScreen(GameObject& mainScreen)
{
    GameObject* view = mainScreen.find_child("BattleView");
    if (!view) {
        spdlog::error("TutorialScreens: the main screen has no battle view");
        return;
    }
    // The anchor (1, 1) is the view's top right corner, so the offsets are negative: left and down
    // from it.
    GameObject& obj = EconomyScreenParts::Box(REBIRTH_BUTTON, *view, {1.0f, 1.0f}, {-64.0f, -60.0f}, {110.0f, 70.0f});
    obj.add_component<engine::Image>().set_sprite("ui/button");
    engine::Button& button = obj.add_component<engine::Button>();
    engine::Text& caption = Label("Text", obj, {0.0f, 0.0f}, {110.0f, 70.0f}, 18.0f, Localized("lblRebirth"));
    caption.set_best_fit(true);
    caption.set_best_fit_range(std::max(1, caption.font_size() / 2), caption.font_size());
    // The controllers are looked up at the press, since neither need exist while the screen is
    // built; if either is missing the press does nothing.
    button.on_click.bind([] {
        if (ZUGameController* gc = ZUGameController::Instance())
            if (ZUFloorController* floor = gc->GetFloorController())
                floor->ClickRebirthButton();
    });

    GameObject& badge =
        EconomyScreenParts::Box(REBIRTH_LEVEL_ICON, *view, {1.0f, 1.0f}, {-64.0f, -128.0f}, {110.0f, 50.0f});
    badge.add_component<engine::Image>().set_sprite("ui/button");
    RebirthLevelIcon& icon = badge.add_component<RebirthLevelIcon>();
    icon._tLevRebirth = &Label("Text", badge, {0.0f, 0.0f}, {110.0f, 50.0f}, 22.0f);
    // The handler holds a Ref, not a bare pointer, so a press after the icon is destroyed finds
    // null and does nothing.
    badge.add_component<engine::Button>().on_click.bind([ref = engine::Ref<RebirthLevelIcon>(&icon)] {
        if (RebirthLevelIcon* i = ref.get())
            i->OpenPopupBuffRebirth();
    });

    // It sits on the view and not on the objects it hides: on an inactive object its update would
    // stop, and nothing would show them again after a dungeon.
    StageModeOnly& stageOnly = view->add_component<StageModeOnly>();
    stageOnly._objects = {&obj, &badge};
}

} // namespace TutorialScreens
