#pragma once
// A headless main scene for the treasure box and attendance tests: the
// value-change hub, the popup manager with the shell's screens, the
// cloud-function client on a scripted transport, a battle root and the
// battle controller's object with a quest link of settable gold per second
// and the box controller below it (initialised by SetUp on a test clock).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/SceneKit.h"
#include "data/Formula.h"
#include "data/fixtures/ZUDBFixture.h"
#include "economy/BoxController.h"
#include "economy/BoxReplies.h"
#include "engine/App.h"
#include "engine/Json.h"
#include "engine/Objects.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Canvas.h"
#include "platform/testing/ScriptedTransport.h"
#include "server/ZULambdaAPI.h"
#include "server/ZUReplyRegistry.h"
#include "shell/PanelParam.h"
#include "shell/PopupManager.h"
#include "shell/ShellResources.h"
#include "shell/ZUValueChangeDetector.h"
#include "shell/main/LinkRecorderComponent.h"
#include "shell/main/QuestLinkRecorder.h"
#include "state/ZULocalUser.h"
#include "state/ZUUpgradeController.h"

namespace box_test {

inline constexpr const char* kBoxObject = "ZUGameController/BoxController";
using QuestLinks = LinkRecorderComponent<QuestLinkRecorder>;
using Json = engine::json::Json;

class BoxFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        content.WriteData(zu_test::BuildZUDB(zu_test::SmallTables()));
        content.WriteText("db/LocalizedString - en", "//\tkey\ttext\n");
        h = std::make_unique<engine::testing::TestHarness>();
        ShellResources::Register(h->app().resources());
        BoxController::RegisterTemplates(h->app().resources());
        ZULambdaAPI::RegisterReplies(ZUReplyRegistry::Current());
        BoxReplies::Register(ZUReplyRegistry::Current());
        transport = std::make_shared<platform::testing::ScriptedTransport>();
        ZULambdaAPI::SetTransport(transport);
        h->app().scenes().add(1, "UI10", [] { BuildScene(); });
        ASSERT_TRUE(h->load_scene("UI10"));
        h->step();
        engine::rng().Seed(11);
        clockNow = Formula::GetUnixTimeStampUTC();
        timers().SetClock([this] { return clockNow; });
    }
    void TearDown() override
    {
        h.reset();
        ZULocalUser::SetDiffUTC(0);
    }

    static void BuildScene()
    {
        SceneKit::EnsureLambdaApi();
        engine::GameObject& ui = SceneKit::UiRoot();
        PopupManager::Create(ui);
        engine::create_object("BattleRoot");
        engine::GameObject& game = engine::create_object("ZUGameController");
        game.add_component<QuestLinks>();
        SceneKit::AddController<BoxController>(game, "BoxController");
    }

    // What the save held, then the controller's start.
    void Init(double attendEnd = 0.0)
    {
        user().SetLoadedTimeAttendReward(attendEnd);
        boxes().Init();
    }

    ZULocalUser& user() { return ZULocalUser::Instance(); }
    BoxController& boxes() { return *h->get<BoxController>(kBoxObject); }
    ZUUpgradeController& timers() { return *h->get<ZUUpgradeController>(kBoxObject); }
    QuestLinks& quests() { return *engine::find_first<QuestLinks>(); }
    PopupManager& pm() { return *PopupManager::Instance(); }
    double Token(TOKEN token) { return user().GetToken(token).GetDouble(); }
    bool Shown(POPUP popup)
    {
        engine::GameObject* obj = pm().FindShowedPopup(popup);
        return obj && obj->active_in_hierarchy();
    }

    // Moves the wall clock on and lets the timer table poll.
    void Advance(double seconds)
    {
        clockNow += seconds;
        h->step(BoxController::POLL_INTERVAL + 0.01f);
    }
    // Game time, in frames of 0.05 s.
    void Run(double seconds)
    {
        for (double t = 0.0; t < seconds; t += 0.05)
            h->step(0.05);
    }
    // A box of a kind at a place, as a tap on it sees it.
    ZUBox& Spawn(BoxType type, Vector2 at = {200.0f, 300.0f})
    {
        boxes().ResetBoxPos({});
        boxes().SpawnBox(at, type);
        return *boxes().GetBox();
    }
    void Tap(Vector2 at) { boxes().CheckClickBox(at); }

    std::vector<Json> Sent(const std::string& method)
    {
        std::vector<Json> out;
        for (const auto& r : transport->Requests()) {
            Json j = Json::parse(r.json, nullptr, false);
            if (j.is_object() && j.value("method", "") == method)
                out.push_back(j);
        }
        return out;
    }

    zu_test::TempContent content;
    std::unique_ptr<engine::testing::TestHarness> h;
    std::shared_ptr<platform::testing::ScriptedTransport> transport;
    double clockNow = 0.0;
};

} // namespace box_test
