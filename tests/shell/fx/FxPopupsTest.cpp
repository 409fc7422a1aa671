/*
 * Checks the popups that celebrate a purchase, a reward or an upgrade: what they show, which
 * animation trigger they fire and when they close. Each is opened through the popup manager with
 * two arguments, an integer and an engine value, whose meaning depends on the popup. A frame is
 * run before the texts and sprites are read by their path below the popup's panel. Some popups
 * close by themselves after a wait, while others stay until the player closes them.
 */
#include "shell/main/MainScreenFixture.h"

#include "engine/anim/TriggerRecord.h"

namespace main_test {
namespace {

class FxPopupsTest : public MainScreenFixture {
protected:
    // Null when the popup is not showing, which is how the tests check that one has closed.
    engine::GameObject* Fx(POPUP popup) { return pm().FindShowedPopup(popup); }
    // The popup must be showing, because the path is read from its object.
    std::string Child(POPUP popup, const std::string& child) { return Fx(popup)->path() + "/Panel/" + child; }
    bool Triggered(const std::string& name)
    {
        // Searches every trigger recorded since the test began, so a match does not tell which
        // show fired it.
        for (const auto& t : h->triggers())
            if (t.name == name)
                return true;
        return false;
    }
};

TEST_F(FxPopupsTest, PurchaseShowsTheProductAndClosesAfterTheLatestShow)
{
    pm().Show(POPUP::FX_PURCHASE, 0, engine::Value(int32_t{3}));
    h->step();
    ASSERT_NE(Fx(POPUP::FX_PURCHASE), nullptr);
    EXPECT_EQ(h->text(Child(POPUP::FX_PURCHASE, "Desc")), "You bought Speed x2");
    EXPECT_EQ(h->sprite(Child(POPUP::FX_PURCHASE, "Frame")), "icon/shop_3");
    EXPECT_TRUE(Triggered("purchase"));

    h->advance(1.0);
    // A second show while the popup is open starts the wait again. At the next check only 1.2 s
    // have passed since this one, so it is still there; 0.7 s later, at 1.9 s, it is gone.
    pm().Show(POPUP::FX_PURCHASE, 0, engine::Value(int32_t{3}));
    h->advance(1.2); // 2.2 s after the first show
    EXPECT_NE(Fx(POPUP::FX_PURCHASE), nullptr);
    h->advance(0.7);
    EXPECT_EQ(Fx(POPUP::FX_PURCHASE), nullptr);
}

TEST_F(FxPopupsTest, DailyRewardRestartsItsWaitAndNeverReopens)
{
    pm().Show(POPUP::FX_DAILY_REWARD, 0, engine::Value(int32_t{50}));
    h->step();
    EXPECT_EQ(h->text(Child(POPUP::FX_DAILY_REWARD, "Desc")), "50 gems today");
    h->advance(2.0);
    pm().Show(POPUP::FX_DAILY_REWARD, 0, engine::Value(int32_t{60}));
    // 4 s after the first show but 2 s after the second, so the popup is still open; it closes
    // within the next 0.7 s.
    h->advance(2.0);
    ASSERT_NE(Fx(POPUP::FX_DAILY_REWARD), nullptr);
    h->advance(0.7);
    EXPECT_EQ(Fx(POPUP::FX_DAILY_REWARD), nullptr);

    // Closed by the player before its time: the timer does not bring it back.
    pm().Show(POPUP::FX_FREE_CHARGE, 0, engine::Value(int32_t{7}));
    h->step();
    EXPECT_EQ(h->text(Child(POPUP::FX_FREE_CHARGE, "Desc")), "7개의 보석을 받았습니다.");
    pm().CloseLastPopup();
    h->advance(3.0);
    EXPECT_EQ(Fx(POPUP::FX_FREE_CHARGE), nullptr);
    EXPECT_FALSE(pm().IsPopup());
}

TEST_F(FxPopupsTest, RandomBoxKeepsTheLastRelicOfSeveralDraws)
{
    pm().Show(POPUP::FX_RANDOM_BOX, 3, engine::Value(int32_t{20}));
    // The first argument is the relic drawn and the second the shop item it came from. Both draws
    // come before a single frame, and relic 4 replaces relic 3 in the popup already open.
    pm().Show(POPUP::FX_RANDOM_BOX, 4, engine::Value(int32_t{20}));
    h->step();
    EXPECT_EQ(h->text(Child(POPUP::FX_RANDOM_BOX, "Desc")), "Sapphire");
    EXPECT_EQ(h->sprite(Child(POPUP::FX_RANDOM_BOX, "RelicFrame")), "icon/relic_4");
    EXPECT_EQ(h->sprite(Child(POPUP::FX_RANDOM_BOX, "Rank")), "icon/rank_4");
    EXPECT_EQ(h->sprite(Child(POPUP::FX_RANDOM_BOX, "ShopItem")), "icon/shop_20");
    EXPECT_TRUE(Triggered("rev"));

    // A relic without a data row leaves the rank icon as it was.
    pm().Show(POPUP::FX_RANDOM_BOX, 999, engine::Value(int32_t{20}));
    h->step();
    EXPECT_EQ(h->sprite(Child(POPUP::FX_RANDOM_BOX, "Rank")), "icon/rank_4");
    // The relic's own icon is kept as well, not only the rank.
    EXPECT_EQ(h->sprite(Child(POPUP::FX_RANDOM_BOX, "RelicFrame")), "icon/relic_4");
    // Stays until the player closes it.
    h->advance(5.0);
    EXPECT_NE(Fx(POPUP::FX_RANDOM_BOX), nullptr);
}

TEST_F(FxPopupsTest, RevolutionAndCouponMinionShowBothIcons)
{
    // The first argument is what the minion became, 5, which also gives the name; the value is
    // what it was before, 2.
    pm().Show(POPUP::FX_REV_MINION, 5, engine::Value(int32_t{2}));
    h->step();
    EXPECT_EQ(h->sprite(Child(POPUP::FX_REV_MINION, "Frame")), "icon/minion_2");
    EXPECT_EQ(h->sprite(Child(POPUP::FX_REV_MINION, "RevFrame")), "icon/minion_5");
    EXPECT_EQ(h->text(Child(POPUP::FX_REV_MINION, "Desc")), "Orc King");
    ASSERT_TRUE(h->click(Child(POPUP::FX_REV_MINION, "BtnClose")));
    h->step();
    EXPECT_EQ(Fx(POPUP::FX_REV_MINION), nullptr);

    pm().Show(POPUP::FX_REV_RELIC, 4, engine::Value(int32_t{3}));
    // Opened on top of the relic popup, and both can still be found and read. Here the new minion
    // comes in the value and the first argument is 0.
    pm().Show(POPUP::FX_GET_MINION, 0, engine::Value(int32_t{2}));
    h->step();
    EXPECT_EQ(h->sprite(Child(POPUP::FX_REV_RELIC, "Frame")), "icon/relic_3");
    EXPECT_EQ(h->text(Child(POPUP::FX_REV_RELIC, "Desc")), "Sapphire");
    EXPECT_EQ(h->sprite(Child(POPUP::FX_GET_MINION, "RevFrame")), "icon/minion_2");
    EXPECT_EQ(h->text(Child(POPUP::FX_GET_MINION, "Desc")), "Goblin");
    EXPECT_TRUE(Triggered("get"));
}

TEST_F(FxPopupsTest, RebirthBuffLinesByLevel)
{
    const struct {
        int lev;
        const char* reward;
        const char* time;
        const char* cost;
    } cases[] = {{0, "+ 0%", "- 0.0%", "- 0.0%"}, {1, "+ 50%", "- 4.8%", "- 5.7%"}, {2, "+ 100%", "- 9.1%", "- 10.8%"}};
    for (const auto& c : cases) {
        user().SetLevel_RebirthStage50(c.lev);
        // The popup is not closed between rounds, so each show has to rewrite all four lines for
        // the level just set.
        pm().Show(POPUP::FX_REBIRTH_BUFF, 0, engine::Value(int32_t{0}));
        h->step();
        EXPECT_EQ(h->text(Child(POPUP::FX_REBIRTH_BUFF, "Lev")), "Rebirth buff Lv." + std::to_string(c.lev));
        EXPECT_EQ(h->text(Child(POPUP::FX_REBIRTH_BUFF, "QuestRewardBuff")), c.reward);
        EXPECT_EQ(h->text(Child(POPUP::FX_REBIRTH_BUFF, "QuestTimeBuff")), c.time);
        EXPECT_EQ(h->text(Child(POPUP::FX_REBIRTH_BUFF, "QuestCostBuff")), c.cost);
    }
    EXPECT_TRUE(Triggered("rebirth_buff"));
}

} // namespace
} // namespace main_test
