/*
 * Builds the object trees of the options menu, its popups and the language cell in code, and
 * registers one builder for each resource path. A popup builder makes the frame, adds the screen
 * component to the root, creates the widgets on the panel, stores pointers to them in the screen's
 * fields and finishes with the close button. Behaviour stays out of the builders: texts that
 * depend on the player or the stored state, and the click handlers, are supplied by the components
 * once they run.
 */
#include "shell/options/OptionScreens.h"

#include <string>

#include "engine/Objects.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Toggle.h"
#include "server/ZUKakaoClient.h"
#include "server/screens/OptionKakaoLeave.h"
#include "server/screens/OptionKakaoLogout.h"
#include "shell/PanelBase.h"
#include "shell/POPUP.h"
#include "shell/options/CellLanguage.h"
#include "shell/options/ChangeName.h"
#include "shell/options/OptionSettings.h"
#include "shell/options/OptionShowCommunity.h"
#include "shell/options/OptionShowPopup.h"
#include "shell/options/OptionTestReset.h"
#include "shell/options/OptionToggleSound.h"
#include "shell/options/PopupOption.h"
#include "shell/options/PopupOptionInfo.h"
#include "shell/options/PopupOptionLanguage.h"
#include "shell/options/PopupPrivacyMail.h"
#include "shell/options/PopupSelectLanguage.h"
#include "shell/screens/ScreenParts.h"

