// The league standings' screens on their own: the my-ranking header, the
// record and ranking rows, and the three league receivers, with grounds from
// the server outside 0..18 clamped before any icon is looked up.
#include <gtest/gtest.h>

#include "PvpBoardsFixture.h"
#include "data/ZUFormatter.h"
#include "modes/screens/CellPvpRanking.h"
#include "modes/screens/CellPvpRecord.h"
#include "modes/screens/RecieverLeagueGround.h"
#include "modes/screens/RecieverLeagueTier.h"
#include "modes/screens/RecieverPVPRating.h"
#include "modes/screens/TopMenuPvpRanking.h"
#include "shell/RichText.h"

namespace pvp_boards_test {
namespace {

// Gives the league widgets their values one at a time and reads back texts, sprites and
// visibility. The header and the rows take their data through Reset, while the receivers take it
// from value broadcasts, or from the current standing when they are shown again. The clamped
// ground decides the rest: it is the index of the emblem, and the expected tier icons follow
// (ground - 1) % 3, so 4 gives icon 0 and 6 gives icon 2. Ground 0 is unranked and has no tier.
class PvpBoardScreensTest : public PvpBoardsFixture {
protected:
    TopMenuPvpRanking& Header() { return *h->get<TopMenuPvpRanking>(kHeader); }
    std::string HeaderText(const char* child) { return h->text(std::string(kHeader) + "/" + child); }
    // Reads the object's own flag, so the answer does not depend on whether its parents are shown.
    bool HeaderActive(const char* child) { return h->active_self(std::string(kHeader) + "/" + child); }
    std::string HeaderSprite(const char* child) { return h->sprite(std::string(kHeader) + "/" + child); }
    const ZUSpriteProvider& Icons() { return *ZUSpriteProvider::Find(); }
    std::string GroundIcon(size_t g) { return Icons()._iconGround.at(g); }
    std::string TierIcon(size_t t) { return Icons()._iconTier.at(t); }

