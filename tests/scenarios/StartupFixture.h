#pragma once
// Runs of the real game headless: the registered scenes and screens, a data
// folder that outlives one run (so a second run finds what the first kept),
// and a backend of the test's choice (the in-process one by default, or a
// scripted transport).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "backend/Backend.h"
#include "engine/Objects.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"
#include "engine/testing/TempDir.h"
#include "engine/testing/TestHarness.h"
#include "platform/testing/ScriptedTransport.h"
#include "server/ZUBackendConnection.h"
#include "server/ZULambdaAPI.h"
#include "shell/ZUSceneLoader.h"
#include "game/GameRoot.h"
#include "game/GameScenes.h"
#include "state/SAVELOAD_100.h"
#include "state/ZULocalUser.h"
#include "state/testing/ZUFixedSaveProvider.h"

namespace scenarios {

// Paths of the first scene's objects.
inline constexpr const char* LOADER = "IdleGameUI/SceneLoader";
inline constexpr const char* EXIT_OVERLAY = "IdleGameUI/ExitForSceneLoader";
inline constexpr const char* NET_ERROR = "IdleGameUI/NetErrorStart";
inline constexpr const char* UNKNOWN_ERROR = "IdleGameUI/NetUnknownErrorStart";
inline constexpr const char* UPDATE_GATE = "IdleGameUI/VersionUpdateMust";
inline constexpr const char* PRIVACY = "IdleGameUI/Privacy";
inline std::string IntroPath(int page) { return "IdleGameUI/PanelIntro/Intro " + std::to_string(page); }

// A start reply the client reads as a success; `extra` adds keys.
inline std::string StartReply(const std::string& extra = {})
{
    std::string reply = R"({"result":1,"method":"start_first","server_dia":0,"diff_utc":0)";
    if (!extra.empty())
        reply += "," + extra;
    return reply + "}";
}

class StartupFixture : public ::testing::Test {
protected:
    engine::testing::TempDir data;
    std::unique_ptr<engine::testing::TestHarness> harness;
    // The App's settings but its data folder (a window test sets the screen).
    engine::AppConfig baseConfig;

    void TearDown() override
    {
        harness.reset();
        ZULocalUser::SetDiffUTC(0);
    }

    engine::testing::TestHarness& H() { return *harness; }

    // A new run of the app on the test's data folder: scenes registered,
    // `transport` as backend (default: the in-process backend in the data
    // folder), scene 0 loaded and started.
    // `folder` replaces the test's data folder (a second, separate device).
    void Launch(std::shared_ptr<platform::CloudTransport> transport = nullptr, const std::filesystem::path& folder = {})
    {
        harness.reset();
        ZULocalUser::SetDiffUTC(0);
        engine::AppConfig config = baseConfig;
        config.data_folder = folder.empty() ? data.path() : folder;
        harness = std::make_unique<engine::testing::TestHarness>(config, std::filesystem::path(ZU_TEST_CONTENT_DIR));
        GameRoot::Register(H().app());
        if (!transport) {
            ZUBackendOptions options;
            options.dataFolder = config.data_folder;
            transport = ZUBackendConnection::MakeTransport(options);
        }
        ZULambdaAPI::SetTransport(std::move(transport));
        ASSERT_TRUE(H().load_scene(GameScenes::START_NAME)) << H().last_error();
    }

    // An in-process backend the test can configure.
    std::shared_ptr<platform::CloudTransport> BackendTransport(std::shared_ptr<backend::Backend>& out)
    {
        backend::BackendOptions options;
        options.databasePath = (data.path() / "test-backend.sqlite").string();
        out = std::make_shared<backend::Backend>(options);
        return ZUBackendConnection::InProcess(out);
    }

    ZUSceneLoader* Loader() { return H().get<ZUSceneLoader>(LOADER); }
    std::string Scene() { return H().app().scenes().active_name(); }
    bool InMainScene() { return Scene() == GameScenes::MAIN_NAME; }

    // Next on pages 1 to 4, as the player would.
    void WalkThroughIntro()
    {
        for (int page = 1; page <= 4; ++page) {
            ASSERT_TRUE(H().active(IntroPath(page))) << "page " << page << "\n" << H().dump_tree();
            ASSERT_TRUE(H().click(IntroPath(page) + "/BtnNext")) << H().last_error();
            H().step();
        }
    }

    bool RunUntilMainScene(int maxFrames = 600)
    {
        return H().run_until([this] { return InMainScene(); }, maxFrames);
    }

    // What the battle controller does once initialised: hand the save writer
    // the live state (here the lists the local user loaded) and save.
    bool SaveAsMainScene()
    {
        ZULocalUser& user = ZULocalUser::Instance();
        live = std::make_shared<ZUFixedSaveProvider>();
        for (const auto& magic : user.GetLoadedMagicData())
            live->magics.push_back({magic, 0});
        live->minions = user.GetLoadedMinionData();
        live->minionShop = user.GetLoadedShopMinionData();
        live->relicShop = user.GetLoadedShopRelicData();
        SAVELOAD_100::AddSaveProvider(live);
        return user.SaveMB();
    }

    // The user id in the stored save, or "" when none can be read.
    std::string SavedUserId()
    {
        const SAVELOAD_100::Checked checked = SAVELOAD_100::Verify(H().app().prefs().get_string("dat100"));
        const FB_ZU_SAVE::Save* save = checked.save();
        if (!save || !save->user() || !save->user()->id())
            return {};
        return save->user()->id()->str();
    }

    std::shared_ptr<ZUFixedSaveProvider> live;
};

} // namespace scenarios
