// Two players on two devices against one `zubackend` process over loopback
// HTTP: each uploads its deck; the second is matched against the first's
// stored deck, fights the battle in the battle scene's PVP mode and ends it;
// the first then sees the record of the defence, and both see the standings.
// The game's own PVP controller takes every reply; a restart keeps tickets
// and rating, which the server holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "battle/ZUGameController.h"
#include "engine/Component.h"
#include "engine/Objects.h"
#include "engine/SceneManager.h"
#include "engine/testing/TempDir.h"
#include "engine/testing/TestHarness.h"
#include "game/GameRoot.h"
#include "game/GameScenes.h"
#include "modes/ZUPVPController.h"
#include "server/ZUBackendConnection.h"
#include "server/ZULambdaAPI.h"
#include "shell/PopupManager.h"
#include "shell/GameRegistry.h"
#include "state/ZUUpgradeController.h"
#include "state/ZULocalUser.h"

namespace {

constexpr const char* TOKEN = "pvp-loopback-token";

// `zubackend` as the operator starts it, on a port of its own choosing.
class BackendProcess {
public:
    explicit BackendProcess(const std::filesystem::path& folder) : m_out(folder / "zubackend.out")
    {
        std::filesystem::create_directories(folder / "server");
        m_pid = fork();
        if (m_pid == 0) {
            const std::string dir = (folder / "server").string();
            std::freopen(m_out.c_str(), "w", stdout);
            std::freopen("/dev/null", "w", stderr);
            execl(ZU_BACKEND_EXE, ZU_BACKEND_EXE, "--port", "0", "--data-dir", dir.c_str(), "--token", TOKEN,
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        const std::regex listening("listening on (http://127\\.0\\.0\\.1:[0-9]+)");
        while (m_url.empty() && std::chrono::steady_clock::now() < end) {
            std::ifstream in(m_out);
            std::stringstream text;
            text << in.rdbuf();
            const std::string s = text.str();
            if (std::smatch m; std::regex_search(s, m, listening))
                m_url = m[1];
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    ~BackendProcess()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            int status = 0;
            waitpid(m_pid, &status, 0);
        }
    }
    const std::string& Url() const { return m_url; }

private:
    std::filesystem::path m_out;
    pid_t m_pid = -1;
    std::string m_url;
};

class PvpLoopbackScenario : public ::testing::Test {
protected:
    engine::testing::TempDir data;
    std::unique_ptr<BackendProcess> server;
    std::unique_ptr<engine::testing::TestHarness> harness;

    void SetUp() override
    {
        server = std::make_unique<BackendProcess>(data.path());
        ASSERT_FALSE(server->Url().empty()) << "zubackend did not start";
    }
    void TearDown() override
    {
        harness.reset();
        ZULocalUser::SetDiffUTC(0);
        server.reset();
    }

    engine::testing::TestHarness& H() { return *harness; }
    ZULambdaAPI& Api() { return *ZULambdaAPI::Instance(); }
    ZUPVPController& Pvp() { return *ZUPVPController::Find(); }
    bool BattleTimerRuns() { return Pvp().game_object().get<ZUUpgradeController>()->IsExist(ZUPVPController::INDEX_ING_TIME); }

    bool WaitFor(const std::function<bool()>& pred, double seconds = 20.0)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            H().step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // One start of the game on a device (its own data folder), into the main
    // scene.
    void Run(const std::string& device)
    {
        harness.reset();
        ZULocalUser::SetDiffUTC(0);
        engine::AppConfig config;
        config.data_folder = data.path() / device;
        config.model = device;
        harness = std::make_unique<engine::testing::TestHarness>(config, std::filesystem::path(ZU_TEST_CONTENT_DIR));
        GameRoot::Register(H().app());
        ZUBackendOptions options;
        options.backendUrl = server->Url();
        options.token = TOKEN;
        options.dataFolder = config.data_folder;
        ZULambdaAPI::SetTransport(ZUBackendConnection::MakeTransport(options));
        ASSERT_TRUE(H().load_scene(GameScenes::START_NAME)) << H().last_error();
        for (int page = 1; page <= 4; ++page) {
            const std::string path = "IdleGameUI/PanelIntro/Intro " + std::to_string(page);
            if (H().active(path)) {
                ASSERT_TRUE(H().click(path + "/BtnNext")) << H().last_error();
                H().step();
            }
        }
        ASSERT_TRUE(WaitFor([this] { return H().app().scenes().active_name() == GameScenes::MAIN_NAME; }))
            << H().dump_tree();
        ASSERT_TRUE(WaitFor([] { return !ZULambdaAPI::Instance()->IsWaitingResponse(); }));
    }

    // Sends once the client is free, and waits for the reply to land.
    void Exchange(const std::function<bool()>& call)
    {
        ASSERT_TRUE(WaitFor([] { return !ZULambdaAPI::Instance()->IsWaitingResponse(); }));
        ASSERT_TRUE(call());
        ASSERT_TRUE(WaitFor([] { return !ZULambdaAPI::Instance()->IsWaitingResponse(); }));
    }
};

TEST_F(PvpLoopbackScenario, TwoPlayersMeetThroughTheirStoredDecks)
{
    // The first player uploads a deck and leaves.
    Run("phone-a");
    const std::string defender = ZULocalUser::Instance().GetUserId();
    Exchange([this] { return Api().CallPvpEnter("[0:40,1:40,2:40,3:40]", "[0:2]", "[]"); });
    EXPECT_TRUE(Pvp().IsSetPvpInfo());
    EXPECT_EQ(Pvp().GetPvpGround(), 0);
    EXPECT_EQ(Pvp().GetPvpRating(), 1000);

    // The second is matched against the first's stored deck.
    Run("phone-b");
    const std::string attacker = ZULocalUser::Instance().GetUserId();
    ASSERT_NE(attacker, defender);
    Exchange([this] { return Api().CallPvpEnter("[4:45,5:45,6:45]", "[]", "[]"); });
    const int tickets = Pvp().GetTickets();
    ASSERT_GT(tickets, 0);
    Exchange([this] {
        Pvp().RequestPVPMatch(false);
        return true;
    });
    ASSERT_TRUE(Pvp().IsAlreadyMatched());
    ASSERT_EQ(Pvp().GetLastEnemyUid(), defender);
    ASSERT_EQ(Pvp().GetPvpMinions().size(), 4u);
    EXPECT_EQ(Pvp().GetCurrentEnemyAverageReinforce(), 40);

    // It fights the stored deck in the battle scene until one side falls;
    // a battle that outlasts the limit is lost, as the controller's timer
    // decides.
    Exchange([this] {
        Pvp().RequestPVPStart();
        return Pvp().IsStarting();
    });
    EXPECT_EQ(Pvp().GetTickets(), tickets - 1);
    ASSERT_TRUE(WaitFor([] { return ZUGameController::Instance()->GetTypeIngame() == TYPE_INGAME::PVP &&
                                    ZUGameController::Instance()->IsFighting(); }));
    ASSERT_TRUE(BattleTimerRuns());
    for (int frame = 0; frame < 150 * 60 && BattleTimerRuns(); ++frame)
        H().step();
    if (BattleTimerRuns())
        ZUGameController::Instance()->Defeat_Battle();
    ASSERT_FALSE(BattleTimerRuns());
    const bool victory = ZULocalUser::Instance().GetTemporarilyPvpVictory();
    const int honor = ZULocalUser::Instance().GetToken(TOKEN::HONOR).GetInt1000ForSecure();
    ASSERT_TRUE(WaitFor([this] { return !Api().IsWaitingResponse() && Api().QueuedCount() == 0; }));
    ASSERT_TRUE(WaitFor([] { return !ZULocalUser::Instance().GetTemporarilyPvpVictory(); }));
    const int rating = Pvp().GetPvpRating();
    EXPECT_EQ(victory, rating > 1000) << rating;
    EXPECT_EQ(ZULocalUser::Instance().GetToken(TOKEN::HONOR).GetInt1000ForSecure(), honor + (victory ? 15 : 0));

    Exchange([this] { return Api().CallPvpGetRanking(); });
    const auto& rankings = Pvp().Boards().Rankings();
    ASSERT_TRUE(Pvp().Boards().IsLoadedRanking());
    EXPECT_EQ(std::count_if(rankings.begin(), rankings.end(), [&](const PvpRanking& r) { return r._uid == attacker; }),
              1);
    Exchange([this] { return Api().CallPvpGetTop100(); });
    ASSERT_EQ(Pvp().Boards().Top100().size(), 1u); // only the attacker is placed
    EXPECT_EQ(Pvp().Boards().Top100()[0]._uid, attacker);
    EXPECT_EQ(Pvp().Boards().Top100()[0]._rating, rating);

    // A restart of the attacker's game: tickets and rating are the server's.
    Run("phone-b");
    EXPECT_FALSE(Pvp().IsSetPvpInfo() && Pvp().GetPvpRating() != rating);
    Exchange([this] { return Api().CallPvpEnter("[4:45,5:45,6:45]", "[]", "[]"); });
    EXPECT_EQ(Pvp().GetTickets(), tickets - 1);
    EXPECT_EQ(Pvp().GetPvpRating(), rating);

    // The first player comes back: it sees the record of its defence and the
    // standings with the second player in them.
    Run("phone-a");
    ASSERT_EQ(ZULocalUser::Instance().GetUserId(), defender);
    Exchange([this] { return Api().CallPvpGetRecords(); });
    const auto& records = Pvp().Boards().Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]._enemyId, attacker);
    EXPECT_FALSE(records[0]._isAttack);
    EXPECT_EQ(records[0]._isVictory, !victory);
    Exchange([this] { return Api().CallPvpGetTop100(); });
    ASSERT_EQ(Pvp().Boards().Top100().size(), 1u);
    EXPECT_EQ(Pvp().Boards().Top100()[0]._uid, attacker);
}

TEST_F(PvpLoopbackScenario, BattlePvpButtonEntersTheLeagueOnceStageFiftyIsDone)
{
    const std::string button = "IdleGameUI/MainScreen/BattleView/BtnPvp";
    Run("phone-c");
    ASSERT_FALSE(ZULocalUser::Instance().GetTutorialDone(TUTORIAL_INDEX::FIRST_STAGE50));
    ASSERT_TRUE(H().click(button)) << H().last_error();
    H().step();
    EXPECT_FALSE(Api().IsWaitingResponse()); // nothing sent
    EXPECT_FALSE(Pvp().IsSetPvpInfo());
    EXPECT_NE(PopupManager::Instance()->FindShowedPopup(POPUP::COMMON), nullptr);

    // With stage 50 (and the first-PVP tutorial) done, the next start's
    // button enters the league.
    ZULocalUser::Instance().SetTutorialDone(TUTORIAL_INDEX::FIRST_STAGE50, true);
    ZULocalUser::Instance().SetTutorialDone(TUTORIAL_INDEX::FIRST_PVP, true);
    ASSERT_TRUE(ZULocalUser::Instance().SaveMB());
    Run("phone-c");
    ASSERT_TRUE(H().click(button)) << H().last_error();
    ASSERT_TRUE(WaitFor([this] { return Pvp().IsSetPvpInfo() && !Api().IsWaitingResponse(); }));
    EXPECT_EQ(Pvp().GetPvpRating(), 1000);
    EXPECT_GT(Pvp().GetTickets(), 0);
}

} // namespace
