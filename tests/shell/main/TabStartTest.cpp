/*
 * Checks how the tab bar switches panels, token bars, locks and first-visit tutorials. A test
 * turns on a tab toggle or calls the tab's step directly, then reads which panel and bar are
 * active and what FakeLinks recorded. The player's tutorial flags feed into this: they decide
 * whether a tutorial is asked for, whether the minion arrow appears and whether the later tabs are
 * unlocked. Dungeon, relic and magic start locked, so tests that open them first call
 * SetStateNormal or apply the stage 50 lock with its tutorial done.
 */
#include "shell/main/MainScreenFixture.h"

#include "engine/ui/Text.h"
#include "shell/screens/PopupCommon.h"

namespace main_test {
namespace {

// MainBar and MaterialBar each look at both bars. If both were visible, or neither, both helpers
// would return false, so a half-finished switch cannot pass as either state.
class TabStartTest : public MainScreenFixture {
protected:
    bool PanelShown(const char* name) { return h->active(P(std::string("Panels/") + name)); }
    bool MainBar() { return h->active(P("Header/TokenBarMain")) && !h->active(P("Header/TokenBarMaterial")); }
    bool MaterialBar() { return !h->active(P("Header/TokenBarMain")) && h->active(P("Header/TokenBarMaterial")); }
    double Gold() { return user().GetToken(TOKEN::GOLD).GetDouble(); }
};

TEST_F(TabStartTest, StartsOnTheQuestTabWithTheMainBarAndNoArrow)
{
    EXPECT_TRUE(h->is_on(P("TabBar/TabQuest")));
    EXPECT_TRUE(PanelShown("Quest"));
    // The quest panel was checked above; the remaining five must be hidden, so exactly one panel
    // is open at the start.
    for (const char* other : {"Minion", "Dungeon", "Relic", "Magic", "Shop"})
        EXPECT_FALSE(PanelShown(other)) << other;
    EXPECT_TRUE(MainBar());
    EXPECT_FALSE(h->active(P("TabBar/FxArrowMinion")));
    EXPECT_FALSE(tabs().IsPressedMinionTab());
}

TEST_F(TabStartTest, FirstMinionVisitGrantsGoldOnceUntilTheTutorialIsDone)
{
    // The arrow is off at the start, so it is switched on by hand; otherwise finding it hidden
    // after the visit would prove nothing.
    tabs().ActiveArrowMinion();
    // The reward is measured from the current balance, so the test does not depend on how much
    // gold a new player has.
    const double before = Gold();
    ASSERT_TRUE(Tab("TabMinion")) << h->last_error();
    EXPECT_TRUE(PanelShown("Minion"));
    EXPECT_FALSE(PanelShown("Quest"));
    EXPECT_DOUBLE_EQ(Gold(), before + 1000);
    ASSERT_EQ(links().tutorials.size(), 1u);
    EXPECT_EQ(links().tutorials[0].index, TUTORIAL_INDEX::FIRST_MINION);
    EXPECT_FLOAT_EQ(links().tutorials[0].delay, 0.03f);
    EXPECT_FALSE(h->active(P("TabBar/FxArrowMinion")));
    EXPECT_TRUE(tabs().IsPressedMinionTab());
    EXPECT_EQ(links().deckRefreshes, 1);

    // Pressed again while the tutorial panel is still pending: no second show, no more gold.
    ASSERT_TRUE(Tab("TabQuest"));
    ASSERT_TRUE(Tab("TabMinion"));
    // The minion tab is already on, so its step is called directly to stand for a press on the
    // open tab.
    tabs().Tab(1);
    EXPECT_DOUBLE_EQ(Gold(), before + 1000);
    EXPECT_EQ(links().tutorials.size(), 1u);

    // Up to here the tutorial was asked for but not done. Marking it done covers the other half of
    // the rule: the total stays at 1000 more than at the start, and the single recorded tutorial
    // stays the only one.
    user().SetTutorialDone(TUTORIAL_INDEX::FIRST_MINION, true);
    ASSERT_TRUE(Tab("TabQuest"));
    ASSERT_TRUE(Tab("TabMinion"));
    EXPECT_DOUBLE_EQ(Gold(), before + 1000);
    EXPECT_EQ(links().tutorials.size(), 1u);
}

TEST_F(TabStartTest, LockedTabShowsMessage36AndFallsBackToQuest)
{
    ASSERT_TRUE(tabs().IsLocked());
    for (const char* tab : {"TabDungeon", "TabRelic", "TabMagic"}) {
        // The message from the previous tab is closed first, so the popup found below must come
        // from this press.
        pm().CloseLastPopup();
        h->step();
        // The return value is not checked, since the lock turns the toggle off again; what counts
        // is the state after the next frame.
        h->set_toggle(P(std::string("TabBar/") + tab), true);
        h->step();
        EXPECT_EQ(Shown(POPUP::COMMON), (std::pair<int64_t, int32_t>{0, 36})) << tab;
        EXPECT_TRUE(h->is_on(P("TabBar/TabQuest"))) << tab;
        EXPECT_FALSE(h->is_on(P(std::string("TabBar/") + tab))) << tab;
        EXPECT_FALSE(PanelShown("Dungeon"));
        EXPECT_FALSE(PanelShown("Relic"));
        EXPECT_FALSE(PanelShown("Magic"));
        EXPECT_TRUE(PanelShown("Quest"));
    }
    // A refused press must not use up a first visit, so none of the three tabs may have asked for
    // its tutorial.
    EXPECT_TRUE(links().tutorials.empty());
    EXPECT_EQ(h->color(P("TabBar/TabRelic/Label")), TabStart::LOCKED_LABEL);
}

// The player on the shop or the minions presses a locked tab: told why, and
// left where they were, not sent to the quests.
TEST_F(TabStartTest, ALockedTabKeepsTheTabThePlayerWasOn)
{
    ASSERT_TRUE(tabs().IsLocked());
    // Both starting tabs are open to a locked player. Quest is left out because staying there
    // would look the same as being sent back to it.
    for (const char* from : {"TabShop", "TabMinion"}) {
        h->set_toggle(P(std::string("TabBar/") + from), true);
        h->step();
        // Clears a popup left by the previous pass, so the message 36 checked below belongs to
        // this press.
        pm().CloseLastPopup();
        h->step();
        h->set_toggle(P("TabBar/TabRelic"), true);
        h->step();
        EXPECT_EQ(Shown(POPUP::COMMON), (std::pair<int64_t, int32_t>{0, 36})) << from;
        EXPECT_TRUE(h->is_on(P(std::string("TabBar/") + from))) << from;
        EXPECT_FALSE(h->is_on(P("TabBar/TabQuest"))) << from;
        EXPECT_FALSE(h->is_on(P("TabBar/TabRelic"))) << from;
        EXPECT_FALSE(PanelShown("Relic"));
        // The toggle and the panel are checked separately, because a fallback could open the quest
        // panel while the right toggle stayed on.
        EXPECT_FALSE(PanelShown("Quest")) << from;
    }
}

TEST_F(TabStartTest, UnlockedTabsOpenTheirPanelsAndTheNewTabDecidesTheBar)
{
    tabs().SetStateNormal();
    // Handlers are replaced, not piled up.
    tabs().SetStateNormal();
    EXPECT_EQ(h->color(P("TabBar/TabDungeon/Label")), TabStart::OPEN_LABEL);

    ASSERT_TRUE(Tab("TabDungeon"));
    EXPECT_TRUE(PanelShown("Dungeon"));
    EXPECT_TRUE(MaterialBar());
    // SetStateNormal ran twice, so handlers that piled up would have made this 2.
    EXPECT_EQ(links().dungeonTabbed, 1);

    // Leaving runs the dungeon step once more (turned off), then the quest step.
    ASSERT_TRUE(Tab("TabQuest"));
    EXPECT_FALSE(PanelShown("Dungeon"));
    EXPECT_TRUE(PanelShown("Quest"));
    EXPECT_TRUE(MainBar());
    // One call for opening and one for leaving. The leaving step must not bring the material bar
    // back, which is why the main bar is checked above.
    EXPECT_EQ(links().dungeonTabbed, 2);

    ASSERT_TRUE(Tab("TabRelic"));
    EXPECT_TRUE(PanelShown("Relic"));
    EXPECT_TRUE(MaterialBar());
    EXPECT_EQ(links().relicRefreshes, 1);
    // Relic uses the material bar and magic the main one, so this switch shows that the tab being
    // opened has the last word.
    ASSERT_TRUE(Tab("TabMagic"));
    EXPECT_FALSE(PanelShown("Relic"));
    EXPECT_TRUE(PanelShown("Magic"));
    EXPECT_TRUE(MainBar());
    // Only a lower bound, because the number of redraws per visit is not part of the rule.
    EXPECT_GE(links().magicRedraws, 1);
    // No common popup is up, so none of these tabs was treated as locked.
    EXPECT_EQ(Shown(POPUP::COMMON).first, -1);
}

TEST_F(TabStartTest, EachTabAsksForItsFirstVisitTutorial)
{
    tabs().SetStateNormal();
    const struct {
        const char* tab;
        TUTORIAL_INDEX tutorial;
    } cases[] = {{"TabDungeon", TUTORIAL_INDEX::FIRST_DUNGEON},
                 {"TabRelic", TUTORIAL_INDEX::FIRST_RELIC},
                 {"TabMagic", TUTORIAL_INDEX::FIRST_MAGIC},
                 {"TabShop", TUTORIAL_INDEX::FIRST_SHOP}};
    for (const auto& c : cases) {
        // Cleared on each pass, so a size of 1 also proves that the tab being left did not ask for
        // its tutorial again.
        links().tutorials.clear();
        ASSERT_TRUE(Tab(c.tab)) << c.tab;
        ASSERT_EQ(links().tutorials.size(), 1u) << c.tab;
        EXPECT_EQ(links().tutorials[0].index, c.tutorial) << c.tab;
    }
    // The quest tab has none, and done tutorials are not asked for again.
    links().tutorials.clear();
    user().SetTutorialDone(TUTORIAL_INDEX::FIRST_SHOP, true);
    ASSERT_TRUE(Tab("TabQuest"));
    // Calls the shop's step directly after its tutorial is marked done; the list must stay empty
    // although the step ran.
    tabs().Tab(static_cast<int>(TAB::SHOP));
    EXPECT_TRUE(links().tutorials.empty());
}

TEST_F(TabStartTest, ArrowShowsOnlyWhileTheMinionTabWasNeverPressed)
{
    tabs().ShowMinionArrow_Conditionally();
    EXPECT_TRUE(h->active(P("TabBar/FxArrowMinion")));
    // The arrow is hidden by hand so that the next call starts from off. Without this, an arrow
    // left from the first call could not be told from a new one.
    tabs().UnactiveArrowMinion();
    // No tab is pressed in this test; the tutorial flag alone is enough to keep the arrow away.
    user().SetTutorialDone(TUTORIAL_INDEX::FIRST_MINION, true);
    tabs().ShowMinionArrow_Conditionally();
    EXPECT_FALSE(h->active(P("TabBar/FxArrowMinion")));
}

TEST_F(TabStartTest, Stage50LockFollowsTheTutorialAtEachRebuild)
{
    // With the stage 50 tutorial not done, the tabs are locked and the player's badge is hidden as
    // well.
    ApplyStage50Lock(tabs(), userInfo(), false);
    EXPECT_TRUE(tabs().IsLocked());
    EXPECT_FALSE(h->active(P("Header/UserInfo")));

    user().SetTutorialDone(TUTORIAL_INDEX::FIRST_STAGE50, true);
    // The name changes while the badge is still hidden, so reading it below shows that unlocking
    // also redraws the badge.
    user().SetName("Kim");
    ApplyStage50Lock(tabs(), userInfo(), false);
    EXPECT_FALSE(tabs().IsLocked());
    EXPECT_TRUE(h->active(P("Header/UserInfo")));
    EXPECT_EQ(h->color(P("TabBar/TabMagic/Label")), TabStart::OPEN_LABEL);
    EXPECT_EQ(h->text(P("Header/UserInfo/Name")), "Kim");
    ASSERT_TRUE(Tab("TabMagic"));
    EXPECT_TRUE(PanelShown("Magic"));
}

} // namespace
} // namespace main_test
