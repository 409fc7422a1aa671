// Treasure boxes and the attendance reward in a real window (a private Xvfb
// when there is no display): a gold box on the battle map opened by a mouse
// click through the battle camera, its icons jumping out and flying to the
// gold slot of the token bar, the gold shown rising; the attendance button
// shown once its wait is over on the game clock, pressed by a click, and its
// gift paid by the in-process backend, which reads the same clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GameWindowFixture.h"
#include "backend/Backend.h"
#include "battle/DraggableCamera.h"
#include "battle/ZUBattleSettings.h"
#include "economy/BoxController.h"
#include "economy/screens/BoxScreens.h"
#include "economy/tutorial/ZUTutorial.h"
#include "engine/Clock.h"
#include "engine/Objects.h"
#include "engine/anim/Camera.h"
#include "engine/ui/RectLayout.h"
#include "platform/AccountSecretStore.h"
#include "server/ZUBackendConnection.h"
#include "shell/main/IQuestLink.h"
#include "shell/POPUP.h"
#include "shell/PopupManager.h"
#include "state/ZULocalUser.h"

namespace {

constexpr const char* SCREEN = "IdleGameUI/MainScreen";
const std::string GOLD_SLOT = std::string(SCREEN) + "/Header/TokenBarMain/Token0";
const std::string ATTEND = std::string(SCREEN) + "/BattleView/" + BoxScreens::ATTEND_BUTTON;

class BoxWindowTest : public sdltest::GameWindowFixture {
protected:
    void BeforeIntro() override { H().app().service<ZUBattleSettings>().seed = 11; }
    std::shared_ptr<platform::CloudTransport> Transport() override
    {
        backend::BackendOptions options;
        options.databasePath = (data.path() / "test-backend.sqlite").string();
        options.now = [] { return static_cast<int64_t>(engine::clock().utc_now()); };
        server = std::make_shared<backend::Backend>(options);
        // As the game's own: the account's secret kept in the data folder, for a restart.
        std::shared_ptr<platform::CloudTransport> transport = ZUBackendConnection::InProcess(server);
        transport->KeepAccountSecretIn(data.path() / platform::AccountSecretStore::FILE_NAME);
        return transport;
    }
    void SetUp() override
    {
        GameWindowFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Frames(240); // the camera settles on the own portal
        ReadTheFirstTutorial();
        boxes = engine::find_first<BoxController>();
        camera = engine::find_first<DraggableCamera>();
        ASSERT_TRUE(boxes && camera);
        lens = camera->game_object().get<engine::Camera>();
        ASSERT_NE(lens, nullptr);
    }

    // The welcome step's pages, turned and confirmed as the player would.
    void ReadTheFirstTutorial()
    {
        for (int page = 0; page < 10; ++page) {
            ZUTutorial* tutorial = engine::find_first<ZUTutorial>();
            if (!tutorial || !tutorial->game_object().active_in_hierarchy())
                break;
            engine::Button* next = tutorial->_btnContinue.get();
            if (!next || !next->game_object().active_in_hierarchy())
                next = tutorial->_btnConfirm.get();
            ASSERT_NE(next, nullptr);
            ClickAt(engine::RectLayout::screen_rect(next->game_object()).centre());
            Frames(10);
        }
        // Its gift's reply and effect come and go.
        Frames(240);
        while (PopupManager::Instance()->GetLastPopup())
            PopupManager::Instance()->CloseLastPopup();
        Frames(2);
    }
    bool FramesUntil(const std::function<bool()>& done, int maxFrames)
    {
        for (int i = 0; i < maxFrames && !done(); ++i)
            if (window->run(H().app(), {1, true, {}}) != 0)
                return false;
        return done();
    }
    // A mouse click at a screen point, as the player would.
    void ClickAt(engine::Vec2 screen)
    {
        const engine::Vec2 at = window->to_window(screen);
        window->push_click(at.x, at.y);
        Frames(2);
    }
    void Click(const std::string& path)
    {
        engine::GameObject* obj = engine::find_path(path);
        ASSERT_NE(obj, nullptr) << path;
        ASSERT_TRUE(obj->active_in_hierarchy()) << path;
        ClickAt(engine::RectLayout::screen_rect(*obj).centre());
    }
    // A control lies wholly inside the window.
    void ExpectOnScreen(const std::string& path)
    {
        engine::GameObject* obj = engine::find_path(path);
        ASSERT_NE(obj, nullptr) << path;
        const engine::Rect r = engine::RectLayout::screen_rect(*obj);
        const engine::Rect s = engine::RectLayout::screen_rect();
        EXPECT_TRUE(r.x0 >= s.x0 && r.x1 <= s.x1 && r.y0 >= s.y0 && r.y1 <= s.y1) << path;
    }
    static bool Overlap(const engine::Rect& a, const engine::Rect& b)
    {
        return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
    }
    // The token icons in the air.
    std::vector<engine::GameObject*> Flying()
    {
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* child : boxes->game_object().children())
            if (child->active_self() && child->get<JumpAndGo>())
                out.push_back(child);
        return out;
    }
    // The "+amount" under a token's slot.
    std::string FlashText(TOKEN token)
    {
        return H().text(std::string(SCREEN) + "/Header/" + BoxScreens::FlashName(token) + "/Amount");
    }
    double Gold() { return ZULocalUser::Instance().GetToken(TOKEN::GOLD).GetDouble(); }
    double Dia() { return ZULocalUser::Instance().GetToken(TOKEN::DIAMOND).GetDouble(); }
    bool PopupShown(POPUP popup)
    {
        engine::GameObject* obj = PopupManager::Instance()->FindShowedPopup(popup);
        return obj && obj->active_in_hierarchy();
    }
    // Moves the game's wall clock on and lets the timer tables poll.
    void Wait(double seconds)
    {
        engine::clock().advance(seconds);
        Frames(30);
    }

