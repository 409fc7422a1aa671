#include "BoxFixture.h"

#include <set>

#include "shell/VALUE_CHANGE_CATEGORY.h"

namespace box_test {
namespace {

class BoxControllerTest : public BoxFixture {};

const std::vector<std::string> kPlaces = {"100,200", "300, 250", "x,400"};

struct Odds {
    int none = 0, gold = 0, dia = 0, ads = 0;
};

Odds Draw(BoxController& boxes, int draws)
{
    Odds odds;
    for (int i = 0; i < draws; ++i) {
        boxes.ResetBoxPos(kPlaces);
        ZUBox* box = boxes.GetBox();
        if (!box)
            ++odds.none;
        else if (box->_type == BoxType::GOLD)
            ++odds.gold;
        else if (box->_type == BoxType::DIA)
            ++odds.dia;
        else
            ++odds.ads;
    }
    return odds;
}

TEST_F(BoxControllerTest, KindOddsFollowTheAdCoolDown)
{
    Init();
    constexpr int N = 4000;
    // The first 110 s: never an ad box; 30 % none, then 30 % dia, 70 % gold.
    Odds early = Draw(boxes(), N);
    EXPECT_EQ(early.ads, 0);
    EXPECT_NEAR(early.none / double(N), 0.30, 0.03);
    const double placed = N - early.none;
    EXPECT_NEAR(early.dia / placed, 0.30, 0.03);
    EXPECT_NEAR(early.gold / placed, 0.70, 0.03);

    // Cool-down over: half of the placed boxes are ad boxes.
    Advance(BoxController::TIME_NOT_SHOW_ADS_FIRST_START + 1);
    ASSERT_FALSE(timers().IsExist(BoxController::INDEX_ADS));
    Odds late = Draw(boxes(), N);
    const double placedLate = N - late.none;
    EXPECT_NEAR(late.none / double(N), 0.30, 0.03);
    EXPECT_NEAR(late.ads / placedLate, 0.50, 0.03);
    EXPECT_NEAR(late.dia / placedLate, 0.15, 0.03);

    // Only one box stands at a time.
    int standing = 0;
    for (engine::GameObject* child : h->find("BattleRoot")->children())
        standing += child->get<ZUBox>() ? 1 : 0;
    EXPECT_LE(standing, 1);
}

TEST_F(BoxControllerTest, BoxesStandOnTheMapsPlaces)
{
    Init();
    std::set<std::pair<float, float>> seen;
    for (int i = 0; i < 200; ++i) {
        boxes().ResetBoxPos(kPlaces);
        if (ZUBox* box = boxes().GetBox())
            seen.insert({box->GetPos().x, box->GetPos().y});
    }
    // A half that is not a number counts as 0.
    const std::set<std::pair<float, float>> places = {{100.0f, 200.0f}, {300.0f, 250.0f}, {0.0f, 400.0f}};
    EXPECT_EQ(seen, places);
    boxes().ResetBoxPos({});
    EXPECT_EQ(boxes().GetBox(), nullptr) << "no places, no box";
}

TEST_F(BoxControllerTest, TheTapOpensInsideTheCircleOnly)
{
    Init();
    const Vector2 foot{200.0f, 300.0f};
    struct Case {
        Vector2 offset;
        bool opens;
    };
    for (const Case& c : {Case{{0.0f, 99.0f}, true}, Case{{0.0f, 100.0f}, false}, Case{{0.0f, 40.0f}, true},
                          Case{{59.9f, 40.0f}, true}, Case{{-60.0f, 40.0f}, false}, Case{{0.0f, -20.0f}, false},
                          Case{{0.0f, -19.0f}, true}}) {
        Spawn(BoxType::DIA, foot);
        Tap({foot.x + c.offset.x, foot.y + c.offset.y});
        EXPECT_EQ(boxes().IsTouched(), c.opens) << c.offset.x << "," << c.offset.y;
    }
}

TEST_F(BoxControllerTest, AGoldBoxPaysFifteenSecondsOfGoldAtLeastTen)
{
    Init();
    struct Case {
        double perSecond, paid;
    };
    for (const Case& c : {Case{0, 150}, Case{3, 150}, Case{100, 1500}}) {
        quests().rewardsPer1Sec = ZUDouble(c.perSecond);
        const double before = Token(TOKEN::GOLD);
        Spawn(BoxType::GOLD);
        Tap({200.0f, 340.0f});
        ASSERT_TRUE(boxes().IsTouched());
        h->step(0.016);
        EXPECT_DOUBLE_EQ(Token(TOKEN::GOLD), before) << "paid after the spray";
        Run(3.0);
        EXPECT_DOUBLE_EQ(Token(TOKEN::GOLD) - before, c.paid) << c.perSecond;
        // A second tap on the opened box does nothing.
        Tap({200.0f, 340.0f});
        Run(2.0);
        EXPECT_DOUBLE_EQ(Token(TOKEN::GOLD) - before, c.paid);
        Run(3.0);
    }
}

TEST_F(BoxControllerTest, GoldIconsFlyToTheBarAndComeBackToThePool)
{
    Init();
    ASSERT_EQ(boxes().PoolCount(), BoxController::POOL_SIZE);
    Spawn(BoxType::GOLD);
    Tap({200.0f, 340.0f});
    for (int i = 0; i < 40; ++i)
        h->step(0.016);
    EXPECT_EQ(boxes().PoolCount(), BoxController::POOL_SIZE - BoxController::GOLD_ICONS);
    std::vector<engine::GameObject*> flying;
    for (engine::GameObject* child : h->find(kBoxObject)->children())
        if (child->active_self())
            flying.push_back(child);
    ASSERT_EQ(flying.size(), size_t(BoxController::GOLD_ICONS));
    Run(4.0);
    EXPECT_EQ(boxes().PoolCount(), BoxController::POOL_SIZE);
    for (engine::GameObject* icon : flying)
        EXPECT_FALSE(icon->active_self());
}

TEST_F(BoxControllerTest, ADiaBoxAddsUnconfirmedTracedDiaAndSaves)
{
    Init();
    std::set<int> amounts;
    for (int i = 0; i < 40; ++i) {
        h->app().prefs().delete_key("dat100");
        const double before = Token(TOKEN::DIAMOND);
        const int dumBefore = user().GetDumDia();
        Spawn(BoxType::DIA);
        Tap({200.0f, 340.0f});
        Run(1.0);
        EXPECT_DOUBLE_EQ(Token(TOKEN::DIAMOND), before);
        Run(1.0);
        const int n = static_cast<int>(Token(TOKEN::DIAMOND) - before);
        EXPECT_EQ(user().GetDumDia() - dumBefore, n);
        EXPECT_NE(user().GetDiaTraceStr().find(":box" + std::to_string(n)), std::string::npos);
        EXPECT_TRUE(h->app().prefs().has("dat100")) << "saved at once";
        amounts.insert(n);
    }
    EXPECT_EQ(amounts, (std::set<int>{1, 2, 3, 4}));
}

TEST_F(BoxControllerTest, AnAdBoxOffersTheVideoAndHoldsBackTheNextAdBox)
{
    Init();
    const double dia = Token(TOKEN::DIAMOND);
    Spawn(BoxType::ADS);
    Tap({200.0f, 340.0f});
    h->step();
    EXPECT_TRUE(Shown(POPUP::COMMON_STRICT));
    EXPECT_EQ(Sent("get_msg").size(), 1u) << (transport->Requests().empty() ? std::string("none") : transport->Requests()[0].json);
    EXPECT_NEAR(timers().GetEndTime(BoxController::INDEX_ADS) - clockNow, BoxController::TIME_NOT_SHOW_ADS, 1.0);
    Run(3.0);
    EXPECT_DOUBLE_EQ(Token(TOKEN::DIAMOND), dia) << "nothing before the video";
}

TEST_F(BoxControllerTest, TheAdRewardByVideoResult)
{
    Init();
    struct Case {
        platform::AdBehaviour ad;
        int dia;
        bool noAdPopup;
    };
    for (const Case& c : {Case{{true, platform::AdResult::FINISHED, 0.2}, 20, false},
                          Case{{true, platform::AdResult::FAILED, 0.2}, 20, true},
                          Case{{false, platform::AdResult::FINISHED, 0.2}, 20, true},
                          Case{{true, platform::AdResult::SKIPPED, 0.2}, 0, false}}) {
        while (pm().GetLastPopup())
            pm().CloseLastPopup();
        h->app().prefs().delete_key("dat100");
        engine::app().service<platform::RewardedVideoAds>().SetBehaviour(c.ad);
        const double before = Token(TOKEN::DIAMOND);
        const int dumBefore = user().GetDumDia();
        boxes().ShowRewardedAd();
        Run(2.0);
        EXPECT_DOUBLE_EQ(Token(TOKEN::DIAMOND) - before, c.dia) << int(c.ad.outcome) << c.ad.ready;
        EXPECT_EQ(user().GetDumDia() - dumBefore, c.dia);
        EXPECT_EQ(Shown(POPUP::NO_AD), c.noAdPopup) << int(c.ad.outcome) << c.ad.ready;
        // The unconfirmed dia are saved at once.
        EXPECT_EQ(h->app().prefs().has("dat100"), c.dia > 0);
    }
    EXPECT_NE(user().GetDiaTraceStr().find(":box20"), std::string::npos);

    // The TNK network's callback, by name: skipped gives nothing.
    const double before = Token(TOKEN::DIAMOND);
    EXPECT_TRUE(engine::send(h->find(kBoxObject), "HandleTNKShowResult_Box", engine::Value(true)));
    Run(2.0);
    EXPECT_DOUBLE_EQ(Token(TOKEN::DIAMOND), before);
    EXPECT_TRUE(engine::send(h->find(kBoxObject), "HandleTNKShowResult_Box", engine::Value(false)));
    Run(2.0);
    EXPECT_DOUBLE_EQ(Token(TOKEN::DIAMOND) - before, 20);
}

TEST_F(BoxControllerTest, ARebuildClearsTheBoxWhateverTheMode)
{
    Init();
    Spawn(BoxType::GOLD);
    ASSERT_NE(boxes().GetBox(), nullptr);
    // A dungeon or PVP build replaces the battle root without placing a box.
    engine::destroy(h->find("BattleRoot"));
    engine::create_object("BattleRoot");
    h->step();
    EXPECT_EQ(boxes().GetBox(), nullptr);
    const double gold = Token(TOKEN::GOLD);
    Tap({200.0f, 340.0f});
    Run(3.0);
    EXPECT_FALSE(boxes().IsTouched());
    EXPECT_DOUBLE_EQ(Token(TOKEN::GOLD), gold);

    // A box outliving its root (kept by something else) is not tappable.
    Spawn(BoxType::GOLD);
    engine::GameObject* stale = &boxes().GetBox()->game_object();
    stale->set_parent(nullptr);
    engine::destroy(h->find("BattleRoot"));
    engine::create_object("BattleRoot");
    h->step();
    EXPECT_EQ(boxes().GetBox(), nullptr);
    Tap({200.0f, 340.0f});
    EXPECT_FALSE(boxes().IsTouched());
}

} // namespace
} // namespace box_test
