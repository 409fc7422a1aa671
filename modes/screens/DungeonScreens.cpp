/*
 * Builds the dungeon screens as object trees in code and fills the widget fields of their
 * components. Register gives the two popup builders to the resource registry. BuildInMainScreen
 * finds the views in the main screen, builds the menu, the stage maps, the battle panel and the
 * curtain, and hands them to the dungeon controller last. The builders lay out and link; texts,
 * icons and counts that depend on play are left for the components to fill.
 */
#include "modes/screens/DungeonScreens.h"

#include <string>

#include <spdlog/spdlog.h>

#include "engine/Objects.h"
#include "engine/RectData.h"
#include "engine/anim/Animator.h"
#include "engine/ui/RectLayout.h"
#include "modes/ZUDungeonController.h"
#include "modes/screens/DungeonBG.h"
#include "modes/screens/DungeonEnemyNumReciever.h"
#include "modes/screens/MenuDungeon.h"
#include "modes/screens/PopupDungeonDetail.h"
#include "modes/screens/PopupWinDungeon.h"
#include "modes/screens/SubMenuDungeon.h"
#include "modes/screens/ZUDungeonIngame.h"
#include "modes/screens/ZULoading.h"
#include "shell/POPUP.h"
#include "shell/PanelBase.h"
#include "shell/main/NaviMianSub.h"
#include "shell/receivers/RemainTimeReciever.h"
#include "shell/receivers/TokenTicket.h"
#include "shell/screens/ScreenParts.h"