    std::shared_ptr<backend::Backend> server;
    BoxController* boxes = nullptr;
    DraggableCamera* camera = nullptr;
    engine::Camera* lens = nullptr;
};

TEST_F(BoxWindowTest, AGoldBoxClickedOnTheMapFliesItsGoldToTheBar)
{
    // A gold box in the lower left of what the camera shows.
    const engine::Vec3 c = camera->game_object().world_position();
    const Vector2 foot(c.x - 150.0f, c.y - 90.0f);
    boxes->ResetBoxPos({});
    boxes->SpawnBox(foot, BoxType::GOLD);
    Frames(2);
    Shot("box-standing");

    const engine::Rect view = engine::RectLayout::screen_rect(*engine::find_path(DraggableCamera::BATTLE_VIEW));
    const engine::Vec2 onBox = lens->world_to_screen({foot.x, foot.y + ZUBox::HIT_CENTRE_HEIGHT});
    ASSERT_TRUE(view.contains(onBox)) << "the box stands in the battle view";
    const std::string goldShown = H().text(GOLD_SLOT + "/Num");
    const double goldBefore = Gold();
    ClickAt(onBox);
    ASSERT_TRUE(boxes->IsTouched()) << "the click reached the box through the camera";

    Frames(40);
    Shot("box-gold-spray");
    EXPECT_GE(Flying().size(), 20u) << "the spray is out";

    // The gold is paid 1 s after the 30th icon left, with its flash.
    ASSERT_TRUE(FramesUntil([&] { return Gold() > goldBefore; }, 120));
    const double perSecond = std::max(10.0, engine::find_first<IQuestLink>()->GetLastRewardsPer1Sec().GetDouble());
    EXPECT_GE(Gold() - goldBefore, 15.0 * perSecond - 1e-6);
    Frames(2);
    EXPECT_NE(H().text(GOLD_SLOT + "/Num"), goldShown) << "the bar shows the gold";
    EXPECT_EQ(FlashText(TOKEN::GOLD).rfind("+", 0), 0u);
    Shot("box-gold-paid");

    // In flight the icons head for the gold slot above the view, not below it.
    const engine::Vec2 slot = engine::RectLayout::screen_rect(*engine::find_path(GOLD_SLOT)).centre();
    const engine::Vec2 slotWorld = lens->screen_to_world(slot);
    ASSERT_TRUE(FramesUntil([&] { return Flying().size() <= 15u; }, 200));
    for (engine::GameObject* icon : Flying()) {
        const engine::Vec3 p = icon->world_position();
        EXPECT_GT(lens->world_to_screen({p.x, p.y}).y, onBox.y) << "rising towards the header";
    }
    Frames(30);
    for (engine::GameObject* icon : Flying()) {
        const engine::Vec3 p = icon->world_position();
        EXPECT_LT(std::hypot(p.x - slotWorld.x, p.y - slotWorld.y), 40.0f) << "at the gold slot";
    }
    ASSERT_TRUE(FramesUntil([&] { return boxes->PoolCount() == BoxController::POOL_SIZE; }, 200))
        << "every icon went back to the pool";

    // Opened once: a second click pays nothing more.
    const double paid = Gold();
    const engine::Vec2 again = lens->world_to_screen({foot.x, foot.y + ZUBox::HIT_CENTRE_HEIGHT});
    ClickAt(again);
    Frames(150);
    EXPECT_TRUE(Flying().empty());
    EXPECT_LE(Gold() - paid, 15.0 * perSecond) << "only the quests' own gold came in";
}

