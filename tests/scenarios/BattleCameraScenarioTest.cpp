// The battle camera in the whole game: on the main screen a finger (or the
// mouse, which is touch 0) drags the battle view and taps reach the treasure
// boxes; the tab panels below keep their touches.
#include <gtest/gtest.h>

#include <string>

#include "battle/DraggableCamera.h"
#include "battle/ZUBattleSettings.h"
#include "battle/ZUGameController.h"
#include "engine/anim/Camera.h"
#include "engine/ui/RectLayout.h"
#include "shell/GameControllers.h"
#include "economy/BoxController.h"
#include "shell/main/BoxLinkRecorder.h"
#include "shell/main/LinkRecorderComponent.h"
#include "tests/scenarios/StartupFixture.h"

namespace scenarios {
namespace {

class BattleCameraScenario : public StartupFixture {
protected:
    void Play()
    {
        Launch();
        // A seeded battle: on some seeds the minions the camera follows
        // still walk when the test expects it at rest (seed 6 with the
        // current stage-1 roster).
        H().app().service<ZUBattleSettings>().seed = 6;
        H().app().service<GameControllers>().Add([](engine::GameObject& gc) {
            // The recorder stands in for the game's box controller.
            const std::vector<engine::GameObject*> children = gc.children();
            for (engine::GameObject* child : children)
                if (child->get<BoxController>())
                    engine::destroy(child);
            engine::create_object("BoxController", &gc).add_component<LinkRecorderComponent<BoxLinkRecorder>>();
        });
        for (int page = 1; page <= 4; ++page)
            if (H().active(IntroPath(page))) {
                ASSERT_TRUE(H().click(IntroPath(page) + "/BtnNext")) << H().last_error();
                H().step();
            }
        ASSERT_TRUE(RunUntilMainScene()) << H().dump_tree();
        ASSERT_TRUE(H().run_until([] { return ZUGameController::IsInited(); }));
        H().advance(0.5);
    }
    DraggableCamera& Cam() { return *engine::find_first<DraggableCamera>(); }
    BoxLinkRecorder& Boxes() { return *engine::find_first<LinkRecorderComponent<BoxLinkRecorder>>(); }
    engine::Rect View() { return engine::RectLayout::screen_rect(*engine::find_path(DraggableCamera::BATTLE_VIEW)); }
};

TEST_F(BattleCameraScenario, TheBattleViewIsDraggedAndTappedLikeTheMap)
{
    Play();
    const engine::Rect view = View();
    const engine::Rect vp = Cam().game_object().get<engine::Camera>()->viewport_pixels();
    EXPECT_FLOAT_EQ(vp.y1, view.y1) << "the camera's picture starts at the battle view's top";

    // Nothing of the interface lies over it.
    Boxes().log.Clear();
    EXPECT_FALSE(H().tap(view.centre())) << "nothing of the interface takes the press";
    const engine::Vec2 a{view.x0 + view.width() * 0.8f, view.y0 + view.height() * 0.25f};
    EXPECT_FALSE(H().tap(a));
    ASSERT_EQ(Boxes().log.Calls().size(), 2u);
    EXPECT_EQ(Boxes().log.Calls()[1].rfind("CheckClickBox ", 0), 0u);

    const float x0 = Cam().GetLogicPos().x;
    H().drag(a, {a.x - 300, a.y}, 10);
    EXPECT_GT(Cam().GetLogicPos().x, x0 + 200) << "dragging left shows more of the right";
    EXPECT_EQ(Boxes().log.Calls().size(), 2u) << "a drag is no tap";

    // A press on a tab panel belongs to the panel.
    const engine::Rect panels = engine::RectLayout::screen_rect(*engine::find_path("IdleGameUI/MainScreen/Panels"));
    H().advance(8.0); // the follow has brought it back and settled
    const float rest = Cam().GetLogicPos().x;
    H().drag({panels.centre().x, panels.centre().y}, {panels.centre().x - 300, panels.centre().y}, 10);
    EXPECT_FALSE(Cam().IsTouching());
    EXPECT_NEAR(Cam().GetLogicPos().x, rest, 1.0f);
    EXPECT_EQ(Boxes().log.Calls().size(), 2u);
}

} // namespace
} // namespace scenarios
