// Moving a game to another phone by transfer code: two devices, each its own
// data folder and run of the app in turn, share one backend served over
// loopback HTTP. The players go through the real start-up, the options menu,
// the save popup and the load popup's keypad.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "backend/Backend.h"
#include "backend/BackendHttpServer.h"
#include "backend/TransferCodes.h"
#include "engine/Base64.h"
#include "engine/Objects.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"
#include "engine/testing/TempDir.h"
#include "engine/testing/TestHarness.h"
#include "platform/AccountSecretStore.h"
#include "server/ZUBackendConnection.h"
#include "server/ZULambdaAPI.h"
#include "shell/PanelParam.h"
#include "shell/PopupManager.h"
#include "shell/options/OptionScreens.h"
#include "game/GameRoot.h"
#include "game/GameScenes.h"
#include "shell/screens/PopupCommon.h"
#include "shell/transfer/TransferScreens.h"
#include "state/SAVELOAD_100.h"
#include "state/ZULocalUser.h"
#include "state/testing/ZUFixedSaveProvider.h"

namespace {

using DESC = PopupCommon::DESC;
constexpr const char* TOKEN = "transfer-scenario-token";

struct Device {
    engine::testing::TempDir data;
    std::string model;
};

class TransferScenario : public ::testing::Test {
protected:
    std::atomic<int64_t> now{static_cast<int64_t>(std::time(nullptr))};
    std::filesystem::path dbPath;
    std::unique_ptr<backend::Backend> backend;
    std::unique_ptr<backend::BackendHttpServer> server;
    std::unique_ptr<engine::testing::TestHarness> harness;
    std::shared_ptr<ZUFixedSaveProvider> live;
    Device phoneA{{}, "Phone A"};
    Device phoneB{{}, "Phone B"};

