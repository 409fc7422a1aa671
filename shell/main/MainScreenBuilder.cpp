/*
 * Creates the main screen's objects in code and wires them together. BuildMainScreen makes the
 * header, tips bar, battle view, panels and tab bar in turn, through small helpers that take
 * layout units and scale them. The order matters, because later steps find earlier objects by
 * path: the battle view looks for the low-battery toggle and the tab wiring for the two token
 * bars. The finished parts are handed to TabStart, which starts locked. ApplyStage50Lock works on
 * the built screen later and can switch it either way.
 */
#include "shell/main/MainScreenBuilder.h"

#include <algorithm>
#include <array>
#include <string>

#include "data/ZUDataManager.h"
#include "engine/Objects.h"
#include "engine/RectData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "economy/screens/QuestScreens.h"
#include "shell/main/IngameGoldDesc.h"
#include "shell/main/IngameLowBattery.h"
#include "server/screens/IngameKakaoFriends.h"
#include "shell/main/IngameMail.h"
#include "shell/receivers/IngameMailBadge.h"
#include "shell/main/IngameOption.h"
#include "shell/main/IngameWallAd.h"
#include "shell/main/NaviMianSub.h"
#include "shell/main/TabStart.h"
#include "shell/main/TextToggle.h"
#include "shell/main/UserInfo.h"
#include "shell/main/ZUSpriteProvider.h"
#include "shell/receivers/TokenText.h"
#include "shell/widgets/ZUNoticeBar.h"
#include "state/ZULocalUser.h"

