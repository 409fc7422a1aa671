// The shop in the whole game against the in-process backend: a dia entry
// paid at the backend's price, a store offer whose dia the backend credits
// and confirms once, and a running buff that outlives the run.
#include "tests/scenarios/StartupFixture.h"

#include "backend/Backend.h"
#include "battle/ZUGameController.h"
#include "economy/ZUShopController.h"
#include "engine/Time.h"
#include "platform/AppStore.h"
#include "server/ZUBackendConnection.h"

namespace scenarios {
namespace {

class ShopScenario : public StartupFixture {
protected:
    void TearDown() override
    {
        engine::set_time_scale(1.0f);
        StartupFixture::TearDown();
    }
    // A run of the game into its main scene, on a backend that accepts the
    // store stand-in's orders.
    void Play(bool firstRun)
    {
        backend::BackendOptions options;
        options.databasePath = (data.path() / "test-backend.sqlite").string();
        options.acceptStorePurchases = true;
        server = std::make_shared<backend::Backend>(options);
        Launch(ZUBackendConnection::InProcess(server));
        H().app().service<platform::AppStore>().SetSettings({true});
        if (firstRun)
            WalkThroughIntro();
        ASSERT_TRUE(RunUntilMainScene()) << H().dump_tree();
        ASSERT_TRUE(H().run_until([] { return ZUGameController::IsInited(); }));
        Idle();
        ASSERT_NE(ZUShopController::Find(), nullptr);
    }
    void Idle()
    {
        ASSERT_TRUE(H().run_until([] {
            const ZULambdaAPI* api = ZULambdaAPI::Instance();
            return !api->IsWaitingResponse() && api->QueuedCount() == 0;
        }));
    }
    ZUShopController& Shop() { return *ZUShopController::Find(); }
    double Dia() { return ZULocalUser::Instance().GetToken(TOKEN::DIAMOND).GetDouble(); }

    std::shared_ptr<backend::Backend> server;
};

TEST_F(ShopScenario, DiaAndStorePurchasesSettleWithTheBackendAndBuffsOutliveTheRun)
{
    Play(true);
    ASSERT_DOUBLE_EQ(Dia(), 100.0);
    // Gold for the new player's 100 dia.
    const double gold = ZULocalUser::Instance().GetToken(TOKEN::GOLD).GetDouble();
    Shop().StartShop(11);
    ASSERT_TRUE(H().click("IdleGameUI/Popups/Item Purchase/Panel/BtnBuy"));
    Idle();
    EXPECT_DOUBLE_EQ(Dia(), 0.0);
    EXPECT_GT(ZULocalUser::Instance().GetToken(TOKEN::GOLD).GetDouble(), gold);
    EXPECT_EQ(ZULocalUser::Instance().GetNumBuyShopItem(11), 1);

    // The week of speed x2 with 200 dia from the store: credited and confirmed.
    Shop().StartShop(24);
    H().step();
    Idle();
    EXPECT_DOUBLE_EQ(Dia(), 200.0);
    EXPECT_TRUE(Shop().IsSpeed2State());
    EXPECT_FLOAT_EQ(engine::time_scale(), 2.0f);
    // A forged grant of the same amount finds no credit left.
    ASSERT_TRUE(ZULambdaAPI::Instance()->CallAddDia(200));
    Idle();
    EXPECT_DOUBLE_EQ(Dia(), 200.0);
    ASSERT_TRUE(ZULocalUser::Instance().SaveMB());

    // The next start: the buff is back, and so is the speed.
    engine::set_time_scale(1.0f);
    Play(false);
    EXPECT_TRUE(Shop().IsSpeed2State());
    EXPECT_FLOAT_EQ(engine::time_scale(), 2.0f);
    EXPECT_NEAR(Shop().GetUpgradeRemainTime(ZUShopController::UPGRADE_INDEX_SPEED_UP), 604800, 120);
    EXPECT_EQ(ZULocalUser::Instance().GetNumBuyShopItem(24), 1);
}

} // namespace
} // namespace scenarios