    void SetUp() override
    {
        dbPath = phoneA.data.path() / "shared-backend.sqlite";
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

    // Frames paced to real time, since the backend answers over a socket.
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

    // One start of the app on the device, into the main scene, where the
    // battle controller would let the save writer write.
    void Run(Device& device)
    {
        harness.reset();
        ZULocalUser::SetDiffUTC(0);
        engine::AppConfig config;
        config.data_folder = device.data.path();
        config.model = device.model;
        harness = std::make_unique<engine::testing::TestHarness>(config, std::filesystem::path(ZU_TEST_CONTENT_DIR));
        GameRoot::Register(H().app());
        OptionScreens::Register(H().app().resources());
        TransferScreens::Register(H().app().resources());
        ZUBackendOptions options;
        options.backendUrl = "http://127.0.0.1:" + std::to_string(server->Port());
        options.token = TOKEN;
        options.dataFolder = device.data.path();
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
        // The battle controller's start sends the "start" request; its reply
        // saves, so let it land before the test reads the save.
        ASSERT_TRUE(WaitFor([] { return !ZULambdaAPI::Instance()->IsWaitingResponse(); }));
        live = std::make_shared<ZUFixedSaveProvider>();
        for (const auto& magic : User().GetLoadedMagicData())
            live->magics.push_back({magic, 0});
        live->minions = User().GetLoadedMinionData();
        live->minionShop = User().GetLoadedShopMinionData();
        live->relicShop = User().GetLoadedShopRelicData();
        SAVELOAD_100::AddSaveProvider(live);
    }

    std::string PathOf(POPUP popup, const std::string& child)
    {
        engine::GameObject* obj = Popups().FindShowedPopup(popup);
        return (obj ? obj->path() : std::string("<not shown>")) + "/" + child;
    }
    bool Shown(POPUP popup)
    {
        engine::GameObject* obj = Popups().FindShowedPopup(popup);
        return obj && obj->active_in_hierarchy();
    }
    int Message()
    {
        return Shown(POPUP::COMMON) ? Popups().FindShowedPopup(POPUP::COMMON)->get<PanelParam>()->GetParamIndex() : -1;
    }
    void CloseMessage()
    {
        Popups().ClosePopupIfAlive(POPUP::COMMON);
        H().step();
    }
    // The options menu, then one of its entries.
    void OpenFromOptions(const std::string& entry)
    {
        Popups().Show(POPUP::OPTION, 0, engine::Value(int32_t{0}));
        H().step();
        ASSERT_TRUE(H().click(PathOf(POPUP::OPTION, "Panel/" + entry))) << H().last_error();
        H().step();
    }

    // Uploads through the save popup; the code shown.
    std::string Upload()
    {
        OpenFromOptions("OptionShowSave");
        EXPECT_TRUE(H().click(PathOf(POPUP::SAVE, "Panel/BtnConfirm"))) << H().last_error();
        EXPECT_TRUE(WaitFor([this] { return !H().text(PathOf(POPUP::SAVE, "Panel/Code")).empty() || Message() >= 0; }));
        return H().text(PathOf(POPUP::SAVE, "Panel/Code"));
    }

    // Types the code on the load popup's keypad and presses load; then frames
    // until the backend's answer is acted on.
    void TypeAndLoad(const std::string& code)
    {
        if (!Shown(POPUP::LOAD))
            OpenFromOptions("OptionShowLoad");
        ASSERT_TRUE(H().click(PathOf(POPUP::LOAD, "Panel/Keypad/KeyReset")));
        for (char c : code)
            ASSERT_TRUE(H().click(PathOf(POPUP::LOAD, std::string("Panel/Keypad/Key_") + c))) << c;
        ASSERT_EQ(H().text(PathOf(POPUP::LOAD, "Panel/Code")), code);
        ASSERT_TRUE(H().click(PathOf(POPUP::LOAD, "Panel/BtnLoad")));
        ASSERT_TRUE(WaitFor([this] { return Message() >= 0 || Shown(POPUP::LOAD_COMPLETE); })) << H().dump_tree();
    }

    std::string SavedUserId()
    {
        const SAVELOAD_100::Checked checked = SAVELOAD_100::Verify(H().app().prefs().get_string("dat100"));
        return checked.ok ? checked.save()->user()->id()->str() : std::string();
    }
};

TEST_F(TransferScenario, AGameMovesToANewPhoneByCodeAndTheOldPhoneIsToldItNoLongerMatches)
{
    // Phone A plays, saves and uploads.
    Run(phoneA);
    const std::string uidA = User().GetUserId();
    User().SetScore_maxStage(77);
    User().SetArchievement_totalRebirth(3);
    ASSERT_TRUE(User().SaveMB());
    const std::string code = Upload();
    ASSERT_EQ(code.size(), backend::TransferCodes::CODE_LENGTH) << H().dump_tree();
    EXPECT_EQ(User().GetTmpCode(), code);
    EXPECT_FALSE(H().log_contains(code));

    // Phone B starts as a new player.
    Run(phoneB);
    const std::string uidB = User().GetUserId();
    ASSERT_NE(uidB, uidA);
    ASSERT_TRUE(User().SaveMB());
    const std::string localB = H().app().prefs().get_string("dat100");

    // A code that does not exist.
    TypeAndLoad("ZZZZZZZZZZ");
    EXPECT_EQ(Message(), static_cast<int>(DESC::NOT_EXIST_CODE));
    CloseMessage();
    EXPECT_EQ(H().app().prefs().get_string("dat100"), localB);

    // A's code: the save is taken over, the code spent, and the notice quits
    // on real time even with the game clock stopped.
    TypeAndLoad(code);
    ASSERT_TRUE(WaitFor([this] { return Shown(POPUP::LOAD_COMPLETE); }));
    EXPECT_EQ(SavedUserId(), uidA);
    EXPECT_TRUE(User().IsDisableSaveData());
    EXPECT_FALSE(H().log_contains(code));
    H().set_time_scale(0.0f);
    H().advance(2.1);
    EXPECT_TRUE(H().quit_requested());

    // B's next start is A's game.
    Run(phoneB);
    EXPECT_EQ(User().GetUserId(), uidA);
    EXPECT_EQ(User().GetScore_maxStage(), 77);
    EXPECT_EQ(User().GetArchievement_totalRebirth(), 3);
    EXPECT_FALSE(User().IsDisableSaveData());

    // The spent code cannot be used again.
    TypeAndLoad(code);
    EXPECT_EQ(Message(), static_cast<int>(DESC::ALREADY_USED_CODE));
    CloseMessage();
    EXPECT_EQ(User().GetUserId(), uidA);

    // Phone A still holds the old save; its next request that names the
    // device is refused with the mismatch notice.
    Run(phoneA);
    EXPECT_EQ(User().GetUserId(), uidA);
    OpenFromOptions("OptionShowSave");
    ASSERT_TRUE(H().click(PathOf(POPUP::SAVE, "Panel/BtnConfirm")));
    ASSERT_TRUE(WaitFor([this] { return Shown(POPUP::NOT_MATCHING_DEVICE); })) << H().dump_tree();
    EXPECT_TRUE(H().text(PathOf(POPUP::SAVE, "Panel/Code")).empty());
}

TEST_F(TransferScenario, ExpiredCodesAndCorruptSavesAreRefusedAndNothingIsReplaced)
{
    Run(phoneA);
    const std::string uidA = User().GetUserId();
    ASSERT_TRUE(User().SaveMB());
    const std::string code = Upload();
    ASSERT_EQ(code.size(), backend::TransferCodes::CODE_LENGTH);

    // An upload the backend finds damaged: message 52, no code.
    engine::GameObject* savePopup = Popups().FindShowedPopup(POPUP::SAVE);
    ZULambdaAPI::Instance()->RegistNotifyRequest(ZU_REQUEST::SAVE, savePopup);
    ASSERT_TRUE(ZULambdaAPI::Instance()->CallSave(engine::base64::encode(std::string("not a save at all"))));
    ASSERT_TRUE(WaitFor([this] { return Message() >= 0; }));
    EXPECT_EQ(Message(), static_cast<int>(DESC::SAVE_ERROR_0));
    CloseMessage();
    EXPECT_EQ(User().GetTmpCode(), code);

    // A stored save that passes the backend's shallow test but not the
    // game's own checks, uploaded with the secret phone A keeps.
    std::string fake(200, '\x07');
    fake.replace(0, 8, std::string("\x0c\0\0\0SAVE", 8));
    const platform::AccountSecretStore secretA(phoneA.data.path() / platform::AccountSecretStore::FILE_NAME);
    ASSERT_FALSE(secretA.Value().empty());
    const nlohmann::json stored = nlohmann::json::parse(
        backend
            ->Serve("zaff_saveload",
                    nlohmann::json{{"method", "save"}, {"uid", uidA}, {"data", engine::base64::encode(fake)},
                                   {"ver", 100}}
                        .dump(),
                    secretA.Value())
            .json);
    ASSERT_EQ(stored["result"], 1) << stored.dump();
    const std::string corruptCode = stored["code"];

    Run(phoneB);
    ASSERT_TRUE(User().SaveMB());
    const std::string localB = H().app().prefs().get_string("dat100");

    TypeAndLoad(corruptCode);
    EXPECT_EQ(Message(), static_cast<int>(DESC::ERROR_LOAD_CODE));
    CloseMessage();
    EXPECT_EQ(H().app().prefs().get_string("dat100"), localB);
    EXPECT_FALSE(User().IsDisableSaveData());

    // The first code was ended by the later upload; a fresh one expires.
    TypeAndLoad(code);
    EXPECT_EQ(Message(), static_cast<int>(DESC::NOT_EXIST_CODE));
    CloseMessage();

    Run(phoneA);
    const std::string fresh = Upload();
    ASSERT_EQ(fresh.size(), backend::TransferCodes::CODE_LENGTH);
    now += backend::TransferCodes::DEFAULT_LIFETIME_SECONDS + 1;
    Run(phoneB);
    TypeAndLoad(fresh);
    EXPECT_EQ(Message(), static_cast<int>(DESC::ERROR_LOAD_CODE));
    CloseMessage();
    EXPECT_NE(SavedUserId(), uidA);
    EXPECT_FALSE(User().IsDisableSaveData());
}

} // namespace
