// A gift by mail over loopback HTTP: the administrator sends a mail with
// `zubackend admin` while the game runs; the player opens the mailbox from the main screen, sees the
// badge lit, takes the mail, and its dia arrive once, however often the take
// is repeated.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "backend/Backend.h"
#include "backend/BackendHttpServer.h"
#include "backend/Database.h"
#include "engine/Objects.h"
#include "engine/SceneManager.h"
#include "engine/testing/TempDir.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/TableView.h"
#include "server/ZUBackendConnection.h"
#include "server/ZULambdaAPI.h"
#include "server/ZUMailController.h"
#include "server/screens/CellMail.h"
#include "shell/PopupManager.h"
#include "shell/receivers/IngameMailBadge.h"
#include "game/GameRoot.h"
#include "game/GameScenes.h"
#include "state/ZULocalUser.h"

namespace {

constexpr const char* TOKEN = "mail-scenario-token";

class MailScenario : public ::testing::Test {
protected:
    engine::testing::TempDir data;
    std::atomic<int64_t> now{static_cast<int64_t>(std::time(nullptr))};
    std::filesystem::path dbPath;
    std::unique_ptr<backend::Backend> backend;
    std::unique_ptr<backend::BackendHttpServer> server;
    std::unique_ptr<engine::testing::TestHarness> harness;

    void SetUp() override
    {
        dbPath = data.path() / "backend.sqlite";
        backend = std::make_unique<backend::Backend>(backend::BackendOptions{dbPath.string(), [this] { return now.load(); }});
        server = std::make_unique<backend::BackendHttpServer>(*backend, TOKEN);
        ASSERT_GT(server->Bind(0), 0);
        ASSERT_TRUE(server->Start());
    }
    void TearDown() override
    {
        harness.reset();
        ZULocalUser::SetDiffUTC(0);
        server->Stop();
    }

    engine::testing::TestHarness& H() { return *harness; }
    PopupManager& Popups() { return *PopupManager::Instance(); }
    ZULocalUser& User() { return ZULocalUser::Instance(); }

    bool WaitFor(const std::function<bool()>& pred, double seconds = 15.0)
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

    void Run()
    {
        engine::AppConfig config;
        config.data_folder = data.path() / "phone";
        config.model = "Phone";
        harness = std::make_unique<engine::testing::TestHarness>(config, std::filesystem::path(ZU_TEST_CONTENT_DIR));
        GameRoot::Register(H().app());
        ZUBackendOptions options;
        options.backendUrl = "http://127.0.0.1:" + std::to_string(server->Port());
        options.token = TOKEN;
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
    }

    // The server's own count of the account's dia.
    int64_t ServerDia(const std::string& uid)
    {
        backend::Database db(dbPath.string());
        auto st = db.Prepare("SELECT server_dia FROM accounts WHERE uid = ?1");
        st.Bind(1, uid);
        return st.Step() ? st.Int(0) : -1;
    }
    int64_t Dia() { return User().GetToken(TOKEN::DIAMOND).GetInt1000ForSecure(); }
    int64_t Gold() { return User().GetToken(TOKEN::GOLD).GetInt1000ForSecure(); }
    bool BadgeLit()
    {
        IngameMailBadge* badge = engine::find_first<IngameMailBadge>();
        return badge && badge->_imgBadge && badge->_imgBadge->color().a > 0.0f;
    }
    CellMail* FirstRow()
    {
        engine::GameObject* box = Popups().FindShowedPopup(POPUP::MAIL);
        auto* table = box ? H().get<engine::TableView>(box->path() + "/Panel/TableView") : nullptr;
        return table ? static_cast<CellMail*>(table->cell_at(0)) : nullptr;
    }
};

TEST_F(MailScenario, AnAdminMailReachesTheRunningGameAndItsDiaArriveOnce)
{
    Run();
    const std::string uid = User().GetUserId();
    ASSERT_FALSE(uid.empty());
    EXPECT_FALSE(BadgeLit());
    const int64_t dia = Dia();
    const int64_t gold = Gold();
    ASSERT_EQ(ServerDia(uid), dia);

    // The administrator's command, a process of its own on the database file.
    const std::string command = std::string("'") + ZU_BACKEND_EXE + "' admin --db '" + dbPath.string() + "' mail " +
                                uid + " 2 50 0 1000 'title=Thanks for playing' 'text=A small gift' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    // The mailbox is the server's at every start ("start" fills it); a mail
    // that arrives later is fetched at the next opening once the game is told
    // one waits, as the start reply does for a league reward.
    ASSERT_TRUE(WaitFor([] {
        ZUMailController* mail = ZUMailController::Find();
        return mail && mail->IsLoadedMail() && !ZULambdaAPI::Instance()->IsWaitingResponse();
    }));
    ZUMailController::Find()->FlagNotifyNewMail();

    // The player opens the mailbox from the header.
    const std::string mailButton = engine::find_first<IngameMailBadge>()->game_object().parent()->path();
    ASSERT_TRUE(H().click(mailButton)) << H().last_error();
    ASSERT_TRUE(WaitFor([this] { return FirstRow() != nullptr; })) << H().dump_tree();
    EXPECT_TRUE(BadgeLit());
    CellMail* row = FirstRow();
    EXPECT_EQ(row->_tTitle->text(), "Thanks for playing");
    EXPECT_EQ(row->_tVal0->text(), "50");

    ASSERT_TRUE(row->_btnGet->click());
    ASSERT_TRUE(WaitFor([&] { return Dia() == dia + 50 && !ZULambdaAPI::Instance()->IsWaitingResponse(); }));
    EXPECT_EQ(Gold(), gold + 1000);
    EXPECT_EQ(ServerDia(uid), dia + 50);
    EXPECT_FALSE(BadgeLit());
    EXPECT_FALSE(row->_btnGet->interactable());

    // The same take again (a retry, a second device with this account):
    // nothing more arrives, here or on the server.
    ASSERT_TRUE(ZULambdaAPI::Instance()->CallStartTakeMail({ZUMailController::Find()->Mails()[0]._mailId}));
    ASSERT_TRUE(WaitFor([] { return !ZULambdaAPI::Instance()->IsWaitingResponse(); }));
    for (int i = 0; i < 10; ++i)
        H().step();
    EXPECT_EQ(Dia(), dia + 50);
    EXPECT_EQ(Gold(), gold + 1000);
    EXPECT_EQ(ServerDia(uid), dia + 50);
}

} // namespace