    // The three receivers on objects of their own under the UI root.
    template <class R>
    R& Receiver(const char* name, int32_t subKey)
    {
        engine::GameObject& obj = engine::create_object(name, h->find("IdleGameUI"));
        // The receiver draws on a text or an image of its own object, so that component is added
        // before the receiver.
        if constexpr (std::is_same_v<R, RecieverPVPRating>)
            obj.add_component<engine::Text>();
        else
            obj.add_component<engine::Image>();
        R& r = obj.add_component<R>();
        // Category and sub key are set before the test steps the scene. After that step the
        // receivers are expected to be loaded and listening.
        r._category = VALUE_CHANGE_CATEGORY::PVP;
        r._subKey = subKey;
        return r;
    }
    void Broadcast(int32_t subKey, int value)
    {
        // A broadcast has one key, the category's value plus the sub key. A receiver holds the two
        // parts separately, and both must match for it to react.
        ZUValueChangeDetector::Instance()->Detect_Value_Int(static_cast<int32_t>(VALUE_CHANGE_CATEGORY::PVP) + subKey,
                                                            value);
    }
};

TEST_F(PvpBoardScreensTest, TheHeaderShowsTheGroundTierAndRewards)
{
    struct Case {
        int ground;
        int tierIcon; // -1: hidden
        size_t emblem;
        const char* title;
    };
    // The title counts tiers from 1 and the icons from 0, so ground 6 is Tier 3 with icon 2.
    // Ground 25 must look just like 18, and -3 just like 0.
    for (const Case c : {Case{4, 0, 4, "Silver(Tier 1)"}, Case{6, 2, 6, "Silver(Tier 3)"},
                         Case{18, 2, 18, "Master(Tier 3)"}, Case{25, 2, 18, "Master(Tier 3)"},
                         Case{0, -1, 0, "Unranked"}, Case{-3, -1, 0, "Unranked"}}) {
        SCOPED_TRACE(c.ground);
        // All cases go through the same header, so the unranked ones at the end must also clear
        // the tier, range and rewards that the ranked ones left.
        Header().Reset(c.ground, 1000, 1500, 30, 40);
        EXPECT_EQ(HeaderSprite("EmblemGround"), GroundIcon(c.emblem));
        EXPECT_EQ(HeaderActive("Tier"), c.tierIcon >= 0);
        if (c.tierIcon >= 0)
            EXPECT_EQ(HeaderSprite("Tier"), TierIcon(static_cast<size_t>(c.tierIcon)));
        EXPECT_EQ(HeaderText("GroundTitle"), c.title);
        // Only ground 0 has no tier, so a hidden tier icon also marks the cases without a ground.
        const bool placed = c.tierIcon >= 0;
        // Without a ground: the guide, no range and no rewards whatever the reply said.
        EXPECT_EQ(h->active_self("IdleGameUI/Pages/MyRanking/Guide"), !placed);
        EXPECT_EQ(HeaderText("RangeRating"), placed ? "1000~1500" : "");
        EXPECT_EQ(HeaderText("RewardDia"), placed ? "30" : "0");
        EXPECT_EQ(HeaderText("RewardHonor"), placed ? "40" : "0");
    }
}

TEST_F(PvpBoardScreensTest, TheRatingRangeLeavesOutAMissingBound)
{
    struct Case {
        int min, max;
        const char* shown;
    };
    // A bound of 0 means there is none, and its side of the tilde stays empty. Ground 7 is a
    // ranked one, since the range is blank without a ground.
    for (const Case c : {Case{0, 1200, "~1200"}, Case{1500, 0, "1500~"}, Case{1000, 1400, "1000~1400"}}) {
        Header().Reset(7, c.min, c.max, 1, 1);
        EXPECT_EQ(HeaderText("RangeRating"), c.shown) << c.min << " " << c.max;
    }
}

TEST_F(PvpBoardScreensTest, ARecordRowShowsTheOutcomeOfItsSide)
{
    engine::GameObject* made = h->app().resources().instantiate(PvpBoardScreens::CELL_RECORD_RESOURCE,
                                                                 h->find("IdleGameUI"));
    ASSERT_NE(made, nullptr);
    // One row is reset four times, as a reused cell would be, so each case must also undo the last
    // one's choice of group and tier.
    CellPvpRecord& cell = *made->get<CellPvpRecord>();
    struct Case {
        bool attack, victory;
        int ground;
        size_t emblem;
        int tierIcon;
        const char* outcome;
    };
    // The four cases cover each pairing of side and outcome. Grounds 20 and -2 add the clamp at
    // both ends, to emblem 18 and emblem 0.
    for (const Case c : {Case{true, true, 4, 4, 0, "Attack won"}, Case{false, true, 6, 6, 2, "Defense won"},
                         Case{true, false, 20, 18, 2, "Attack lost"}, Case{false, false, -2, 0, -1, "Defense lost"}}) {
        SCOPED_TRACE(c.outcome);
        PvpRecord r;
        r._enemyName = "Rex";
        r._enemyGround = c.ground;
        r._enemyRating = 1234;
        r._isAttack = c.attack;
        r._isVictory = c.victory;
        // The age is in seconds: 300 / 60 gives the 5 minutes expected below.
        r._diffTime = 300;
        cell.Reset(r);
        EXPECT_EQ(made->find_child("Ground")->get<engine::Image>()->sprite(), GroundIcon(c.emblem));
        EXPECT_EQ(made->find_child("Tier")->active_self(), c.tierIcon >= 0);
        if (c.tierIcon >= 0)
            EXPECT_EQ(made->find_child("Tier")->get<engine::Image>()->sprite(), TierIcon(static_cast<size_t>(c.tierIcon)));
        EXPECT_EQ(made->find_child("Victory")->active_self(), c.victory);
        EXPECT_EQ(made->find_child("Lose")->active_self(), !c.victory);
        // Each group has its own Result and Time texts, so they are read from the group that is
        // shown.
        const char* group = c.victory ? "Victory" : "Lose";
        EXPECT_EQ(made->find_child(group)->find_child("Result")->get<engine::Text>()->text(), c.outcome);
        EXPECT_EQ(made->find_child(group)->find_child("Time")->get<engine::Text>()->text(), "5 min ago");
        EXPECT_EQ(made->find_child("Rating")->get<engine::Text>()->text(), "1234");
    }
}

TEST_F(PvpBoardScreensTest, APlayersNameCannotRestyleItsRow)
{
    engine::GameObject* made = h->app().resources().instantiate(PvpBoardScreens::CELL_RANKING_RESOURCE,
                                                                 h->find("IdleGameUI"));
    ASSERT_NE(made, nullptr);
    PvpRanking r;
    r._uid = "x";
    // The name closes a colour tag and opens a size tag. Put into the rich text as it is, it would
    // change how the row is drawn.
    r._name = "</color><size=300>Big";
    made->get<CellPvpRanking>()->Reset(r, 0);
    const std::string shown = made->find_child("Name")->get<engine::Text>()->text();
    EXPECT_EQ(shown, RichText::EscapeRichText(r._name));
    // The check above ties the row to the escaper. This one makes sure that the escaper really
    // changed the name, since both would match if it returned its input.
    EXPECT_NE(shown, r._name);
}

TEST_F(PvpBoardScreensTest, TheReceiversFollowTheBroadcastAndClampTheGround)
{
    // Ground and tier listen to the same sub key, so one broadcast of the ground moves both.
    auto& ground = Receiver<RecieverLeagueGround>("Ground", ZUPVPController::INDEX_LEAGUE_GROUND);
    auto& tier = Receiver<RecieverLeagueTier>("Tier", ZUPVPController::INDEX_LEAGUE_GROUND);
    auto& rating = Receiver<RecieverPVPRating>("Rating", ZUPVPController::INDEX_RATING);
    h->step();
    ASSERT_TRUE(ground.isLoad && tier.isLoad && rating.isLoad);
    struct Case {
        int value;
        size_t emblem;
        int tierIcon; // -1: transparent
    };
    // The order matters: -4 follows a visible tier and must hide it, and 4 follows two hidden ones
    // and must bring it back.
    for (const Case c : {Case{25, 18, 2}, Case{-4, 0, -1}, Case{0, 0, -1}, Case{4, 4, 0}, Case{6, 6, 2}}) {
        SCOPED_TRACE(c.value);
        Broadcast(ZUPVPController::INDEX_LEAGUE_GROUND, c.value);
        EXPECT_EQ(ground._imgGround->sprite(), GroundIcon(c.emblem));
        // The tier is hidden by its alpha while its object stays active. An inactive receiver
        // would miss the next broadcast, as the test after this one shows.
        EXPECT_EQ(tier._imgTier->color().a, c.tierIcon >= 0 ? 1.0f : 0.0f);
        if (c.tierIcon >= 0)
            EXPECT_EQ(tier._imgTier->sprite(), TierIcon(static_cast<size_t>(c.tierIcon)));
    }
    Broadcast(ZUPVPController::INDEX_RATING, 1777);
    EXPECT_EQ(rating._txt->text(), "1777");
}

TEST_F(PvpBoardScreensTest, AReceiverShownAgainDrawsTheCurrentStandingAtOnce)
{
    auto& ground = Receiver<RecieverLeagueGround>("Ground", ZUPVPController::INDEX_LEAGUE_GROUND);
    auto& rating = Receiver<RecieverPVPRating>("Rating", ZUPVPController::INDEX_RATING);
    h->step();
    ground.game_object().set_active(false);
    rating.game_object().set_active(false);
    // Hidden, they miss the enter reply's broadcasts.
    Enter(9);
    // The text is still empty, which proves that the broadcast was missed and that the rating seen
    // below can only come from being shown again.
    EXPECT_EQ(rating._txt->text(), "");
    ground.game_object().set_active(true);
    rating.game_object().set_active(true);
    // No broadcast or step comes between activation and these checks, so the receivers must read
    // the current ground and rating as they become active.
    EXPECT_EQ(ground._imgGround->sprite(), GroundIcon(9));
    EXPECT_EQ(rating._txt->text(), "1500");
}

} // namespace
} // namespace pvp_boards_test