namespace {

using engine::GameObject;
using engine::RectLayout;
using engine::Vec2;

// Scales layout units to the engine's. Box and Label call it themselves, so their callers pass
// plain units; a value scaled beforehand would be scaled twice.
float U(float units) { return RectLayout::ref(units); }

// `size` and `position` in units, relative to `anchor` of the parent.
GameObject& Box(const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size,
                Vec2 pivot = {0.5f, 0.5f})
{
    // The pivot is the point of the box that lands on `position`, and y grows upwards.
    // TokenBarMain, with anchor {0, 1}, pivot {0, 0.5} and position {8, -30}, has its left edge 8
    // units from the header's left and its middle 30 units below the header's top.
    GameObject& obj = engine::create_object(name, &parent);
    RectLayout::place(obj, anchor, {U(position.x), U(position.y)}, {U(size.x), U(size.y)}, pivot);
    return obj;
}

// A centred text whose position counts from the middle of the parent, not from a corner. It takes
// no hits, so a touch on a caption is left to the picture or button behind it.
engine::Text& Label(const std::string& name, GameObject& parent, Vec2 position, Vec2 size, float font,
                    const std::string& text = {})
{
    GameObject& obj = Box(name, parent, {0.5f, 0.5f}, position, size);
    auto& label = obj.add_component<engine::Text>();
    label.set_text(text);
    label.set_font_size(static_cast<int>(U(font)));
    label.set_alignment(engine::TextAnchor::MiddleCenter);
    label.set_raycast_target(false);
    return label;
}

// Adds an image to an object that already exists. Hits are off by default; buttons, tabs and panel
// backgrounds pass true, since their image is what a touch has to land on.
engine::Image& Picture(GameObject& obj, const std::string& sprite, bool takesHits = false)
{
    auto& image = obj.add_component<engine::Image>();
    image.set_sprite(sprite);
    image.set_raycast_target(takesHits);
    return image;
}

// The text is read once, while the screen is built. Nothing here sets these labels again after a
// change of language.
std::string Localized(const char* key) { return ZUDataManager::Instance().GetLocalizedString(key); }

// One currency slot: icon and amount following the local user's balance.
void TokenSlot(GameObject& bar, TOKEN token, float x, float width)
{
    // The token's number names both the slot object and its icon sprite, so changing the order of
    // TOKEN changes which picture is shown.
    const int n = static_cast<int>(token);
    GameObject& slot = Box("Token" + std::to_string(n), bar, {0.0f, 0.5f}, {x, 0.0f}, {width, 44.0f}, {0.0f, 0.5f});
    Picture(slot, "ui/token_slot");
    GameObject& icon = Box("Icon", slot, {0.0f, 0.5f}, {22.0f, 0.0f}, {40.0f, 40.0f});
    Picture(icon, "icon/token_" + std::to_string(n));
    // The icon covers 2 to 42 units from the slot's left edge, and the amount runs from 42 to 6
    // units before the right edge. With a width of 150 the label is 102 wide and spans 42 to 144.
    engine::Text& num = Label("Num", slot, {18.0f, 0.0f}, {width - 48.0f, 40.0f}, 22.0f);
    num.game_object().add_component<TokenText>()._token = token;
}

// Places a button by its centre, measured from the header's top right corner. The sprite is
// derived from the object name, "BtnMail" giving "ui/btn_BtnMail", so a rename also needs a
// renamed sprite. The Button is returned so that the caller can add the component that handles its
// click.
engine::Button& HeaderButton(const std::string& name, GameObject& header, Vec2 position, const std::string& caption)
{
    GameObject& obj = Box(name, header, {1.0f, 1.0f}, position, {76.0f, 56.0f});
    Picture(obj, "ui/btn_" + name, true);
    Label("Text", obj, {0.0f, 0.0f}, {76.0f, 56.0f}, 16.0f, caption);
    return obj.add_component<engine::Button>();
}

void BuildHeader(GameObject& screen)
{
    GameObject& header = Box("Header", screen, {0.5f, 1.0f}, {0.0f, 0.0f}, {640.0f, 150.0f}, {0.5f, 1.0f});
    Picture(header, "ui/header");

    // The three slots fill the bar with gaps of 6 units: 0 to 150, 156 to 276 and 282 to 400.
    GameObject& main = Box("TokenBarMain", header, {0.0f, 1.0f}, {8.0f, -30.0f}, {400.0f, 48.0f}, {0.0f, 0.5f});
    TokenSlot(main, TOKEN::GOLD, 0.0f, 150.0f);
    TokenSlot(main, TOKEN::MEDAL, 156.0f, 120.0f);
    TokenSlot(main, TOKEN::DIAMOND, 282.0f, 118.0f);
    // Has the same place and size as TokenBarMain, so only one of the two should be active at a
    // time; this one starts hidden.
    GameObject& material =
        Box("TokenBarMaterial", header, {0.0f, 1.0f}, {8.0f, -30.0f}, {400.0f, 48.0f}, {0.0f, 0.5f});
    // Relies on the five material tokens following MATERIAL_0 without a gap in TOKEN. The slots
    // start every 80 units and are 76 wide, so the last one spans 320 to 396.
    for (int i = 0; i < 5; ++i)
        TokenSlot(material, static_cast<TOKEN>(static_cast<int>(TOKEN::MATERIAL_0) + i), i * 80.0f, 76.0f);
    material.set_active(false);

    GameObject& badge = Box("UserInfo", header, {0.0f, 0.0f}, {8.0f, 10.0f}, {300.0f, 80.0f}, {0.0f, 0.0f});
    Picture(badge, "ui/league_badge");
    auto& info = badge.add_component<UserInfo>();
    GameObject& ground = Box("Ground", badge, {0.0f, 0.5f}, {40.0f, 0.0f}, {70.0f, 70.0f});
    info._imgGround = &Picture(ground, "icon/ground_0");
    GameObject& tier = Box("Tier", badge, {0.0f, 0.5f}, {40.0f, -26.0f}, {34.0f, 34.0f});
    info._imgTier = &Picture(tier, "");
    // Transparent from the start, so the tier picture stays unseen until its colour is changed.
    info._imgTier->set_color(engine::Color::white().with_alpha(0.0f));
    info._tName = &Label("Name", badge, {50.0f, 16.0f}, {200.0f, 36.0f}, 22.0f);
    info._tRating = &Label("Rating", badge, {50.0f, -18.0f}, {200.0f, 30.0f}, 20.0f);

    // The buttons form a grid with columns 82 and rows 66 units apart. At 76 by 56 units each,
    // that leaves gaps of 6 across and 10 down.
    HeaderButton("BtnOption", header, {-44.0f, -34.0f}, Localized("lblOption"))
        .game_object().add_component<IngameOption>();
    GameObject& mail = HeaderButton("BtnMail", header, {-126.0f, -34.0f}, Localized("lblMail")).game_object();
    mail.add_component<IngameMail>();
    // Lit while mails wait (the mail controller's count).
    GameObject& mailBadge = Box("Badge", mail, {1.0f, 1.0f}, {-6.0f, -6.0f}, {22.0f, 22.0f});
    engine::Image& badgeImage = Picture(mailBadge, "ui/badge_new");
    // Starts invisible; the image is then handed to IngameMailBadge on the same object.
    badgeImage.set_color(engine::Color::clear());
    mailBadge.add_component<IngameMailBadge>()._imgBadge = &badgeImage;
    HeaderButton("BtnGoldDesc", header, {-208.0f, -34.0f}, "?").game_object().add_component<IngameGoldDesc>();
    HeaderButton("BtnWallAd", header, {-44.0f, -100.0f}, Localized("lblFreeDia"))
        .game_object().add_component<IngameWallAd>();
    HeaderButton("BtnKakaoFriends", header, {-208.0f, -100.0f}, "카톡")
        .game_object().add_component<IngameKakaoFriends>();

    // Takes the middle place of the second button row. BuildBattleView looks this object up by its
    // name, so the two must be changed together.
    GameObject& lowBattery = Box("ToggleLowBattery", header, {1.0f, 1.0f}, {-126.0f, -100.0f}, {76.0f, 56.0f});
    Picture(lowBattery, "ui/btn_low_battery", true);
    // Beside the switch's check square, which takes the left end.
    engine::Text& saver = Label("Text", lowBattery, {16.0f, 0.0f}, {44.0f, 56.0f}, 14.0f, Localized("lblLowBattery"));
    saver.set_best_fit(true);
    // The caption may shrink to half its size to fit, but not below 1. A font size of 14 gives the
    // range 7 to 14.
    saver.set_best_fit_range(std::max(1, saver.font_size() / 2), saver.font_size());
    lowBattery.add_component<engine::Toggle>();
    // Needs the Toggle on the same object, because its start looks for it there and otherwise
    // binds nothing.
    lowBattery.add_component<IngameLowBattery>();
}

void BuildTipsBar(GameObject& screen)
{
    // Starts 150 units down, the header's height. The battle view in turn starts at 190, which is
    // 150 plus this bar's 40, so a new height here means moving the view as well.
    GameObject& bar = Box("TipsBar", screen, {0.5f, 1.0f}, {0.0f, -150.0f}, {640.0f, 40.0f}, {0.5f, 1.0f});
    auto& notice = bar.add_component<ZUNoticeBar>();
    notice._content = &Picture(bar, "ui/tips_bar");
    GameObject& content = engine::create_object("Content", &bar);
    content.rect().stretch();
    auto& scroll = bar.add_component<engine::ScrollView>();
    // The bar is its own viewport, and the content that moves inside it is its child.
    scroll.set_viewport(&bar);
    scroll.set_content(&content);
    scroll.set_axes(true, false);
    notice._scroll = &scroll;
    // Offsets are set by the bar: the tip's left edge and its width.
    GameObject& tip = engine::create_object("Tip", &content);
    // Both anchors have x 0, so the width comes from the offsets alone, while the height follows
    // the content.
    tip.rect().anchor_min = {0.0f, 0.0f};
    tip.rect().anchor_max = {0.0f, 1.0f};
    auto& text = tip.add_component<engine::Text>();
    text.set_font_size(static_cast<int>(U(22.0f)));
    text.set_alignment(engine::TextAnchor::MiddleLeft);
    notice._text = &text;
}

void BuildBattleView(GameObject& screen)
{
    // The battle camera draws the map here; the area itself takes no touches.
    GameObject& view = Box("BattleView", screen, {0.5f, 1.0f}, {0.0f, -190.0f}, {640.0f, 400.0f}, {0.5f, 1.0f});
    Label("Title", view, {0.0f, 0.0f}, {400.0f, 40.0f}, 20.0f, Localized("lblBattle"));
    GameObject& cover = engine::create_object("LowBatteryCover", &view);
    cover.rect().stretch();
    auto& image = cover.add_component<engine::Image>();
    // Uses the cover's own colour with alpha 0, so switching the toggle changes nothing but the
    // alpha.
    image.set_color(IngameLowBattery::COVER.with_alpha(0.0f));
    image.set_raycast_target(false);
    // Works only after BuildHeader, which creates the toggle together with its IngameLowBattery.
    // If the path no longer matches, the cover is left unconnected and the toggle has nothing to
    // darken.
    if (auto* lowBattery = screen.find_child("Header/ToggleLowBattery"))
        lowBattery->get<IngameLowBattery>()->_imgLowBattery = &image;
}

// An empty panel with a title until its own screen fills it.
GameObject& Panel(const std::string& name, GameObject& panels, const std::string& title)
{
    GameObject& panel = engine::create_object(name, &panels);
    panel.rect().stretch();
    // The background takes hits, so a touch on an empty part of the panel lands on the panel
    // itself.
    Picture(panel, "ui/panel", true);
    Label("Title", panel, {0.0f, 180.0f}, {600.0f, 40.0f}, 24.0f, title);
    return panel;
}

// A view of a panel with three views; `title` names it.
GameObject& View(const char* name, GameObject& panel, const std::string& title)
{
    GameObject& view = engine::create_object(name, &panel);
    view.rect().stretch();
    Label("Title", view, {0.0f, 0.0f}, {600.0f, 40.0f}, 22.0f, title);
    return view;
}

// Creates the Main view and, on request, Sub and Inven. A view that is not requested leaves its
// reference empty, which NaviMianSub::Show skips. The views are not hidden here;
// NaviMianSub::start leaves just Main active.
NaviMianSub& Views(GameObject& panel, const std::string& title, bool sub, bool inven)
{
    auto& navi = panel.add_component<NaviMianSub>();
    navi._mainGo = &View("Main", panel, title);
    if (sub)
        navi._subGo = &View("Sub", panel, title + " / sub");
    if (inven)
        navi._invenGo = &View("Inven", panel, title + " / inventory");
    return navi;
}

struct TabSpec {
    const char* name;
    const char* labelKey;
};
// The order is the tab order from left to right, and BuildMainScreen relies on the positions: 0, 1
// and 5 are open tabs, 2 to 4 lockable ones. Moving an entry means changing those indices too.
constexpr std::array<TabSpec, 6> kTabs = {{{"TabQuest", "lblTabQuest"},
                                           {"TabMinion", "lblTabMinion"},
                                           {"TabDungeon", "lblTabDungeon"},
                                           {"TabRelic", "lblTabRelic"},
                                           {"TabMagic", "lblTabMagic"},
                                           {"TabShop", "lblTabShop"}}};

} // namespace

