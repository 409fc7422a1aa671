#pragma once
// A main scene with the popup manager, the value broadcast and the
// cloud-function client, talking to a scripted transport; and a receiver
// that records the request notifications it gets.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/MethodTable.h"
#include "engine/Objects.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/testing/TestHarness.h"
#include "platform/testing/ScriptedTransport.h"
#include "server/RegisterServer.h"
#include "server/ZULambdaAPI.h"
#include "shell/GameRegistry.h"
#include "shell/PanelParam.h"
#include "shell/PopupManager.h"
#include "shell/ShellResources.h"
#include "shell/ZUValueChangeDetector.h"
#include "state/ZULocalUser.h"

namespace server_testing {

class NotifyRecorder : public engine::Component {
public:
    std::vector<engine::Value> got;
    void NotifyReq(const engine::Value& v) { got.push_back(v); }
    const engine::MethodTable* method_table() const override
    {
        static const engine::MethodTable table(Component::method_table(),
                                               {{"NotifyReq", &NotifyRecorder::NotifyReq}});
        return &table;
    }
};

// Every "<" of the text is made inert, so no part of it reads as a tag.
inline bool NoMarkup(const std::string& text)
{
    for (size_t i = text.find('<'); i != std::string::npos; i = text.find('<', i + 1))
        if (text.compare(i + 1, 3, "\xE2\x80\x8B") != 0)
            return false;
    return true;
}

class LambdaFixture : public ::testing::Test {
protected:
    std::unique_ptr<engine::testing::TestHarness> harness;
    std::shared_ptr<platform::testing::ScriptedTransport> transport =
        std::make_shared<platform::testing::ScriptedTransport>();

    virtual std::shared_ptr<platform::CloudTransport> MakeTransport() { return transport; }

    void SetUp() override { Launch({}); }

    engine::testing::TestHarness& H() { return *harness; }

    // A fresh run of the app (the old App and its objects are gone).
    void Launch(engine::AppConfig config)
    {
        harness.reset();
        harness = std::make_unique<engine::testing::TestHarness>(config, std::filesystem::path(ZU_TEST_CONTENT_DIR));
        engine::testing::TestHarness& h = *harness;
        ShellResources::Register(h.app().resources());
        GameRegistry registry(h.app());
        RegisterServer(registry);
        h.app().scenes().add(0, "Start", [] {});
        h.app().scenes().add(1, "UI10", [] {
            engine::GameObject& ui = engine::create_object(ZUValueChangeDetector::UI_ROOT_NAME);
            PopupManager::Create(ui);
            engine::create_object("ValueChangeDetector").add_component<ZUValueChangeDetector>();
            engine::create_object("LambdaAPI").add_component<ZULambdaAPI>();
        });
        ASSERT_TRUE(h.load_scene("UI10"));
        ZULambdaAPI::SetTransport(MakeTransport());
        ASSERT_NE(ZULambdaAPI::Instance(), nullptr);
    }

    ZULambdaAPI& Api() { return *ZULambdaAPI::Instance(); }
    ZULocalUser& User() { return ZULocalUser::Instance(); }
    PopupManager& Popups() { return *PopupManager::Instance(); }

    // A receiver registered under `req`, on an object of its own.
    NotifyRecorder& Receiver(ZU_REQUEST req, const std::string& name = "Receiver")
    {
        engine::GameObject& obj = engine::create_object(name);
        NotifyRecorder& rec = obj.add_component<NotifyRecorder>();
        Api().RegistNotifyRequest(req, &obj);
        return rec;
    }

    // Frames until every pending completion ran.
    void Settle() { ASSERT_TRUE(H().run_until_idle()); }

    // The message number of a shown numbered popup, or -1 when it is not shown.
    int ShownMessage(POPUP popup)
    {
        engine::GameObject* obj = Popups().FindShowedPopup(popup);
        if (!obj || !obj->active_in_hierarchy())
            return -1;
        return obj->get<PanelParam>()->GetParamIndex();
    }
    uint32_t ShownItemId(POPUP popup)
    {
        engine::GameObject* obj = Popups().FindShowedPopup(popup);
        return obj ? obj->get<PanelParam>()->GetParam() : 0xffffffffu;
    }
    bool Shown(POPUP popup) { return Popups().FindShowedPopup(popup) != nullptr; }
    bool OverlayShown()
    {
        engine::GameObject* o = Popups().GetNetLoading();
        return o && o->active_in_hierarchy();
    }
};

} // namespace server_testing
