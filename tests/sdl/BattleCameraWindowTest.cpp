// The battle view in a real window (a private Xvfb when there is no
// display): dragging it with the mouse moves the battle camera and what is
// drawn, and a click on it taps the treasure boxes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "GameWindowFixture.h"
#include "battle/DraggableCamera.h"
#include "engine/Objects.h"
#include "engine/sdl/PngWriter.h"
#include "engine/sdl/Presenter.h"
#include "engine/ui/RectLayout.h"
#include "scenarios/StartupFixture.h"
#include "shell/GameControllers.h"
#include "economy/BoxController.h"
#include "shell/main/BoxLinkRecorder.h"
#include "shell/main/LinkRecorderComponent.h"

namespace {

using engine::sdl::Presenter;

class BattleCameraWindowTest : public sdltest::GameWindowFixture {
protected:
    void SetUp() override
    {
        GameWindowFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Frames(240); // the camera settles on the own portal
    }
    void BeforeIntro() override
    {
        H().app().service<GameControllers>().Add([](engine::GameObject& gc) {
            // The recorder stands in for the game's box controller.
            const std::vector<engine::GameObject*> children = gc.children();
            for (engine::GameObject* child : children)
                if (child->get<BoxController>())
                    engine::destroy(child);
            engine::create_object("BoxController", &gc).add_component<LinkRecorderComponent<BoxLinkRecorder>>();
        });
    }

    // Pixels that differ between two frames inside an engine rectangle.
    static int Changed(const engine::sdl::Snapshot& a, const engine::sdl::Snapshot& b, engine::Rect r)
    {
        int n = 0;
        for (int y = static_cast<int>(r.y0); y < static_cast<int>(r.y1); y += 4)
            for (int x = static_cast<int>(r.x0); x < static_cast<int>(r.x1); x += 4)
                n += a.at(x, a.height - 1 - y) == b.at(x, b.height - 1 - y) ? 0 : 1;
        return n;
    }
};

TEST_F(BattleCameraWindowTest, MouseDragMovesTheViewAndAClickTapsTheBoxes)
{
    auto* cam = engine::find_first<DraggableCamera>();
    auto* boxes = engine::find_first<LinkRecorderComponent<BoxLinkRecorder>>();
    ASSERT_TRUE(cam && boxes);
    const engine::Rect view =
        engine::RectLayout::screen_rect(*engine::find_path(DraggableCamera::BATTLE_VIEW));
    const engine::sdl::Snapshot before = window->snapshot();
    Shot("battle-before-drag");
    const float x0 = cam->GetLogicPos().x;

    const engine::Vec2 from = window->to_window({view.x0 + view.width() * 0.8f, view.y0 + view.height() * 0.3f});
    window->push_press(from.x, from.y);
    Frames(1);
    for (int i = 1; i <= 10; ++i) {
        window->push_drag_motion(from.x - 20.0f * i, from.y);
        Frames(1);
    }
    window->push_release(from.x - 200.0f, from.y);
    Frames(30);
    Shot("battle-after-drag");
    EXPECT_GT(cam->GetLogicPos().x, x0 + 200) << "the map follows the mouse";
    EXPECT_GT(Changed(before, window->snapshot(), view), 100) << "and so does the picture";
    boxes->log.Clear();

    window->push_click(from.x, from.y);
    Frames(2);
    ASSERT_EQ(boxes->log.Calls().size(), 1u);
    EXPECT_EQ(boxes->log.Calls()[0].rfind("CheckClickBox ", 0), 0u);
}

} // namespace