TEST_F(BoxWindowTest, AnAdBoxClickedOffersTheVideoForTwentyDia)
{
    const engine::Vec3 c = camera->game_object().world_position();
    const Vector2 foot(c.x + 60.0f, c.y - 90.0f);
    boxes->ResetBoxPos({});
    boxes->SpawnBox(foot, BoxType::ADS);
    Frames(2);
    const double before = Dia();
    ClickAt(lens->world_to_screen({foot.x, foot.y + ZUBox::HIT_CENTRE_HEIGHT}));
    ASSERT_TRUE(boxes->IsTouched());
    ASSERT_TRUE(PopupShown(POPUP::COMMON_STRICT));
    const std::string offer = "IdleGameUI/Popups/" + std::string(Popups::RootName(POPUP::COMMON_STRICT));
    ExpectOnScreen(offer + "/Panel/BtnConfirm");
    Shot("box-ad-offer");
    Click(offer + "/Panel/BtnConfirm");
    EXPECT_FALSE(PopupShown(POPUP::COMMON_STRICT));
    // The video plays, then the reward comes 1.1 s after its end.
    ASSERT_TRUE(FramesUntil([&] { return Dia() > before; }, 240));
    EXPECT_DOUBLE_EQ(Dia() - before, BoxController::AD_DIA);
    Frames(10);
    EXPECT_EQ(FlashText(TOKEN::DIAMOND), "+20");
    Shot("box-ad-paid");
}

TEST_F(BoxWindowTest, TheAttendanceButtonShowsAfterItsWaitAndItsClickIsPaid)
{
    // A new player's button shows 15 s after the start.
    ASSERT_FALSE(H().active(ATTEND));
    Wait(BoxController::DURATION_REWARD_PLAY_RELAX);
    ASSERT_TRUE(H().active(ATTEND));
    ExpectOnScreen(ATTEND);
    const engine::Rect button = engine::RectLayout::screen_rect(*engine::find_path(ATTEND));
    for (const char* other : {"BtnRebirth", "BtnDailyQuest", "BtnPvp", "ShopBuffs", "MagicButtons"}) {
        engine::GameObject* obj = engine::find_path(std::string(SCREEN) + "/BattleView/" + other);
        ASSERT_NE(obj, nullptr) << other;
        EXPECT_FALSE(Overlap(button, engine::RectLayout::screen_rect(*obj))) << other;
    }
    Shot("attend-shown");

    const std::set<double> gifts(BoxController::_randList.begin(), BoxController::_randList.end());
    for (int round = 0; round < 2; ++round) {
        const double before = Dia();
        Click(ATTEND);
        EXPECT_FALSE(H().active(ATTEND)) << "hidden once the request is on its way";
        ASSERT_TRUE(FramesUntil([&] { return PopupShown(POPUP::FX_DAILY_REWARD); }, 120));
        EXPECT_EQ(gifts.count(Dia() - before), 1u) << "round " << round << ": paid " << Dia() - before;
        if (round == 0)
            Shot("attend-gift");
        Frames(80);
        EXPECT_EQ(FlashText(TOKEN::DIAMOND),
                  "+" + std::to_string(static_cast<int>(Dia() - before)));
        if (round == 0)
            Shot("attend-flash");

        // The next gift waits out 21615 s, then 15 s more.
        Wait(BoxController::DURATION_REWARD_PLAY - 60.0);
        EXPECT_FALSE(H().active(ATTEND));
        Wait(60.0);
        EXPECT_FALSE(H().active(ATTEND)) << "the 15 s delay follows the wait";
        Wait(BoxController::DURATION_REWARD_PLAY_RELAX);
        ASSERT_TRUE(H().active(ATTEND));
    }
}

TEST_F(BoxWindowTest, TheGiftsWaitSurvivesARestart)
{
    Wait(BoxController::DURATION_REWARD_PLAY_RELAX);
    Click(ATTEND);
    ASSERT_TRUE(FramesUntil([&] { return PopupShown(POPUP::FX_DAILY_REWARD); }, 120));
    Frames(80); // saved 1.1 s after the reply
    const double dia = Dia();

    // The game starts again an hour later: the rest of the wait, then 15 s.
    baseConfig.start_utc = engine::clock().utc_now() + 3600.0;
    Launch(Transport());
    if (H().active(scenarios::IntroPath(1)))
        WalkThroughIntro();
    ASSERT_TRUE(RunUntilMainScene()) << H().dump_tree();
    Frames(60);
    EXPECT_EQ(PopupManager::Instance()->GetLastPopup(), nullptr) << "the same player, on the same device";
    EXPECT_DOUBLE_EQ(Dia(), dia);
    EXPECT_FALSE(H().active(ATTEND));
    Wait(BoxController::DURATION_REWARD_PLAY - 3600.0 - 60.0);
    EXPECT_FALSE(H().active(ATTEND));
    Wait(60.0);
    EXPECT_FALSE(H().active(ATTEND));
    Wait(BoxController::DURATION_REWARD_PLAY_RELAX);
    EXPECT_TRUE(H().active(ATTEND));
    Shot("attend-after-restart");
}

} // namespace
