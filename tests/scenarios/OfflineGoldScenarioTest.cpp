// A player automates the first quest, leaves, and comes back: the game pays
// the quest's offline gold and names it in the report. The backend keeps the
// time (its clock moves with the player's absence), so the device clock
// alone cannot make the absence longer.
#include "StartupFixture.h"

#include <cmath>

#include "backend/methods/AutoQuestMethod.h"
#include "data/ZUDataManager.h"
#include "economy/ZUQuestController.h"
#include "engine/Clock.h"
#include "engine/ui/Text.h"
#include "shell/PanelParam.h"
#include "shell/PopupManager.h"

namespace scenarios {
namespace {

class OfflineGoldScenarioTest : public StartupFixture {
protected:
    static constexpr double START = 1.9e9;

    // A run of the app starting at `deviceUtc` on the device's clock, against
    // a backend whose clock reads `serverUtc` at that moment and moves with
    // the frames.
    void LaunchAt(double deviceUtc, double serverUtc)
    {
        harness.reset();
        ZULocalUser::SetDiffUTC(0);
        engine::AppConfig config;
        config.data_folder = data.path();
        config.start_utc = deviceUtc;
        harness = std::make_unique<engine::testing::TestHarness>(config, std::filesystem::path(ZU_TEST_CONTENT_DIR));
        GameRoot::Register(H().app());
        backend::BackendOptions options;
        options.databasePath = (data.path() / "offline-backend.sqlite").string();
        const double offset = serverUtc - deviceUtc;
        options.now = [offset] { return static_cast<int64_t>(std::floor(engine::clock().steady_utc_now() + offset)); };
        ZULambdaAPI::SetTransport(ZUBackendConnection::InProcess(std::make_shared<backend::Backend>(options)));
        H().app().prefs().set_int("ShowIntro", 1);
        ASSERT_TRUE(H().load_scene(GameScenes::START_NAME)) << H().last_error();
        ASSERT_TRUE(RunUntilMainScene()) << H().dump_tree();
        H().step();
    }

    ZUQuestController& Quests()
    {
        ZUQuestController* q = engine::find_first<ZUQuestController>();
        EXPECT_NE(q, nullptr);
        return *q;
    }
    // The battle controller starts the quests and asks for the report at its
    // set-up; where it has not yet, the test does it in its place.
    void StartQuests()
    {
        awaySeconds = Formula::GetUnixTimeStampUTC() - ZULocalUser::Instance().GetLoadedQuestLastTime();
        if (!Quests().IsInited()) {
            Quests().Init();
            Quests().ShowUpOfflineReport(0);
        }
        H().step();
    }
    // The offline gold of quest 0 at level 0 for the time since the save.
    double ExpectedGold()
    {
        const ZU_DB::QuestParam& prm = ZUDataManager::Instance().GetQuestInfo(0);
        const double cycles = std::floor(awaySeconds / prm.Time());
        return std::floor(0.6 * ZUDouble(prm.RewardF(), prm.RewardJ()).GetDouble() * cycles);
    }
    double Gold() { return ZULocalUser::Instance().GetToken(TOKEN::GOLD).GetDouble(); }
    // Quest 0 opened and automated, then saved.
    void AutomateFirstQuest()
    {
        ZULocalUser::Instance().AssignToken(TOKEN::GOLD, ZUDouble(100000), true);
        Quests().ClickOpenQuest(0);
        Quests().ClickAutoStartQuest();
        ASSERT_EQ(Quests().GetAutoQuestNextIndex(), 1);
        ASSERT_TRUE(ZULocalUser::Instance().SaveMB());
    }
    std::string ReportGold()
    {
        PopupManager* pm = PopupManager::Instance();
        engine::GameObject* popup = pm ? pm->FindShowedPopup(POPUP::REPORT_GOLD) : nullptr;
        if (!popup || !popup->active_in_hierarchy())
            return "<no report>";
        engine::GameObject* gold = popup->find_child("Panel/Gold");
        return gold && gold->get<engine::Text>() ? gold->get<engine::Text>()->text() : "<no text>";
    }

    double awaySeconds = 0.0;
};

TEST_F(OfflineGoldScenarioTest, AwayForTenMinutesThePlayerIsToldOfTheGoldAndGetsIt)
{
    LaunchAt(START, START);
    StartQuests();
    AutomateFirstQuest();
    const double saved = Gold();

    // The battle controller's start pays the offline gold, so it is measured
    // from the saved amount.
    LaunchAt(START + 600, START + 600);
    StartQuests();
    // Ten minutes, give or take the frames of the two starts.
    ASSERT_NEAR(awaySeconds, 600.0, 5.0);
    const double expected = ExpectedGold();
    ASSERT_GT(expected, 0.0);
    EXPECT_NEAR(Gold() - saved, expected, 1e-6);
    EXPECT_EQ(ReportGold(), ZUDouble(static_cast<int>(expected)).GetStringNum());
}

TEST_F(OfflineGoldScenarioTest, ADeviceClockSetAheadPaysNothingExtra)
{
    LaunchAt(START, START);
    StartQuests();
    AutomateFirstQuest();
    const double saved = Gold();

    // A day later on the device, ten seconds later for the server.
    LaunchAt(START + 86400, START + 10);
    StartQuests();
    EXPECT_LT(awaySeconds, 20.0) << "the absence is the server's";
    EXPECT_NEAR(Gold() - saved, ExpectedGold(), 1e-6);
}

TEST_F(OfflineGoldScenarioTest, ThePlayersAutomationPricesAreTheOnesTheServerTakes)
{
    LaunchAt(START, START);
    const ZUDataManager& data = ZUDataManager::Instance();
    ASSERT_EQ(static_cast<size_t>(data.GetQuestsNum()), backend::AutoQuestMethod::PRICES.size());
    for (int i = 0; i < data.GetQuestsNum(); ++i)
        EXPECT_EQ(data.GetQuestInfo(i).AutoCostDia(), backend::AutoQuestMethod::PRICES[static_cast<size_t>(i)]) << i;
}

} // namespace
} // namespace scenarios