namespace {

using engine::GameObject;
using engine::RectLayout;
using engine::Vec2;
using ScreenParts::Label;
using ScreenParts::Localized;

// The object is created under its parent before it is placed. Each coordinate and length goes
// through RectLayout::ref here, so callers give plain layout numbers and must not convert them
// first.
GameObject& Box(const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size)
{
    GameObject& obj = engine::create_object(name, &parent);
    RectLayout::place(obj, anchor, {RectLayout::ref(position.x), RectLayout::ref(position.y)},
                      {RectLayout::ref(size.x), RectLayout::ref(size.y)});
    return obj;
}

// Taking hits is off unless asked for, so decoration does not catch presses meant for a button;
// images that serve as a button's surface pass true.
engine::Image& Picture(GameObject& obj, const std::string& sprite, bool takesHits = false)
{
    auto& image = obj.add_component<engine::Image>();
    image.set_sprite(sprite);
    image.set_raycast_target(takesHits);
    return image;
}

// A remaining time that follows the dungeon timer `id`'s broadcast.
void TimeText(GameObject& parent, Vec2 position, Vec2 size, int32_t id, float font = 16.0f)
{
    engine::Text& text = Label("Time", parent, position, size, font);
    auto& time = text.game_object().add_component<RemainTimeReciever>();
    time._category = VALUE_CHANGE_CATEGORY::DUNGOEN;
    // The id picks one timer within the category, and several texts may follow the same one: the
    // tab and the sub-menu both use INDEX_TICKET_TIME.
    time._subKey = id;
    time._tTime = &text;
}

// The material tokens start at 9: dungeon 0 is named by token_9 and dungeon 4 by token_13.
std::string MaterialName(int num) { return Localized("token_" + std::to_string(9 + num)); }

// ---- The tab --------------------------------------------------------------------

MenuDungeon& BuildMenu(GameObject& view)
{
    MenuDungeon& menu = view.add_component<MenuDungeon>();
    GameObject& tickets = Box("Tickets", view, {0.5f, 0.5f}, {200.0f, 140.0f}, {200.0f, 40.0f});
    GameObject& ticketIcon = Box("Icon", tickets, {0.5f, 0.5f}, {-80.0f, 0.0f}, {36.0f, 36.0f});
    Picture(ticketIcon, "icon/token_5");
    engine::Text& count = Label("Num", tickets, {10.0f, 0.0f}, {140.0f, 36.0f}, 22.0f);
    count.game_object().add_component<TokenTicket>()._token = TOKEN::DUNGEON_TICKET;
    TimeText(view, {200.0f, 108.0f}, {240.0f, 26.0f}, ZUDungeonController::INDEX_TICKET_TIME);

    // Slots stand 124 apart and are 116 wide, which leaves gaps of 8; with five dungeons x runs
    // from -248 to 248, centred on the view.
    for (int n = 0; n < MenuDungeon::NUM_DUNGEONS; ++n) {
        GameObject& slot = Box("Dungeon" + std::to_string(n), view, {0.5f, 0.5f},
                               {-248.0f + 124.0f * static_cast<float>(n), 20.0f}, {116.0f, 150.0f});
        Picture(slot, "ui/dungeon_" + std::to_string(n), true);
        // One object serves as picture, button and visibility switch, so when MenuDungeon
        // deactivates a closed slot, its name and timer go with it.
        menu._imgDungeon[static_cast<size_t>(n)] = &slot;
        menu._btnDungeon[static_cast<size_t>(n)] = &slot.add_component<engine::Button>();
        Label("Name", slot, {0.0f, -52.0f}, {112.0f, 30.0f}, 18.0f, MaterialName(n));
        TimeText(slot, {0.0f, -88.0f}, {120.0f, 24.0f}, ZUDungeonController::GetDungeonIndex(n), 13.0f);
    }

    engine::Button& search =
        ScreenParts::CaptionButton("BtnSearch", view, {0.0f, -140.0f}, {220.0f, 64.0f}, Localized("lblSearch"));
    menu._btnSearch = &search;
    TimeText(view, {0.0f, -186.0f}, {300.0f, 26.0f}, ZUDungeonController::INDEX_SEARCH_TIME);
    GameObject& arrow = Box("FxArrowSearch", view, {0.5f, 0.5f}, {0.0f, -80.0f}, {50.0f, 50.0f});
    Picture(arrow, "ui/arrow_down");
    // Visibility is left to MenuDungeon, which hides the arrow in awake and shows it in on_enable
    // while the search tutorial is not done.
    menu._fxArrowSearch = &arrow;
    return menu;
}

// Makes one dungeon's map with its stages as children. The stage sprites set here are starting
// values; DungeonBG::Reset chooses between disabled and difficulty sprites from the progress.
DungeonBG& BuildStageMap(GameObject& view, int num)
{
    GameObject& map = engine::create_object("DungeonBG" + std::to_string(num), &view);
    map.rect().stretch();
    Picture(map, "ui/dungeon_map_" + std::to_string(num));
    DungeonBG& bg = map.add_component<DungeonBG>();
    bg._numDungeon = num;
    for (int i = 0; i < DungeonBG::NUM_STAGES; ++i) {
        // Two rows of five: i = 7 falls in column 2 of the second row, at x = 0 and y = -90.
        const float x = -240.0f + 120.0f * static_cast<float>(i % 5);
        const float y = i < 5 ? 40.0f : -90.0f;
        GameObject& stage = Box("Stage" + std::to_string(i), map, {0.5f, 0.5f}, {x, y}, {96.0f, 96.0f});
        bg._imgDungeons[static_cast<size_t>(i)] = &Picture(stage, "ui/dungeon_stage_off", true);
        // The button must be on the image's own object, because DungeonBG::awake looks it up there
        // through _imgDungeons.
        stage.add_component<engine::Button>();
        Label("Num", stage, {0.0f, 0.0f}, {90.0f, 40.0f}, 26.0f, std::to_string(i + 1));
    }
    return bg;
}

SubMenuDungeon& BuildSubMenu(GameObject& view, NaviMianSub& navi)
{
    SubMenuDungeon& sub = view.add_component<SubMenuDungeon>();
    for (int n = 0; n < Defs::MAX_DUNGEON; ++n)
        sub._dungeonBG[static_cast<size_t>(n)] = &BuildStageMap(view, n);
    sub._sprBtnDisDungeon = "ui/dungeon_stage_off";
    for (int d = 0; d < SubMenuDungeon::NUM_DIFFICULTIES; ++d)
        sub._sprBtnDungeon[static_cast<size_t>(d)] = "ui/dungeon_stage_" + std::to_string(d);
    sub._tDifficulty = &Label("Difficulty", view, {0.0f, 150.0f}, {260.0f, 44.0f}, 26.0f);
    sub._btnDifficultyPrev = &ScreenParts::CaptionButton("BtnPrev", view, {-180.0f, 150.0f}, {70.0f, 56.0f}, "<");
    sub._btnDifficultyNext = &ScreenParts::CaptionButton("BtnNext", view, {180.0f, 150.0f}, {70.0f, 56.0f}, ">");
    engine::Button& back =
        ScreenParts::CaptionButton("BtnBack", view, {-260.0f, 150.0f}, {90.0f, 56.0f}, Localized("lblClose"));
    // The handler holds a Ref and asks it again on each press, so a press does nothing once get()
    // returns null. The inner navi is that fresh pointer and hides the parameter of the same name.
    back.on_click.bind([n = engine::Ref<NaviMianSub>(&navi)] {
        if (NaviMianSub* navi = n.get())
            navi->ClickGotoMain();
    });
    TimeText(view, {220.0f, -190.0f}, {240.0f, 26.0f}, ZUDungeonController::INDEX_TICKET_TIME);
    return sub;
}

// ---- The battle view ----------------------------------------------------------------

ZUDungeonIngame& BuildBattlePanel(GameObject& battleView)
{
    GameObject& root = engine::create_object("DungeonIngame", &battleView);
    root.rect().stretch();
    ZUDungeonIngame& panel = root.add_component<ZUDungeonIngame>();

    // Anchored to a corner of the stretched root rather than its centre, so the offset counts from
    // that corner, as it does for the exit button and the enemy row.
    GameObject& card = Box("BossCard", root, {0.0f, 1.0f}, {160.0f, -74.0f}, {310.0f, 136.0f});
    Picture(card, "ui/dungeon_boss_card");
    GameObject& icon = Box("IconBoss", card, {0.5f, 0.5f}, {-112.0f, 14.0f}, {72.0f, 72.0f});
    panel._iconBoss = &Picture(icon, "");
    panel._tReinforce = &Label("Reinforce", card, {-112.0f, -40.0f}, {80.0f, 24.0f}, 16.0f);
    panel._txtBoss = &Label("Name", card, {40.0f, 50.0f}, {220.0f, 28.0f}, 18.0f);
    GameObject& atkIcon = Box("IconAtk", card, {0.5f, 0.5f}, {-54.0f, 22.0f}, {24.0f, 24.0f});
    panel._iconAtk = &Picture(atkIcon, "");
    panel._txtAtk = &Label("Atk", card, {0.0f, 22.0f}, {76.0f, 24.0f}, 16.0f);
    panel._txtHp = &Label("Hp", card, {96.0f, 22.0f}, {96.0f, 24.0f}, 16.0f);
    panel._txtDefPhysic = &Label("DefPhysic", card, {0.0f, -2.0f}, {76.0f, 24.0f}, 16.0f);
    panel._txtDefMagic = &Label("DefMagic", card, {96.0f, -2.0f}, {96.0f, 24.0f}, 16.0f);
    panel._txtBossDesc = &Label("Desc", card, {44.0f, -42.0f}, {210.0f, 44.0f}, 12.0f);

    // Slots are 48 wide at a step of 52, which leaves gaps of 4: slot 0 is at x = 34 and slot 3 at
    // 190.
    for (int i = 0; i < ZUDungeonIngame::NUM_SLOTS; ++i) {
        GameObject& slot = Box("Enemy" + std::to_string(i), root, {0.0f, 0.0f},
                               {34.0f + 52.0f * static_cast<float>(i), 40.0f}, {48.0f, 48.0f});
        engine::Image& img = Picture(slot, "");
        // The picture is made invisible by colour, not by deactivating the slot, so the object and
        // its count label stay active.
        img.set_color(engine::Color::clear());
        panel._imgDungeonMinions[static_cast<size_t>(i)] = &img;
        engine::Text& count = Label("Num", slot, {0.0f, -30.0f}, {48.0f, 22.0f}, 18.0f);
        // The text is set directly, so the receiver can show a count at once; Regist fetches the
        // same Text from this object again and registers the object with the controller.
        count.game_object().add_component<DungeonEnemyNumReciever>()._txtNum = &count;
        panel._txtNumDungeonMinions[static_cast<size_t>(i)] = &count;
    }
    TimeText(root, {110.0f, 150.0f}, {180.0f, 30.0f}, ZUDungeonController::INDEX_ING_TIME);
    GameObject& exit = Box("BtnExit", root, {1.0f, 1.0f}, {-50.0f, -40.0f}, {80.0f, 56.0f});
    Picture(exit, "ui/btn_exit", true);
    Label("Text", exit, {0.0f, 0.0f}, {80.0f, 56.0f}, 18.0f, Localized("lblClose"));
    panel._btnExit = &exit.add_component<engine::Button>();
    return panel;
}

ZULoading& BuildCurtain(GameObject& battleView)
{
    GameObject& curtain = engine::create_object("DungeonLoading", &battleView);
    curtain.rect().stretch();
    // The curtain fills the whole battle view and takes hits, so while it is active presses land
    // on it and not on what lies behind.
    Picture(curtain, "ui/dungeon_loading", true).set_color(engine::Color::black());
    Label("Text", curtain, {0.0f, 0.0f}, {400.0f, 50.0f}, 30.0f, Localized("lblTabDungeon"));
    ZULoading& loading = curtain.add_component<ZULoading>();
    loading._anim = &curtain.add_component<engine::Animator>();
    return loading;
}

// ---- The popups ------------------------------------------------------------------------

engine::Text& Row(const char* name, GameObject& panel, float y, const std::string& caption)
{
    // Only the caption is fixed. The value label is returned for the popup to fill; for the name
    // Reward the two objects are RewardCaption and Reward.
    Label(std::string(name) + "Caption", panel, {-150.0f, y}, {180.0f, 34.0f}, 20.0f, caption);
    return Label(name, panel, {70.0f, y}, {260.0f, 34.0f}, 20.0f);
}

GameObject* BuildDetail(GameObject* parent)
{
    GameObject& root = ScreenParts::PopupRoot(std::string(Popups::RootName(POPUP::DUNGEON_DETAIL)), parent);
    PopupDungeonDetail& popup = root.add_component<PopupDungeonDetail>();
    GameObject& panel = ScreenParts::Panel(root, {580.0f, 700.0f});
    popup._tTitle = &Label("Title", panel, {0.0f, 300.0f}, {540.0f, 44.0f}, 26.0f);
    GameObject& boss = Box("ImgBoss", panel, {0.5f, 0.5f}, {-170.0f, 190.0f}, {130.0f, 130.0f});
    popup._imgBoss = &Picture(boss, "");
    popup._tReinforce = &Label("Reinforce", panel, {-170.0f, 110.0f}, {120.0f, 30.0f}, 20.0f);
    GameObject& atkIcon = Box("IconAtk", panel, {0.5f, 0.5f}, {20.0f, 240.0f}, {30.0f, 30.0f});
    popup._iconAtk = &Picture(atkIcon, "");
    popup._tAtk = &Label("Atk", panel, {130.0f, 240.0f}, {180.0f, 30.0f}, 20.0f);
    popup._tHP = &Label("Hp", panel, {130.0f, 205.0f}, {180.0f, 30.0f}, 20.0f);
    popup._tDefPhysic = &Label("DefPhysic", panel, {130.0f, 170.0f}, {180.0f, 30.0f}, 20.0f);
    popup._tDefMagic = &Label("DefMagic", panel, {130.0f, 135.0f}, {180.0f, 30.0f}, 20.0f);
    popup._tSkillDesc = &Label("SkillDesc", panel, {0.0f, 50.0f}, {520.0f, 80.0f}, 18.0f);
    popup._tReward = &Row("Reward", panel, -40.0f, Localized("lblReward"));
    // Shares y = -40 with the Reward row, so the icon stands level with the amount; moving the row
    // means moving both.
    GameObject& rewardIcon = Box("IconReward", panel, {0.5f, 0.5f}, {-40.0f, -40.0f}, {36.0f, 36.0f});
    popup._iconReward = &Picture(rewardIcon, "");
    popup._tBanMinion = &Row("BanMinion", panel, -90.0f, Localized("lblBanned"));
    popup._btnEnter =
        &ScreenParts::CaptionButton("BtnEnter", panel, {0.0f, -190.0f}, {240.0f, 70.0f}, Localized("lblEnter"));
    engine::Button& close =
        ScreenParts::CaptionButton("BtnClose", panel, {0.0f, -280.0f}, {200.0f, 60.0f}, Localized("lblClose"));
    // No click handler is bound here: the close button is only given to PanelBase as _btnExit.
    root.add_component<PanelBase>()._btnExit = &close;
    return &root;
}

GameObject* BuildWin(GameObject* parent)
{
    GameObject& root = ScreenParts::PopupRoot(std::string(Popups::RootName(POPUP::WIN_DUNGEON)), parent);
    PopupWinDungeon& popup = root.add_component<PopupWinDungeon>();
    GameObject& panel = ScreenParts::Panel(root, {500.0f, 420.0f});
    Label("Title", panel, {0.0f, 160.0f}, {460.0f, 50.0f}, 32.0f, Localized("lblVictory"));
    GameObject& icon = Box("ImgToken", panel, {0.5f, 0.5f}, {0.0f, 60.0f}, {100.0f, 100.0f});
    popup._ImgDungeonRewardToken = &Picture(icon, "");
    popup._txtDugeonRewardName = &Label("Name", panel, {0.0f, -20.0f}, {440.0f, 36.0f}, 22.0f);
    popup._txtDugeonReward = &Label("Reward", panel, {0.0f, -70.0f}, {440.0f, 44.0f}, 30.0f);
    engine::Button& close =
        ScreenParts::CaptionButton("BtnClose", panel, {0.0f, -160.0f}, {200.0f, 60.0f}, Localized("lblClose"));
    root.add_component<PanelBase>()._btnExit = &close;
    return &root;
}

} // namespace

