// Two players on two devices against one `zubackend` process over loopback
// HTTP: each uploads its deck; the second is matched against the first's
// stored deck, fights the battle in the battle scene's PVP mode and ends it;
// the first then sees the record of the defence, and both see the standings.
#include <gtest/gtest.h>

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
#include "modes/PvpDeckString.h"
#include "server/ZUBackendConnection.h"
#include "server/ZULambdaAPI.h"
#include "shell/GameRegistry.h"
#include "shell/main/PvpLinkRecorder.h"
#include "state/ZULocalUser.h"

namespace {

constexpr const char* TOKEN = "pvp-loopback-token";

// The PVP controller's part in this run: it keeps the matched opponent's
// deck for the battle, starts the PVP battle when the server gave a ticket
// and reports the battle's end, as the controller does; it records the rest.
class PvpLinkInPlay : public engine::Component, public PvpLinkRecorder {
public:
    void ResponsePVPMatch(const std::string& pvpUid, const std::string& enemyname, int enemyGround, int enemyRating,
                          int winRating, int loseRating, const std::string& minions, const std::string& relics,
                          const std::string& magics, int secCloseLeague, int weekNumRemain, int winAtk, int loseAtk,
                          int winDef, int loseDef, int enemyWinAtk, int enemyLoseAtk, int enemyWinDef,
                          int enemyLoseDef, int enemyLeagueVer, const std::string& enemyNation) override
    {
        PvpLinkRecorder::ResponsePVPMatch(pvpUid, enemyname, enemyGround, enemyRating, winRating, loseRating, minions,
                                          relics, magics, secCloseLeague, weekNumRemain, winAtk, loseAtk, winDef,
                                          loseDef, enemyWinAtk, enemyLoseAtk, enemyWinDef, enemyLoseDef,
                                          enemyLeagueVer, enemyNation);
        lastEnemyUid = pvpUid;
        lastEnemyName = enemyname;
        lastEnemyGround = enemyGround;
        lastEnemyRating = enemyRating;
        pvpMinions = PvpDeckString::Read(minions);
        pvpRelics = PvpDeckString::Read(relics);
        int sum = 0;
        for (const auto& m : pvpMinions)
            sum += m._level;
        enemyAverageReinforce = pvpMinions.empty() ? 0 : sum / static_cast<int>(pvpMinions.size());
    }
    void ResponsePVPStart(int tickets, int remainTime, int secCloseLeague, int weekNumRemain, int leagueNum) override
    {
        PvpLinkRecorder::ResponsePVPStart(tickets, remainTime, secCloseLeague, weekNumRemain, leagueNum);
        ZUGameController::Instance()->PrepareForPVP();
    }
    void RequestPVPEnd(bool isVictory) override
    {
        PvpLinkRecorder::RequestPVPEnd(isVictory);
        ended = isVictory ? 1 : 0;
        if (isVictory)
            ZULocalUser::Instance().SaveTemporarilyPvpVictory();
        ZULambdaAPI::Instance()->CallPvpEnd(isVictory, lastEnemyUid, lastEnemyName, lastEnemyGround,
                                            lastEnemyRating);
    }
    void ResponsePVPEnd(bool isV, int ground, int rating, int winRating) override
    {
        PvpLinkRecorder::ResponsePVPEnd(isV, ground, rating, winRating);
        ZULocalUser::Instance().ClearTemporarilyPvpVictory();
    }
    // -1 until the battle reported its end, then 1 for a victory, 0 a defeat.
    int ended = -1;
};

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
    PvpLinkInPlay& Pvp() { return *engine::find_first<PvpLinkInPlay>(); }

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
    // scene, with the PVP link on the battle controller.
    void Run(const std::string& device)
    {
        harness.reset();
        ZULocalUser::SetDiffUTC(0);
        engine::AppConfig config;
        config.data_folder = data.path() / device;
        config.model = device;
        harness = std::make_unique<engine::testing::TestHarness>(config, std::filesystem::path(ZU_TEST_CONTENT_DIR));
        GameRoot::Register(H().app());
        GameRegistry(H().app()).Controllers().Add([](engine::GameObject& gc) {
            engine::create_object("PvpC", &gc).add_component<PvpLinkInPlay>();
        });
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
    // The last call the link got that starts with `name`.
    std::string Last(const std::string& name)
    {
        const auto& calls = Pvp().log.Calls();
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->rfind(name, 0) == 0)
                return *it;
        return {};
    }
    std::vector<std::string> All(const std::string& name)
    {
        std::vector<std::string> out;
        for (const auto& c : Pvp().log.Calls())
            if (c.rfind(name, 0) == 0)
                out.push_back(c);
        return out;
    }
};

