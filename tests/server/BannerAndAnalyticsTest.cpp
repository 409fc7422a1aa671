// The exit popup's banner, and the analytics file: the start-up record and
// the events with their fields.
#include "ServicesFixture.h"

#include "server/AdMobHandler.h"

namespace services_test {
namespace {

using BannerTest = ServicesFixture;

// The request count tells reloading from replacing: it must read 1 and then 2 on the view, while a
// fresh view in the second round would start again at 1. Before the first request there is no view
// at all.
TEST_F(BannerTest, OneBannerViewReloadedOnEachRequestAndHiddenWhenTheExitPopupCloses)
{
    AdMobHandler& ads = AdMobHandler::Instance();
    EXPECT_EQ(&AdMobHandler::Instance(), &ads);
    EXPECT_EQ(ads.BannerView(), nullptr);
    for (int round = 1; round <= 2; ++round) {
        Popups().Show(POPUP::EXIT, 0, engine::Value(int32_t{0}));
        ads.RequestBanner();
        H().step();
        ASSERT_NE(ads.BannerView(), nullptr);
        EXPECT_EQ(ads.BannerView()->Requests(), round);
        EXPECT_TRUE(ads.BannerView()->IsShowing());
        Popups().CloseLastPopup();
        // Hiding is checked after one more step, once the game has had a frame to act on the
        // closed popup.
        H().step();
        EXPECT_FALSE(ads.BannerView()->IsVisible()) << "closing the exit popup hides the banner";
    }
}

// The first handler has to exist before the second is added, because the earlier one stays. After
// a step only the extra component is gone; its game object is still there to be asked.
TEST_F(BannerTest, ASecondHandlerDestroysItself)
{
    AdMobHandler& first = AdMobHandler::Instance();
    engine::GameObject& another = engine::create_object("Another");
    another.add_component<AdMobHandler>();
    H().step();
    EXPECT_EQ(another.get<AdMobHandler>(), nullptr);
    EXPECT_EQ(&AdMobHandler::Instance(), &first);
    EXPECT_TRUE(H().log_contains("A singleton already exists! Destroying new one."));
}

TEST_F(BannerTest, AnUnfilledBannerShowsNothing)
{
    AdMobHandler& ads = AdMobHandler::Instance();
    ads.RequestBanner();
    // The first request is what creates the view, so the fill can be switched off only after it;
    // the second request then comes back empty.
    ads.BannerView()->SetFill(false);
    ads.RequestBanner();
    EXPECT_FALSE(ads.BannerView()->IsShowing());
}

class AnalyticsTest : public ServicesFixture {
protected:
    // Tests call this themselves instead of SetUp, because one of them needs the component to be
    // absent.
    KWAnalytics& Analytics() { return engine::create_object("KWAnalytics").add_component<KWAnalytics>(); }
};

TEST_F(AnalyticsTest, TheFileHoldsTheStartUpRecordAndAnAcceptedRename)
{
    Analytics();
    ASSERT_NE(KWAnalytics::Instance(), nullptr);
    // Each reply is queued before its call. The first has result 0 and an error code, a refusal;
    // the second has result 1 and is the only one that may leave an event.
    transport->QueueReply(R"({"result":0,"method":"change_name","error_code":"103","nickname":"Old"})");
    ASSERT_TRUE(Api().CallStartChangeName("Taken"));
    Settle();
    transport->QueueReply(R"({"result":1,"method":"change_name","nickname":"Hero"})");
    ASSERT_TRUE(Api().CallStartChangeName("Hero"));
    Settle();

    const auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 2u) << "the refused rename sends nothing";
    EXPECT_EQ(lines[0]["type"], "session");
    EXPECT_EQ(lines[0]["app_version"], H().app().application().version());
    EXPECT_EQ(lines[0]["app_id"], KWAnalytics::APP_ID);
    EXPECT_EQ(lines[1]["type"], "event");
    EXPECT_EQ(lines[1]["category"], "System");
    EXPECT_EQ(lines[1]["action"], "MakeNickName");
    EXPECT_EQ(lines[1]["label"], "First");
    EXPECT_EQ(lines[1]["value"], 1);
    // Searches the raw text of the file, so a device id would be found in whatever field it stood.
    const std::string text = engine::read_file(data.path() / platform::AnalyticsSink::FILE_NAME).value_or("");
    EXPECT_EQ(text.find(Api().GetDeviceId()), std::string::npos) << "no device id in the analytics";
}

TEST_F(AnalyticsTest, EventsCarryTheirCategoriesActionsAndLabels)
{
    KWAnalytics& a = Analytics();
    a.EventMinionBuy(37, true);
    a.EventRelicBuy(5, false);
    a.EventMinionRefreshShop(true);
    a.EventRelicRefreshShop(false);
    a.EventAd(1, true);
    a.EventAd(10, false);
    // Magic indexes count from 0 and labels from 1: 9 gives "M10", while 10 and -1 fall outside
    // the named range and give "other".
    a.EventMagicOpen(9);
    a.EventMagicOpen(10);
    a.EventMagicUpgrade(-1);
    a.EventLeagueChangeEnemy();
    a.CustomEvent("DungeonFail_2", {{"progress", 23}});
    // Category, action and label in the order of the calls above. The flag picks the wording: a
    // minion bought with true is "Buy_byDia", a relic bought with false plain "Buy".
    const std::vector<std::array<std::string, 3>> expected = {
        {"Minion", "Buy_byDia", "37"}, {"Treasure", "Buy", "5"},  {"Minion", "Refresh", "Free"},
        {"Treasure", "Refresh", "Dia"}, {"Ad", "Show", "Other"},  {"Ad", "Show", "GetGold_NoAd"},
        {"Magic", "Open", "M10"},       {"Magic", "Open", "other"}, {"Magic", "Upgrade", "other"},
        {"League", "Change", "Dia3"},
    };
    const auto lines = AnalyticsLines();
    // Ten events plus the session record at the front and the custom event at the end make 12
    // lines.
    ASSERT_EQ(lines.size(), expected.size() + 2);
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& line = lines[i + 1];
        EXPECT_EQ(line["category"], expected[i][0]) << i;
        EXPECT_EQ(line["action"], expected[i][1]) << i;
        EXPECT_EQ(line["label"], expected[i][2]) << i;
        EXPECT_EQ(line["value"], 1) << i;
    }
    EXPECT_EQ(lines.back()["name"], "DungeonFail_2");
    EXPECT_EQ(lines.back()["params"]["progress"], 23);
}

// The flag changes only the ending: false adds "_NoAd" to the same label. An index without a label
// of its own, such as 42, falls back to "Other".
TEST_F(AnalyticsTest, AdLabelsByShopIndex)
{
    EXPECT_EQ(KWAnalytics::AdLabel(0, true), "Speed2");
    EXPECT_EQ(KWAnalytics::AdLabel(3, true), "Power10");
    EXPECT_EQ(KWAnalytics::AdLabel(0, false), "Speed2_NoAd");
    EXPECT_EQ(KWAnalytics::AdLabel(3, false), "Power10_NoAd");
    EXPECT_EQ(KWAnalytics::AdLabel(42, false), "Other_NoAd");
}

// Asking for the instance before a component exists gives null and a log line; it does not create
// one, unlike AdMobHandler::Instance().
TEST_F(AnalyticsTest, WithoutTheComponentInstanceSaysSo)
{
    EXPECT_EQ(KWAnalytics::Instance(), nullptr);
    EXPECT_TRUE(H().log_contains("one active analytics component is needed"));
}

} // namespace
} // namespace services_test