namespace DungeonScreens {

void Register(engine::ResourceRegistry& registry)
{
    // The builders are handed over, not run, so no popup tree is made at this point; each gets its
    // parent as an argument when it is called.
    registry.add(std::string(Popups::ResourcePath(POPUP::DUNGEON_DETAIL)), BuildDetail);
    registry.add(std::string(Popups::ResourcePath(POPUP::WIN_DUNGEON)), BuildWin);
}

void BuildInMainScreen(GameObject& mainScreen)
{
    GameObject* panel = mainScreen.find_child("Panels/Dungeon");
    GameObject* battleView = mainScreen.find_child("BattleView");
    // Each lookup tolerates a missing earlier one, so the single check below covers the panel, its
    // NaviMianSub, both views and the battle view.
    NaviMianSub* navi = panel ? panel->get<NaviMianSub>() : nullptr;
    GameObject* mainView = navi ? navi->_mainGo.get() : nullptr;
    GameObject* subView = navi ? navi->_subGo.get() : nullptr;
    // This check comes before any change, so on failure the placeholder titles stay and nothing is
    // half built.
    if (!mainView || !subView || !battleView) {
        spdlog::error("DungeonScreens: the main screen has no dungeon panel with two views or no battle view");
        return;
    }
    // The views' own screens replace their placeholder titles.
    for (GameObject* view : {mainView, subView})
        if (GameObject* title = view->find_child("Title"))
            engine::destroy(title);
    MenuDungeon& menu = BuildMenu(*mainView);
    SubMenuDungeon& sub = BuildSubMenu(*subView, *navi);
    ZUDungeonIngame& ingame = BuildBattlePanel(*battleView);
    ZULoading& loading = BuildCurtain(*battleView);
    ingame._loadingDungeon = &loading.game_object();
    // The panel and the curtain start hidden by their own objects; the battle view that holds them
    // keeps its state.
    ingame.game_object().set_active(false);
    loading.game_object().set_active(false);

    ZUDungeonController* dungeons = ZUDungeonController::Find();
    // Without a controller the screens stay in place but unlinked. MenuDungeon looks the
    // controller up on each press and does nothing when there is none.
    if (!dungeons) {
        spdlog::error("DungeonScreens: no dungeon controller to show the dungeon screens");
        return;
    }
    dungeons->_navi = navi;
    dungeons->_menuDungeon = &menu;
    dungeons->_subMenumDungeon = &sub;
    dungeons->_dungeonIngame = &ingame;
    dungeons->_loading = &loading;
}

} // namespace DungeonScreens