TEST_F(PvpLoopbackScenario, TwoPlayersMeetThroughTheirStoredDecks)
{
    // The first player uploads a deck and leaves.
    Run("phone-a");
    const std::string defender = ZULocalUser::Instance().GetUserId();
    Exchange([this] { return Api().CallPvpEnter("[0:40,1:40,2:40,3:40]", "[0:2]", "[]"); });
    EXPECT_EQ(Last("ResponsePVPEnter").rfind("ResponsePVPEnter 0 1000 ", 0), 0u) << Last("ResponsePVPEnter");

    // The second is matched against the first's stored deck.
    Run("phone-b");
    const std::string attacker = ZULocalUser::Instance().GetUserId();
    ASSERT_NE(attacker, defender);
    Exchange([this] { return Api().CallPvpEnter("[4:45,5:45,6:45]", "[]", "[]"); });
    Exchange([this] { return Api().CallPvpMatch(false, 0); });
    const std::string match = Last("ResponsePVPMatch");
    ASSERT_EQ(match.rfind("ResponsePVPMatch " + defender + " ", 0), 0u) << match;
    EXPECT_NE(match.find(" [0:40,1:40,2:40,3:40] [0:2] [] "), std::string::npos) << match;
    ASSERT_EQ(Pvp().pvpMinions.size(), 4u);

    // It fights the stored deck in the battle scene until one side falls;
    // a battle that outlasts the limit is lost, as the controller's timer
    // decides.
    Exchange([this] { return Api().CallPvpStart(); });
    ASSERT_EQ(Last("ResponsePVPStart"), "ResponsePVPStart 4 1800 604800 3 0");
    ASSERT_TRUE(WaitFor([] { return ZUGameController::Instance()->GetTypeIngame() == TYPE_INGAME::PVP &&
                                    ZUGameController::Instance()->IsFighting(); }));
    for (int frame = 0; frame < 150 * 60 && Pvp().ended < 0; ++frame)
        H().step();
    if (Pvp().ended < 0)
        ZUGameController::Instance()->Defeat_Battle();
    ASSERT_GE(Pvp().ended, 0);
    const bool victory = Pvp().ended == 1;
    ASSERT_TRUE(WaitFor([this] { return !Last("ResponsePVPEnd").empty(); })) << testing::PrintToString(Pvp().log.Calls());
    const std::string end = Last("ResponsePVPEnd");
    EXPECT_EQ(end.rfind(std::string("ResponsePVPEnd ") + (victory ? "1 " : "0 "), 0), 0u) << end;
    EXPECT_FALSE(ZULocalUser::Instance().GetTemporarilyPvpVictory());
    // Ending again changes nothing: the server answers the outcome it took.
    Exchange([&] { return Api().CallPvpEnd(!victory, defender, "", 0, 0); });
    EXPECT_EQ(Last("ResponsePVPEnd"), end);

    Exchange([this] { return Api().CallPvpGetRanking(); });
    const std::vector<std::string> attackerRows = All("AddRanking " + attacker);
    ASSERT_EQ(attackerRows.size(), 1u) << testing::PrintToString(Pvp().log.Calls());
    Exchange([this] { return Api().CallPvpGetTop100(); });
    ASSERT_EQ(All("AddRankingTop100 ").size(), 1u); // only the attacker is placed
    EXPECT_EQ(All("AddRankingTop100 ")[0].rfind("AddRankingTop100 " + attacker + " ", 0), 0u);

    // The first player comes back: it sees the record of its defence and the
    // standings with the second player in them.
    Run("phone-a");
    ASSERT_EQ(ZULocalUser::Instance().GetUserId(), defender);
    Exchange([this] { return Api().CallPvpGetRecords(); });
    const std::vector<std::string> records = All("AddRecord ");
    ASSERT_EQ(records.size(), 1u) << testing::PrintToString(Pvp().log.Calls());
    // resultid, then the attacker, not an attack, the defender's outcome.
    std::istringstream words(records[0]);
    std::string word, resultId, eid;
    words >> word >> resultId >> eid;
    EXPECT_EQ(eid, attacker);
    EXPECT_NE(records[0].find(victory ? " 0 0 1 " : " 0 1 1 "), std::string::npos) << records[0];
    Exchange([this] { return Api().CallPvpGetTop100(); });
    ASSERT_EQ(All("AddRankingTop100 ").size(), 1u);
    EXPECT_EQ(All("AddRankingTop100 ")[0].rfind("AddRankingTop100 " + attacker + " ", 0), 0u);
}

} // namespace