// Expects the data manager to be loaded, since the icon counts and the localized captions are read
// during the call.
void BuildMainScreen(GameObject& idleGameUI)
{
    GameObject& screen = engine::create_object("MainScreen", &idleGameUI);
    screen.rect().stretch();

    auto& icons = engine::create_object("SpriteProvider", &screen).add_component<ZUSpriteProvider>();
    const ZUDataManager& data = ZUDataManager::Instance();
    icons.FillPlaceholders(data.GetTotalMinionCount(), data.GetRelicNum(), data.GetQuestsNum());

    BuildHeader(screen);
    BuildTipsBar(screen);
    BuildBattleView(screen);

    // Panels fill the space between the battle view and the tab bar.
    GameObject& panels = Box("Panels", screen, {0.5f, 0.0f}, {0.0f, 100.0f}, {640.0f, 440.0f}, {0.5f, 0.0f});
    // The quest panel comes from its own builder, while the other five start from the plain Panel
    // helper.
    GameObject& quest = QuestScreens::BuildPanel("Quest", panels);
    GameObject& minionPanel = Panel("Minion", panels, "Minions");
    NaviMianSub& minion = Views(minionPanel, "Deck", true, true);
    GameObject& dungeonPanel = Panel("Dungeon", panels, "Dungeons");
    NaviMianSub& dungeon = Views(dungeonPanel, "Dungeon list", true, false);
    GameObject& relicPanel = Panel("Relic", panels, "Relics");
    NaviMianSub& relic = Views(relicPanel, "Gear slots", true, true);
    GameObject& magic = Panel("Magic", panels, "Magic");
    GameObject& shop = Panel("Shop", panels, "Shop");
    // Until their screens fill them, as the other unbuilt screens say.
    Label("NotReady", shop, {0.0f, 0.0f}, {600.0f, 80.0f}, 26.0f, Localized("lblNotReady"));

    GameObject& bar = Box("TabBar", screen, {0.5f, 0.0f}, {0.0f, 0.0f}, {640.0f, 100.0f}, {0.5f, 0.0f});
    Picture(bar, "ui/tab_bar");
    auto& group = bar.add_component<engine::ToggleGroup>();
    auto& tabs = bar.add_component<TabStart>();
    std::array<engine::Toggle*, 6> toggles{};
    std::array<engine::Text*, 6> labels{};
    for (size_t i = 0; i < kTabs.size(); ++i) {
        // The tab centres lie 106 units apart, at 53, 159 and so on up to 583. With a width of
        // 104, neighbours keep a gap of 2.
        GameObject& tab = Box(kTabs[i].name, bar, {0.0f, 0.5f}, {53.0f + 106.0f * static_cast<float>(i), 0.0f},
                              {104.0f, 92.0f});
        Picture(tab, "ui/tab", true);
        labels[i] = &Label("Label", tab, {0.0f, -24.0f}, {104.0f, 36.0f}, 20.0f, Localized(kTabs[i].labelKey));
        auto& toggle = tab.add_component<engine::Toggle>();
        toggle.set_group(&group);
        // The lockable tabs' labels show the lock state instead.
        const bool lockable = i >= 2 && i <= 4;
        if (!lockable) {
            auto& colour = tab.add_component<TextToggle>();
            colour._TextTab = labels[i];
            // Gives the label its "off" look at once, without waiting for the toggle's first
            // change.
            colour.ToggleColor(false);
            // The handler holds a Ref and tests it, so a change that arrives after the label's
            // component is gone does nothing.
            toggle.on_value_changed.bind([c = engine::Ref<TextToggle>(&colour)](bool on) {
                if (auto* t = c.get())
                    t->ToggleColor(on);
            });
        }
        toggles[i] = &toggle;
    }
    // The three always-open tabs: their panel follows the toggle; the tab's
    // step runs on turning on only.
    const auto bindOpenTab = [&tabs](engine::Toggle& toggle, GameObject& panel, TAB tab) {
        // The stored handler keeps Refs and a number, nothing that refers to this function's
        // locals, so it can outlive the build. On turning on, the panel is made active before Tab
        // runs; on turning off, it is just hidden.
        toggle.on_value_changed.bind([t = engine::Ref<TabStart>(&tabs), p = engine::Ref<GameObject>(&panel),
                                      n = static_cast<int>(tab)](bool on) {
            if (auto* o = p.get())
                o->set_active(on);
            if (auto* s = t.get(); s && on)
                s->Tab(n);
        });
    };
    // Toggles 2 to 4 get no panel handler here; TabStart receives them below together with their
    // labels.
    bindOpenTab(*toggles[0], quest, TAB::QUEST);
    bindOpenTab(*toggles[1], minionPanel, TAB::MINION);
    bindOpenTab(*toggles[5], shop, TAB::SHOP);

    // x 159 is the centre of the minion tab (53 + 106), and y 30 puts the arrow's centre above the
    // bar's top edge. It has to move if the tab spacing changes.
    GameObject& arrow = Box("FxArrowMinion", bar, {0.0f, 1.0f}, {159.0f, 30.0f}, {50.0f, 50.0f});
    Picture(arrow, "ui/arrow_down");

    // The wiring comes before the SetStateNoneID call at the end, so the lock step runs on a
    // complete TabStart.
    tabs.toggleInit = toggles[0];
    tabs.toggleDungeon = toggles[2];
    tabs.toggleRelic = toggles[3];
    tabs.toggleMagic = toggles[4];
    tabs._tDungeon = labels[2];
    tabs._tRelic = labels[3];
    tabs._tMagic = labels[4];
    // Minion, Dungeon and Item take the panel's NaviMianSub, whereas Quest, Magic and Shop take
    // the panel object itself.
    tabs.Quest = &quest;
    tabs.Minion = &minion;
    tabs.Dungeon = &dungeon;
    tabs.Item = &relic;
    tabs.Magic = &magic;
    tabs.Shop = &shop;
    // Found by path, so these strings must match the names given in BuildHeader.
    tabs.TokenBarMain = screen.find_child("Header/TokenBarMain");
    tabs.TokenBarMaterial = screen.find_child("Header/TokenBarMaterial");
    tabs._fxArrowMinion = &arrow;
    // Locked until the battle controller's first rebuild says otherwise.
    tabs.SetStateNoneID();
}

// Both branches set the tabs and the badge, so the call can be repeated and can go from locked to
// unlocked or back.
void ApplyStage50Lock(TabStart& tabs, UserInfo& userInfo, bool isSetPvpInfo)
{
    if (ZULocalUser::Instance().GetTutorialDone(TUTORIAL_INDEX::FIRST_STAGE50)) {
        tabs.SetStateNormal();
        userInfo.game_object().set_active(true);
        // Read only when the tutorial is done. In the locked case the badge is hidden without
        // being cleared.
        if (!isSetPvpInfo)
            userInfo.Clear();
    } else {
        tabs.SetStateNoneID();
        userInfo.game_object().set_active(false);
    }
}
