// The battle camera inside a battle: the set-up hands it the map, it follows
// the front of the player's minions, heavy weapons shake it, and a tap on the
// battle view reaches the treasure boxes.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/DraggableCamera.h"
#include "engine/Input.h"
#include "engine/anim/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectLayout.h"
#include "tests/battle/GameControllerFixture.h"
#include "weapons/ZUCameraShake.h"

namespace battle_test {
namespace {

class BattleCameraTest : public GameControllerFixture {
protected:
    DraggableCamera& Cam() { return *engine::find_first<DraggableCamera>(); }
    float Distance(Vector2 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
};

TEST_F(BattleCameraTest, SetUpSizesTheViewFromTheMapAndStartsAtTheOwnPortal)
{
    Start({.withBattleView = true});
    ASSERT_NE(engine::find_first<DraggableCamera>(), nullptr);
    DraggableCamera& cam = Cam();
    EXPECT_EQ(engine::Camera::main(), cam.game_object().get<engine::Camera>());
    const ZUMap* map = engine::find_first<ZUMap>();
    ASSERT_NE(map, nullptr);
    EXPECT_FLOAT_EQ(cam.GetMaxX(), (map->GetWidth() - 640) / 2);
    EXPECT_FLOAT_EQ(cam.GetMaxY(), (map->GetHeight() - 512) / 2);
    PathController* path = GC().GetPathController();
    EXPECT_EQ(cam.GetFollowTarget(), path->GetPos_AtPoint(0));
    // The viewport: the full width, 0.45 of the screen high, its top at the
    // battle view's.
    const engine::Rect vp = cam.game_object().get<engine::Camera>()->viewport_pixels();
    const engine::GameObject* view = engine::find_path(DraggableCamera::BATTLE_VIEW);
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(vp.y1, engine::RectLayout::screen_rect(*view).y1);
    EXPECT_FLOAT_EQ(vp.width(), engine::RectLayout::screen_size().x);
    EXPECT_NEAR(vp.height(), engine::RectLayout::screen_size().y * 0.45f, 0.01f);

    // The next battle reuses the camera.
    GC().LoadFloor();
    Frames(3);
    EXPECT_EQ(&Cam(), &cam);
}

TEST_F(BattleCameraTest, FollowsTheFrontOfThePlayersMinionsOnceASecond)
{
    Start();
    DraggableCamera& cam = Cam();
    PathController* path = GC().GetPathController();
    const int last = path->GetCountPoints() - 1;
    TestMinion* front = Minion(Defs::ZUALLY_TYPE::ALLIANCE, path->GetPos_AtPoint(0));
    TestMinion* enemy = Minion(Defs::ZUALLY_TYPE::ENEMY, path->GetPos_AtPoint(0), 0, 501);
    ASSERT_TRUE(front && enemy);
    front->lastPoint = last / 2;
    enemy->lastPoint = last; // the other side does not lead the view
    Seconds(1.1);
    const Vector2 target = path->GetPos_AtPoint(last / 2);
    EXPECT_EQ(cam.GetFollowTarget(), target);
    const float before = Distance(target, cam.GetLogicPos());
    Seconds(4);
    const engine::Vec3 p = cam.GetLogicPos();
    // Within the look-ahead of the target, as far as the bounds allow.
    EXPECT_NEAR(p.x, std::clamp(target.x, -cam.GetMaxX(), cam.GetMaxX()), 3.5f);
    EXPECT_NEAR(p.y, std::clamp(target.y, -cam.GetMaxY(), cam.GetMaxY()), 3.5f);
    EXPECT_LT(Distance(target, p), before + 0.001f);
}

TEST_F(BattleCameraTest, FollowIsHeldWhileThePlayerLooksElsewhere)
{
    Start();
    DraggableCamera& cam = Cam();
    engine::Input& in = h->app().input();
    const engine::Vec2 at{540, 1500};
    in.touch_down(0, at);
    Frames(1);
    in.touch_move(0, {at.x - 30, at.y});
    Frames(1);
    in.touch_move(0, {at.x - 330, at.y});
    Frames(1);
    in.touch_up(0);
    Frames(1);
    const engine::Vec3 dragged = cam.GetLogicPos();
    Seconds(1.5); // the momentum has died away, the follow still waits
    const engine::Vec3 held = cam.GetLogicPos();
    EXPECT_GT(held.x, dragged.x) << "the momentum carried it on";
    Seconds(1.0);
    EXPECT_FLOAT_EQ(cam.GetLogicPos().x, held.x);
    Seconds(4.0);
    EXPECT_GT(std::fabs(cam.GetLogicPos().x - dragged.x), 100) << "it glides back to the minions' front";
}

TEST_F(BattleCameraTest, HeavyWeaponsShakeTheCamera)
{
    Start();
    engine::GameObject& obj = Cam().game_object();
    EXPECT_FALSE(engine::tween::running(obj, engine::TweenKind::ShakePosition));
    ZUCameraShake::ShakeNormal();
    EXPECT_TRUE(engine::tween::running(obj, engine::TweenKind::ShakePosition));
    Frames(2);
    const engine::Vec3 offset = engine::tween::shake_offset(obj);
    EXPECT_LE(std::fabs(offset.x), 10.0f);
    EXPECT_LE(std::fabs(offset.y), 10.0f);
}

TEST_F(BattleCameraTest, TapOnTheBattleReachesTheTreasureBoxes)
{
    Start({.withBattleView = true});
    engine::Input& in = h->app().input();
    const engine::Rect vp = Cam().game_object().get<engine::Camera>()->viewport_pixels();
    const engine::Vec2 at{300, vp.y0 + 100};
    in.touch_down(0, at);
    Frames(1);
    const engine::Vec3 cam = Cam().GetLogicPos();
    n.box->log.Clear();
    in.touch_up(0);
    Frames(1);
    // The viewport is 512 map pixels high.
    const float k = 512.0f / vp.height();
    const int x = static_cast<int>(cam.x + (at.x - vp.centre().x) * k);
    const int y = static_cast<int>(cam.y + (at.y - vp.centre().y) * k);
    ASSERT_EQ(n.box->log.Calls().size(), 1u);
    EXPECT_EQ(n.box->log.Calls()[0], "CheckClickBox " + std::to_string(x) + " " + std::to_string(y));
}

} // namespace
} // namespace battle_test
