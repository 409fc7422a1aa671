/*
 * Checks what the header of the main screen shows and opens. The tests change the fixture's
 * player, links or tabs, then run a frame or call a refresh, and read the resulting text, sprite,
 * colour or active state by object path. The fixture builds a new scene for each test. Dungeon
 * tests first put the tab bar into its normal state, because a locked tab would refuse the switch.
 */
#include "shell/main/MainScreenFixture.h"

#include "engine/ui/Image.h"
#include "shell/main/IngameLowBattery.h"
#include "shell/main/NaviMianSub.h"
#include "shell/main/ZUSpriteProvider.h"

namespace main_test {
namespace {

using HeaderTest = MainScreenFixture;

// Titles and captions come from the language file, never fixed English.
TEST_F(HeaderTest, TitlesAndTheBatterySaverCaptionAreThePlayersTexts)
{
    // The French strings come from the fixture's own text table, so a caption hard-coded in
    // English would not match.
    EXPECT_EQ(h->text(P("Panels/Quest/Title")), "Quêtes");
    EXPECT_EQ(h->text(P("BattleView/Title")), "Combat");
    EXPECT_EQ(h->text(P("Header/ToggleLowBattery/Text")), "Économie");
}

TEST_F(HeaderTest, CurrencyTextsFollowTheBalances)
{
    user().AssignToken(TOKEN::GOLD, ZUDouble(0), true);
    // The balance is written first and the frame run after it; the texts are read once that frame
    // has passed.
    h->step();
    EXPECT_EQ(h->text(P("Header/TokenBarMain/Token0/Num")), "0");
    user().AddToken(TOKEN::GOLD, ZUDouble(1500));
    user().AddToken(TOKEN::DIAMOND, ZUDouble(42));
    h->step();
    // Gold was assigned 0 above, so adding 1500 gives exactly 1500 and the expected text can be
    // formatted from that number.
    EXPECT_EQ(h->text(P("Header/TokenBarMain/Token0/Num")), ZUDouble(1500).GetStringNum());
    // Diamonds were not reset, so the text is compared with the real balance rather than with 42.
    EXPECT_EQ(h->text(P("Header/TokenBarMain/Token2/Num")), user().GetToken(TOKEN::DIAMOND).GetStringNum());

    // The material bar, hidden at first, shows the current balance when it appears.
    user().AddToken(TOKEN::MATERIAL_2, ZUDouble(7));
    tabs().SetStateNormal();
    ASSERT_TRUE(Tab("TabDungeon"));
    h->step();
    EXPECT_EQ(h->text(P("Header/TokenBarMaterial/Token11/Num")), user().GetToken(TOKEN::MATERIAL_2).GetStringNum());
}

TEST_F(HeaderTest, LeagueBadgeFollowsGroundAndRating)
{
    // The name is set before the loop, and Reset must draw it again together with the badge on
    // each pass.
    user().SetName("Lee");
    // Ground picks the emblem and is clamped to 0 to 18: 25 shows ground_18 and -3 shows ground_0.
    // The tier icon is hidden for ground 0 and below; grounds 4, 8 and 18 give tiers 0, 1 and 2.
    const struct {
        int ground;
        const char* emblem;
        bool tierShown;
        const char* tier;
    } cases[] = {{0, "icon/ground_0", false, ""},
                 {4, "icon/ground_4", true, "icon/tier_0"},
                 {8, "icon/ground_8", true, "icon/tier_1"},
                 {25, "icon/ground_18", true, "icon/tier_2"},
                 {-3, "icon/ground_0", false, ""}};
    for (const auto& c : cases) {
        links().ground = c.ground;
        // The rating differs per case, from 1197 for ground -3 to 1225 for ground 25, so a text
        // left from the previous case fails.
        links().rating = 1200 + c.ground;
        userInfo().Reset();
        EXPECT_EQ(h->sprite(P("Header/UserInfo/Ground")), c.emblem) << c.ground;
        // The tier image is hidden through its alpha, not by deactivating the object, so its
        // sprite is compared only when it is visible.
        EXPECT_EQ(h->color(P("Header/UserInfo/Tier"))->a, c.tierShown ? 1.0f : 0.0f) << c.ground;
        if (c.tierShown) {
            EXPECT_EQ(h->sprite(P("Header/UserInfo/Tier")), c.tier) << c.ground;
        }
        EXPECT_EQ(h->text(P("Header/UserInfo/Rating")), std::to_string(1200 + c.ground));
        EXPECT_EQ(h->text(P("Header/UserInfo/Name")), "Lee");
    }
    // The last case already ended on ground_0 with no tier, so the emptied rating is what shows
    // that Clear did its work.
    userInfo().Clear();
    EXPECT_EQ(h->sprite(P("Header/UserInfo/Ground")), "icon/ground_0");
    EXPECT_EQ(h->color(P("Header/UserInfo/Tier"))->a, 0.0f);
    EXPECT_EQ(h->text(P("Header/UserInfo/Rating")), "");
}

TEST_F(HeaderTest, NameWithMarkupStaysPlainText)
{
    user().SetName("</color><size=300>x");
    userInfo().RefreshName();
    // The exact escaped form is left open here; it is enough that neither tag survives in one
    // piece.
    const std::string shown = h->text(P("Header/UserInfo/Name"));
    EXPECT_EQ(shown.find("<size"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("</color>"), std::string::npos) << shown;
}

TEST_F(HeaderTest, SpriteLookupOutsideTheListLeavesTheImage)
{
    auto* image = h->get<engine::Image>(P("Header/UserInfo/Ground"));
    // A marker sprite that no icon list supplies, so a replaced image is noticed.
    image->set_sprite("keep");
    auto* icons = ZUSpriteProvider::Find();
    // Index 19 is one past the last emblem, 18, and -1 is below the first. Both calls must return
    // false, and the list name passed in is what the log message carries.
    EXPECT_FALSE(ZUSpriteProvider::Apply(image, icons->_iconGround, 19, "_iconGround"));
    EXPECT_FALSE(ZUSpriteProvider::Apply(image, icons->_iconGround, -1, "_iconGround"));
    EXPECT_EQ(image->sprite(), "keep");
    EXPECT_TRUE(h->log_contains("_iconGround has no icon 19"));
}

TEST_F(HeaderTest, PanelViewsSwitchAndResetToMainWhenShownAgain)
{
    tabs().SetStateNormal();
    ASSERT_TRUE(Tab("TabDungeon"));
    auto* dungeon = h->get<NaviMianSub>(P("Panels/Dungeon"));
    ASSERT_NE(dungeon, nullptr);
    // No inventory view: skipped.
    dungeon->ClickGotoInven();
    // The main view is hidden although there was no inventory view to show in its place, so the
    // panel has no view visible until another one is chosen.
    EXPECT_FALSE(h->active(P("Panels/Dungeon/Main")));
    EXPECT_FALSE(h->active(P("Panels/Dungeon/Sub")));
    dungeon->ClickGotoSub();
    EXPECT_TRUE(h->active(P("Panels/Dungeon/Sub")));
    EXPECT_FALSE(h->active(P("Panels/Dungeon/Main")));
    // Leaving for the quest tab and coming back must undo the switch to Sub, because a panel
    // starts on its main view each time it is shown.
    ASSERT_TRUE(Tab("TabQuest"));
    ASSERT_TRUE(Tab("TabDungeon"));
    EXPECT_TRUE(h->active(P("Panels/Dungeon/Main")));
    EXPECT_FALSE(h->active(P("Panels/Dungeon/Sub")));

    ASSERT_TRUE(Tab("TabMinion"));
    auto* minion = h->get<NaviMianSub>(P("Panels/Minion"));
    minion->ClickGotoInven();
    EXPECT_TRUE(h->active(P("Panels/Minion/Inven")));
    // Pressing the open tab's step again returns to the main view.
    tabs().Tab(1);
    EXPECT_TRUE(h->active(P("Panels/Minion/Main")));
    EXPECT_FALSE(h->active(P("Panels/Minion/Inven")));
}

TEST_F(HeaderTest, HeaderButtonsOpenTheirPopups)
{
    ASSERT_TRUE(h->click(P("Header/BtnMail"))) << h->last_error();
    h->step();
    // A popup opened without an item or argument reports (0, 0), which differs from the (-1, -1)
    // of one that is not shown.
    EXPECT_EQ(Shown(POPUP::MAIL), (std::pair<int64_t, int32_t>{0, 0}));
    ASSERT_TRUE(h->click(P("Header/BtnOption")));
    h->step();
    EXPECT_EQ(Shown(POPUP::OPTION), (std::pair<int64_t, int32_t>{0, 0}));
    ASSERT_TRUE(h->click(P("Header/BtnGoldDesc")));
    h->step();
    // The gold description uses the common popup, and its argument 62 selects the message.
    EXPECT_EQ(Shown(POPUP::COMMON), (std::pair<int64_t, int32_t>{0, 62}));
    // No offer wall in this scene: nothing happens.
    const size_t shown = pm().GetStack().size();
    // The click itself must still be accepted; the popup stack is compared by size to show that it
    // opened nothing.
    ASSERT_TRUE(h->click(P("Header/BtnWallAd")));
    EXPECT_EQ(pm().GetStack().size(), shown);
}

TEST_F(HeaderTest, LowBatteryToggleCoversTheBattleView)
{
    // The cover is judged by its colour: alpha 0 while off, the full COVER colour while on. The
    // second toggle proves that the change can be undone.
    const std::string cover = P("BattleView/LowBatteryCover");
    EXPECT_EQ(h->color(cover)->a, 0.0f);
    ASSERT_TRUE(h->set_toggle(P("Header/ToggleLowBattery"), true));
    EXPECT_EQ(*h->color(cover), IngameLowBattery::COVER);
    ASSERT_TRUE(h->set_toggle(P("Header/ToggleLowBattery"), false));
    EXPECT_EQ(h->color(cover)->a, 0.0f);
}

} // namespace
} // namespace main_test
