#pragma once
// A main scene with the options menu, its popups and the transfer screens,
// the popup manager, the value broadcast and the cloud-function client on a
// scripted transport, over the built content (data and English texts).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Objects.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"
#include "engine/testing/TempDir.h"
#include "engine/testing/TestHarness.h"
#include "platform/testing/ScriptedTransport.h"
#include "server/RegisterServer.h"
#include "server/ZULambdaAPI.h"
#include "shell/GameRegistry.h"
#include "shell/PanelParam.h"
#include "shell/PopupManager.h"
#include "shell/ShellResources.h"
#include "shell/ZUValueChangeDetector.h"
#include "shell/options/OptionScreens.h"
#include "shell/options/OptionSettings.h"
#include "shell/startup/StartupScreens.h"
#include "shell/transfer/TransferScreens.h"
#include "state/SAVELOAD_100.h"
#include "state/ZULocalUser.h"
#include "state/testing/ZUFixedSaveProvider.h"

namespace options_test {

class OptionsFixture : public ::testing::Test {
protected:
    engine::testing::TempDir data;
    std::unique_ptr<engine::testing::TestHarness> harness;
    std::shared_ptr<platform::testing::ScriptedTransport> transport;
    std::shared_ptr<ZUFixedSaveProvider> live;

    void SetUp() override { Launch(); }
    void TearDown() override { harness.reset(); }

    // A fresh run on the same data folder. `settings` runs before the first
    // screen is built.
    void Launch(const std::function<void(OptionSettings&)>& settings = {})
    {
        harness.reset();
        transport = std::make_shared<platform::testing::ScriptedTransport>();
        engine::AppConfig config;
        config.data_folder = data.path();
        config.model = "Pixel Test";
        harness = std::make_unique<engine::testing::TestHarness>(config, std::filesystem::path(ZU_TEST_CONTENT_DIR));
        engine::ResourceRegistry& resources = H().app().resources();
        ShellResources::Register(resources);
        GameRegistry registry(H().app());
        RegisterServer(registry);
        StartupScreens::Register(resources);
        OptionScreens::Register(resources);
        TransferScreens::Register(resources);
        H().app().scenes().add(0, "Start", [] {});
        H().app().scenes().add(1, "UI10", [] {
            engine::GameObject& ui = engine::create_object(ZUValueChangeDetector::UI_ROOT_NAME);
            PopupManager::Create(ui);
            engine::create_object("ValueChangeDetector").add_component<ZUValueChangeDetector>();
            engine::create_object("LambdaAPI").add_component<ZULambdaAPI>();
        });
        if (settings)
            settings(OptionSettings::Current());
        ASSERT_TRUE(H().load_scene("UI10")) << H().last_error();
        ZULambdaAPI::SetTransport(transport);
    }

    engine::testing::TestHarness& H() { return *harness; }
    ZULambdaAPI& Api() { return *ZULambdaAPI::Instance(); }
    ZULocalUser& User() { return ZULocalUser::Instance(); }
    PopupManager& Popups() { return *PopupManager::Instance(); }
    engine::Preferences& Prefs() { return H().app().prefs(); }

    // What the battle controller does once initialised: the save writer may
    // now write.
    void AllowSaving()
    {
        ZULocalUser& user = User();
        live = std::make_shared<ZUFixedSaveProvider>();
        for (const auto& magic : user.GetLoadedMagicData())
            live->magics.push_back({magic, 0});
        live->minions = user.GetLoadedMinionData();
        live->minionShop = user.GetLoadedShopMinionData();
        live->relicShop = user.GetLoadedShopRelicData();
        SAVELOAD_100::AddSaveProvider(live);
    }

    // Shows a popup as its menu entry would and runs the frame.
    engine::GameObject* Show(POPUP popup, int32_t argument = 0)
    {
        Popups().Show(popup, 0, engine::Value(argument));
        H().step();
        return Popups().FindShowedPopup(popup);
    }
    std::string PathOf(POPUP popup, const std::string& child = {})
    {
        engine::GameObject* obj = Popups().FindShowedPopup(popup);
        std::string p = obj ? obj->path() : std::string("<not shown>");
        return child.empty() ? p : p + "/" + child;
    }
    bool Shown(POPUP popup)
    {
        engine::GameObject* obj = Popups().FindShowedPopup(popup);
        return obj && obj->active_in_hierarchy();
    }
    // The message number of the shown common popup, or -1.
    int Message()
    {
        engine::GameObject* obj = Popups().FindShowedPopup(POPUP::COMMON);
        if (!obj || !obj->active_in_hierarchy())
            return -1;
        return obj->get<PanelParam>()->GetParamIndex();
    }
    void CloseMessage()
    {
        if (Shown(POPUP::COMMON))
            Popups().ClosePopupIfAlive(POPUP::COMMON);
        H().step();
    }
    // Frames until every pending completion ran.
    void Settle() { ASSERT_TRUE(H().run_until_idle()); }
    // The last request's JSON.
    engine::json::Json LastRequest()
    {
        EXPECT_FALSE(transport->Requests().empty());
        if (transport->Requests().empty())
            return {};
        return engine::json::parse(transport->Requests().back().json).value_or(engine::json::Json());
    }
};

} // namespace options_test
