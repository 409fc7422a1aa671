// The main scene as the composition root builds it answers every call that
// other parts of the game make by name (NamedCalls::MAIN_SCENE_CALLS): a call
// nobody answers is lost silently to the engine, and a lost "Rebirth" would
// be a rebirth the server has already charged for.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "battle/ZUGameController.h"
#include "state/ZULocalUser.h"
#include "engine/Objects.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/testing/TestHarness.h"
#include "game/GameRoot.h"
#include "game/GameScenes.h"
#include "platform/testing/ScriptedTransport.h"
#include "server/ZULambdaAPI.h"
#include "shell/NamedCalls.h"

namespace {

class MainSceneCalls : public ::testing::Test {
protected:
    void SetUp() override
    {
        harness = std::make_unique<engine::testing::TestHarness>(engine::AppConfig{},
                                                                  std::filesystem::path(ZU_TEST_CONTENT_DIR));
        ZULambdaAPI::SetTransport(transport);
    }
    void TearDown() override { harness.reset(); }

    // The battle controller's start sends "start"; its reply lands before
    // the test goes on, so the next request is not dropped as a second one.
    void LoadMainScene()
    {
        transport->QueueReply(R"({"result": 1, "method": "start", "server_dia": 0})");
        ASSERT_TRUE(H().load_scene(GameScenes::MAIN_NAME)) << H().last_error();
        H().step();
        ASSERT_TRUE(H().run_until([] { return !ZULambdaAPI::Instance()->IsWaitingResponse(); }));
    }
    engine::testing::TestHarness& H() { return *harness; }
    engine::World& World() { return H().app().world(); }

    std::unique_ptr<engine::testing::TestHarness> harness;
    std::shared_ptr<platform::testing::ScriptedTransport> transport =
        std::make_shared<platform::testing::ScriptedTransport>();
};

TEST_F(MainSceneCalls, EveryNamedCallIsAnswered)
{
    GameRoot::Register(H().app());
    LoadMainScene();
    for (const NamedCalls::Call& call : NamedCalls::MAIN_SCENE_CALLS) {
        const size_t missedBefore = World().missed_send_count();
        EXPECT_TRUE(NamedCalls::Send(call)) << call.object << "." << call.method;
        EXPECT_EQ(World().missed_send_count(), missedBefore) << call.object << "." << call.method;
    }
}

TEST_F(MainSceneCalls, AMainSceneWithoutTheBattleControllerIsCaught)
{
    // The scenes alone: the battle controller's object exists, nothing on it
    // answers. This is what the check above would see if the answer were lost.
    GameScenes::Register(H().app());
    LoadMainScene();
    ASSERT_NE(engine::find(NamedCalls::GAME_CONTROLLER_OBJECT), nullptr);
    const size_t missedBefore = World().missed_send_count();
    EXPECT_FALSE(NamedCalls::Send(NamedCalls::REBIRTH));
    EXPECT_EQ(World().missed_send_count(), missedBefore + 1);
    ASSERT_FALSE(World().missed_sends().empty());
    EXPECT_EQ(World().missed_sends().back(), "Rebirth");
}

TEST_F(MainSceneCalls, AConfirmedRebirthReachesTheBattleController)
{
    GameRoot::Register(H().app());
    LoadMainScene();
    const int rebirthsBefore = ZULocalUser::Instance().GetArchievement_totalRebirth();
    transport->QueueReply(R"({"result": 1, "method": "start_rebirth", "server_dia": 0, "reward": 3})");
    ZULambdaAPI::Instance()->CallStartRebirth(120, 3, false, 0, 0, 0, "c2F2ZQ==");
    ASSERT_TRUE(H().run_until_idle());

    ASSERT_NE(engine::find_first<ZUGameController>(), nullptr);
    EXPECT_EQ(ZULocalUser::Instance().GetArchievement_totalRebirth(), rebirthsBefore + 1);
    EXPECT_EQ(World().missed_send_count(), 0u) << "nothing else went unanswered";
}

} // namespace