namespace OptionScreens {

namespace {

using engine::RectLayout;

// One button of the menu: the object's name, the key its caption is localised from, and the popup
// its OptionShowPopup opens.
struct PopupEntry {
    const char* name;
    const char* captionKey;
    POPUP popup;
};

// The menu's popup entries, top to bottom.
constexpr PopupEntry kPopupEntries[] = {
    {"OptionShowMyInfo", "lblPlayerInfo", POPUP::OPTION_INFO},
    {"OptionChangeName", "lblChangeName", POPUP::CHANGE_NAME},
    {"OptionLanguage", "uiLanguage", POPUP::OPTION_LANGUAGE},
    {"OptionShowSave", "lblSave", POPUP::SAVE},
    {"OptionShowLoad", "lblLoad", POPUP::LOAD},
    {"OptionShowCoupon", "lblCoupon", POPUP::OPTION_COUPON},
    {"OptionShowMail", "lblMail", POPUP::MAIL},
    {"OptionShowContact", "lblContact", POPUP::PRIVACY_POPUP},
};

// A step of 62 leaves 6 units between entries 56 high. The eight popup entries run from 370 to
// -64, community takes -126 and sound -188; with both account entries at -250 and -312, the reset
// lands at -374. One more entry would come to -436, on top of the close button at -440.
constexpr float ENTRY_TOP = 370.0f;
constexpr float ENTRY_STEP = 62.0f;
constexpr engine::Vec2 ENTRY_SIZE{440.0f, 56.0f};

// Creates the root, named after the popup, and a panel of the given size on it. The root is
// returned for the screen component, while the panel comes back through panelOut as the parent for
// the widgets.
engine::GameObject& PopupFrame(POPUP popup, engine::GameObject* parent, engine::Vec2 panelSize,
                               engine::GameObject*& panelOut)
{
    engine::GameObject& root = ScreenParts::PopupRoot(std::string(Popups::RootName(popup)), parent);
    panelOut = &ScreenParts::Panel(root, panelSize);
    return root;
}

// The button goes on the panel, but the PanelBase that holds it goes on the root. Call it once per
// popup, since each call adds another PanelBase.
void AddClose(engine::GameObject& root, engine::GameObject& panel, engine::Vec2 position)
{
    engine::Button& close =
        ScreenParts::CaptionButton("BtnClose", panel, position, {200.0f, 60.0f}, ScreenParts::Localized("lblClose"));
    root.add_component<PanelBase>()._btnExit = &close;
}

// The running y is used by each entry and then lowered, so an optional entry that is left out
// leaves no gap. The login and the reset setting are read while the tree is being built; a change
// to either later does not alter a menu that already exists.
engine::GameObject* BuildOption(engine::GameObject* parent)
{
    engine::GameObject* panel = nullptr;
    engine::GameObject& root = PopupFrame(POPUP::OPTION, parent, {520.0f, 960.0f}, panel);
    root.add_component<PopupOption>();
    ScreenParts::Label("Title", *panel, {0.0f, 440.0f}, {480.0f, 60.0f}, 30.0f, ScreenParts::Localized("lblOption"));

    float y = ENTRY_TOP;
    for (const PopupEntry& entry : kPopupEntries) {
        engine::Button& button = ScreenParts::CaptionButton(entry.name, *panel, {0.0f, y}, ENTRY_SIZE,
                                                            ScreenParts::Localized(entry.captionKey));
        // The popup is set after the component is added, which is enough because OptionShowPopup
        // reads it only on a click, not in awake.
        button.game_object().add_component<OptionShowPopup>()._popup = entry.popup;
        y -= ENTRY_STEP;
    }
    engine::Button& community = ScreenParts::CaptionButton("OptionShowCommunity", *panel, {0.0f, y}, ENTRY_SIZE,
                                                           ScreenParts::Localized("lblCommunity"));
    community.game_object().add_component<OptionShowCommunity>();
    y -= ENTRY_STEP;

    engine::GameObject& sound = engine::create_object("OptionToggleSound", panel);
    RectLayout::place(sound, {0.5f, 0.5f}, {0.0f, RectLayout::ref(y)},
                      {RectLayout::ref(ENTRY_SIZE.x), RectLayout::ref(ENTRY_SIZE.y)});
    // On while muted ("IsSoundMute"): the check mark and the caption say mute.
    sound.add_component<engine::Image>().set_sprite("ui/toggle");
    sound.add_component<engine::Toggle>();
    ScreenParts::Label("Text", sound, {0.0f, 0.0f}, ENTRY_SIZE, 24.0f, ScreenParts::Localized("lblSound"));
    // Must come after the Toggle: awake looks for one on this object and binds nothing when it
    // finds none.
    sound.add_component<OptionToggleSound>();
    y -= ENTRY_STEP;

    // The KakaoTalk account entries, only with a messenger login: both end
    // by wiping the device, which without an account only loses the game.
    const ZUKakaoClient* messenger = engine::find_first<ZUKakaoClient>();
    // A scene without a messenger client is treated like one that is not logged in.
    if (messenger && messenger->Client().IsLoggedIn()) {
        engine::Button& logout = ScreenParts::CaptionButton("OptionKakaoLogout", *panel, {0.0f, y}, ENTRY_SIZE,
                                                            ScreenParts::Localized("lblKakaoLogout"));
        logout.game_object().add_component<OptionKakaoLogout>();
        y -= ENTRY_STEP;
        engine::Button& leave = ScreenParts::CaptionButton("OptionKakaoLeave", *panel, {0.0f, y}, ENTRY_SIZE,
                                                           ScreenParts::Localized("lblKakaoLeave"));
        leave.game_object().add_component<OptionKakaoLeave>();
        y -= ENTRY_STEP;
    }

    // Last in the column, so its presence moves no other entry. OptionTestReset checks the same
    // setting again on each click.
    if (OptionSettings::Current().enableTestReset) {
        engine::Button& reset =
            ScreenParts::CaptionButton("OptionTestReset", *panel, {0.0f, y}, ENTRY_SIZE, "Reset (developer)");
        reset.game_object().add_component<OptionTestReset>();
    }
    AddClose(root, *panel, {0.0f, -440.0f});
    return &root;
}

// The five value lines stand 55 units apart, from 130 down to -90, and get no text here;
// PopupOptionInfo::GoActive writes them. A new line needs a field in the screen as well as a label
// here.
engine::GameObject* BuildInfo(engine::GameObject* parent)
{
    engine::GameObject* panel = nullptr;
    engine::GameObject& root = PopupFrame(POPUP::OPTION_INFO, parent, {560.0f, 520.0f}, panel);
    PopupOptionInfo& screen = root.add_component<PopupOptionInfo>();
    ScreenParts::Label("Title", *panel, {0.0f, 210.0f}, {500.0f, 60.0f}, 30.0f, ScreenParts::Localized("lblPlayerInfo"));
    screen._tName = &ScreenParts::Label("Name", *panel, {0.0f, 130.0f}, {500.0f, 50.0f}, 24.0f);
    screen._tId = &ScreenParts::Label("Id", *panel, {0.0f, 75.0f}, {500.0f, 50.0f}, 24.0f);
    screen._tTotalRebirth = &ScreenParts::Label("TotalRebirth", *panel, {0.0f, 20.0f}, {500.0f, 50.0f}, 24.0f);
    screen._tMaxStage = &ScreenParts::Label("MaxStage", *panel, {0.0f, -35.0f}, {500.0f, 50.0f}, 24.0f);
    screen._tTotalMedals = &ScreenParts::Label("TotalMedals", *panel, {0.0f, -90.0f}, {500.0f, 50.0f}, 24.0f);
    AddClose(root, *panel, {0.0f, -200.0f});
    return &root;
}

// Template of one row, without the popup frame. Which language it stands for is not known yet:
// PopupOptionLanguage passes the row number to CellLanguage::Reset after taking a cell, so the
// label is left without text.
engine::GameObject* BuildLanguageCell(engine::GameObject* parent)
{
    engine::GameObject& cellObj = engine::create_object("CellLanguage", parent);
    RectLayout::place(cellObj, {0.5f, 1.0f}, {0.0f, 0.0f}, {RectLayout::ref(480.0f), RectLayout::ref(70.0f)});
    cellObj.add_component<engine::Image>().set_sprite("ui/cell");
    CellLanguage& cell = cellObj.add_component<CellLanguage>();
    cell._btn = &cellObj.add_component<engine::Button>();
    cell._tLang = &ScreenParts::Label("Lang", cellObj, {0.0f, 0.0f}, {400.0f, 60.0f}, 26.0f);
    engine::GameObject& mark = engine::create_object("Selected", &cellObj);
    RectLayout::place(mark, {0.5f, 0.5f}, {RectLayout::ref(200.0f), 0.0f}, {RectLayout::ref(40.0f), RectLayout::ref(40.0f)});
    cell._imgSelected = &mark.add_component<engine::Image>();
    cell._imgSelected->set_sprite("ui/check");
    // Keeps the mark out of hit testing, so that a tap on it counts for the cell's button. The
    // mark covers x 180 to 220, inside the cell's half width of 240.
    cell._imgSelected->set_raycast_target(false);
    return &cellObj;
}

// Neither the title's text nor the table's data source is set here. PopupOptionLanguage does both
// in GoActive, and the rows then come from the template of BuildLanguageCell.
engine::GameObject* BuildLanguage(engine::GameObject* parent)
{
    engine::GameObject* panel = nullptr;
    engine::GameObject& root = PopupFrame(POPUP::OPTION_LANGUAGE, parent, {540.0f, 600.0f}, panel);
    PopupOptionLanguage& screen = root.add_component<PopupOptionLanguage>();
    screen._tTitle = &ScreenParts::Label("Title", *panel, {0.0f, 250.0f}, {500.0f, 60.0f}, 30.0f);
    engine::GameObject& table = engine::create_object("TableView", panel);
    RectLayout::place(table, {0.5f, 0.5f}, {0.0f, RectLayout::ref(10.0f)}, {RectLayout::ref(500.0f), RectLayout::ref(380.0f)});
    screen.m_tableView = &table.add_component<engine::TableView>();
    AddClose(root, *panel, {0.0f, -250.0f});
    return &root;
}

// Confirm and close share one line at x -120 and 120; at a width of 200 each, that leaves 40 units
// between them. The language label and the confirm button are only handed to the screen, with no
// text for the label and no handler for the button.
engine::GameObject* BuildSelectLanguage(engine::GameObject* parent)
{
    engine::GameObject* panel = nullptr;
    engine::GameObject& root = PopupFrame(POPUP::CONFIRM_LANGUAGE, parent, {520.0f, 360.0f}, panel);
    PopupSelectLanguage& screen = root.add_component<PopupSelectLanguage>();
    ScreenParts::Label("Title", *panel, {0.0f, 120.0f}, {480.0f, 60.0f}, 30.0f, ScreenParts::Localized("uiLanguage"));
    screen._tLang = &ScreenParts::Label("Lang", *panel, {0.0f, 30.0f}, {480.0f, 60.0f}, 28.0f);
    screen._btn = &ScreenParts::CaptionButton("BtnConfirm", *panel, {-120.0f, -110.0f}, {200.0f, 60.0f},
                                              ScreenParts::Localized("lblConfirm"));
    AddClose(root, *panel, {120.0f, -110.0f});
    return &root;
}

// The screen needs only the confirm button, which it binds in GoActive; the close button goes to
// PanelBase as in the other popups.
engine::GameObject* BuildPrivacyMail(engine::GameObject* parent)
{
    engine::GameObject* panel = nullptr;
    engine::GameObject& root = PopupFrame(POPUP::PRIVACY_POPUP, parent, {520.0f, 320.0f}, panel);
    PopupPrivacyMail& screen = root.add_component<PopupPrivacyMail>();
    ScreenParts::Label("Title", *panel, {0.0f, 90.0f}, {480.0f, 60.0f}, 30.0f, ScreenParts::Localized("lblContact"));
    screen._btnConfirm = &ScreenParts::CaptionButton("BtnConfirm", *panel, {-120.0f, -90.0f}, {200.0f, 60.0f},
                                                     ScreenParts::Localized("lblConfirm"));
    AddClose(root, *panel, {120.0f, -90.0f});
    return &root;
}

// Fills all three references that ChangeName works with. It tolerates a missing one, but without
// the input field it would read an empty name and refuse it as too short.
engine::GameObject* BuildChangeName(engine::GameObject* parent)
{
    engine::GameObject* panel = nullptr;
    engine::GameObject& root = PopupFrame(POPUP::CHANGE_NAME, parent, {540.0f, 400.0f}, panel);
    ChangeName& screen = root.add_component<ChangeName>();
    ScreenParts::Label("Title", *panel, {0.0f, 140.0f}, {480.0f, 60.0f}, 30.0f, ScreenParts::Localized("lblChangeName"));
    engine::GameObject& input = engine::create_object("InputName", panel);
    RectLayout::place(input, {0.5f, 0.5f}, {0.0f, RectLayout::ref(50.0f)}, {RectLayout::ref(440.0f), RectLayout::ref(70.0f)});
    input.add_component<engine::Image>().set_sprite("ui/input");
    engine::InputField& field = input.add_component<engine::InputField>();
    // The field shows its text through this label, a child of the input object; 420 within 440
    // leaves a margin of 10 on each side.
    field.set_text_component(&ScreenParts::Label("Text", input, {0.0f, 0.0f}, {420.0f, 60.0f}, 26.0f));
    screen._ifName = &field;
    screen._tWarnning = &ScreenParts::Label("Warning", *panel, {0.0f, -30.0f}, {480.0f, 60.0f}, 20.0f);
    // Hidden from the start; ShowWarning turns it on, and GoActive or an accepted name hides it
    // again.
    screen._tWarnning->game_object().set_active(false);
    screen._btnConfirm = &ScreenParts::CaptionButton("BtnConfirm", *panel, {-120.0f, -130.0f}, {200.0f, 60.0f},
                                                     ScreenParts::Localized("lblConfirm"));
    AddClose(root, *panel, {120.0f, -130.0f});
    return &root;
}

// Takes the resource path from the popup's own value, so callers never spell a path.
void Add(engine::ResourceRegistry& registry, POPUP popup, engine::TemplateBuilder builder)
{
    registry.add(std::string(Popups::ResourcePath(popup)), std::move(builder));
}

} // namespace

// The popup named in each line must be the one its builder passes to PopupFrame; otherwise the
// resource path and the root's name would belong to different popups.
void Register(engine::ResourceRegistry& registry)
{
    Add(registry, POPUP::OPTION, BuildOption);
    Add(registry, POPUP::OPTION_INFO, BuildInfo);
    Add(registry, POPUP::OPTION_LANGUAGE, BuildLanguage);
    // The cell is not a popup and has no POPUP value, so it is registered under the constant that
    // PopupOptionLanguage instantiates it by.
    registry.add(PopupOptionLanguage::CELL_RESOURCE, BuildLanguageCell);
    Add(registry, POPUP::CONFIRM_LANGUAGE, BuildSelectLanguage);
    Add(registry, POPUP::PRIVACY_POPUP, BuildPrivacyMail);
    Add(registry, POPUP::CHANGE_NAME, BuildChangeName);
}

} // namespace OptionScreens
