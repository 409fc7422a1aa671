/*
 * Checks the road a minion walks and the map it lies on. PathController gets its points and its
 * area outline as text through ResetPaths, and the tests then ask it for point lists, nearest
 * points, portals and edge crossings. PathTest keeps one controller per test, and a test may reset
 * it several times. The ZUMap tests need no road: they feed the info text to a map and read its
 * extent and picture size back.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "battle/PathController.h"
#include "battle/ZUMap.h"
#include "engine/Objects.h"
#include "engine/ResourceRegistry.h"
#include "engine/anim/SpriteRenderer.h"
#include "engine/testing/TestHarness.h"

namespace {

using Strings = std::vector<std::string>;
using Ints = std::vector<int>;

class PathTest : public ::testing::Test {
protected:
    PathTest()
    {
        // The controller has no road after this; each test calls ResetPaths before it asks
        // anything.
        h.build([this] {
            pc = &engine::create_object("PathC").add_component<PathController>();
            pc->Init();
        });
    }
    // Starts from an empty list, so the returned count must equal the number of points added.
    Ints Plan(Vector2 start, Vector2 end)
    {
        Ints out;
        int n = pc->MakePathList(start, end, out);
        EXPECT_EQ(n, static_cast<int>(out.size()));
        return out;
    }

    engine::testing::TestHarness h;
    PathController* pc = nullptr;
};

// Six points along y = 0 except point 3, high up; a thin wall at y 100..110
// for x 50..470 hides point 3 from both ends of the road.
const Strings kSixPoints = {"0,0,500", "100,0,400", "200,0,300", "300,500,200", "400,0,100", "500,0,0"};
const Strings kWall = {"50,100", "470,100", "470,110", "50,110"};
// A plain rectangle road that hides nothing inside it.
const Strings kOpenRoad = {"-790,-320", "790,-320", "790,320", "-790,320"};
// The third field is the distance left to the last point, here 760 - x: 1520 at x -760, 760 at x
// 0.
const Strings kStraight = {"-760,0,1520", "-640,0,1400", "0,0,760", "640,0,120", "760,0,0"};

TEST_F(PathTest, PathListsWithLineOfSightTrimming)
{
    struct Case {
        const char* name;
        Strings path, area;
        Vector2 start, end;
        Ints expected;
    };
    // In the first case the ends are nearest to points 0 and 5. The line from (-10, 0) to point 3
    // meets y 100 at x 52, and the one from (510, 0) meets it at x 468, both inside the wall. So
    // the start sees up to point 2 and the end back to point 4, which leaves 2, 3, 4.
    const std::vector<Case> cases = {
        {"front to the farthest point seen, back while the end is seen", kSixPoints, kWall, {-10, 0}, {510, 0},
         {2, 3, 4}},
        {"walking the other way lists the points downward", kSixPoints, kWall, {510, 0}, {-10, 0}, {4, 3, 2}},
        {"a start that sees the end goes straight", kStraight, kOpenRoad, {-700, 10}, {700, -10}, {}},
        {"start and end closest to one point", kStraight, kOpenRoad, {-10, 100}, {10, -100}, {}},
        {"no path points", {}, kOpenRoad, {0, 0}, {100, 0}, {}},
    };
    for (const auto& c : cases) {
        // The same controller serves all the cases, so a reset must also drop the road of the case
        // before it.
        pc->ResetPaths(c.path, c.area);
        EXPECT_EQ(Plan(c.start, c.end), c.expected) << c.name;
    }
}

TEST_F(PathTest, MakePathListAppendsToTheCallersList)
{
    pc->ResetPaths(kSixPoints, kWall);
    Ints out = {42};
    // The result is the size of the whole list, with the 42 that was already there, not the 3
    // points added.
    EXPECT_EQ(pc->MakePathList({-10, 0}, {510, 0}, out), 4);
    EXPECT_EQ(out, (Ints{42, 2, 3, 4}));
}

TEST_F(PathTest, ClosestPointAndIndexing)
{
    pc->ResetPaths(kStraight, kOpenRoad);
    EXPECT_EQ(pc->GetCountPoints(), 5);
    EXPECT_EQ(pc->GetIdx_ClosestFrom({-700, 0}), 0) << "equal distances: the lower index";
    // Point 2 is about 304 away and point 3 about 344.
    EXPECT_EQ(pc->GetIdx_ClosestFrom({300, 50}), 2);
    EXPECT_EQ(pc->GetPosFirstPos(1), (Vector2{-640, 0})) << "the own portal";
    // This index counts from the end of the road: 1 is the last point but one, point 3 of 0 to 4.
    EXPECT_EQ(pc->GetPos_AtLastPoint(1), (Vector2{640, 0})) << "the enemy portal";
    EXPECT_EQ(pc->GetDestinationPos_ForWalker(), (Vector2{760, 0}));
    EXPECT_FLOAT_EQ(pc->GetDistance_AtPoint(2), 760.0f);
    EXPECT_TRUE(pc->IsContain(4));
    EXPECT_FALSE(pc->IsContain(5));
    EXPECT_FALSE(pc->IsContain(-1));
    EXPECT_EQ(pc->GetPos_AtPoint(9), (Vector2{})) << "out of range reads the origin, not past the list";
    EXPECT_TRUE(h.log_contains("path point 9"));
    pc->ResetPaths({}, kOpenRoad);
    // Without points there is no nearest one, and -1 is not a valid index, so a caller has to test
    // for it.
    EXPECT_EQ(pc->GetIdx_ClosestFrom({0, 0}), -1);
}

TEST_F(PathTest, WalkableAreaQueries)
{
    pc->ResetPaths(kStraight, kOpenRoad);
    EXPECT_TRUE(pc->IsOnArea({0, 0}));
    EXPECT_TRUE(pc->IsOnArea({789, 319}));
    EXPECT_FALSE(pc->IsOnArea({0, 400}));
    EXPECT_FALSE(pc->IsCrossArea({-700, 0}, {700, 0}));
    EXPECT_TRUE(pc->IsCrossArea({0, 0}, {0, 400})) << "leaving the road crosses an edge";
    EXPECT_TRUE(pc->IsCrossArea({800, 0}, {780, 0})) << "the closing edge counts too";
    pc->ResetPaths(kStraight, kWall);
    EXPECT_EQ(pc->GetAreaController()->GetPoligons().size(), 1u) << "a reset replaces the area";
}

TEST(ZUMapTest, ExtentFromTheInfoText)
{
    engine::testing::TestHarness h;
    auto& map = engine::create_object("map").add_component<ZUMap>();
    // The fields are width, height, then the lower and upper corner.
    map.InitMapInfo("1280,720,0,0,1280,720");
    EXPECT_EQ(map.GetWH(), (Vector4{1280, 720, 0, 0}));
    // The rectangle starts at half the width and height and keeps the full size.
    EXPECT_EQ(map.GetVictoryRect(), (ZURect{640, 360, 1280, 720}));
    map.InitMapInfo("1280,720,-640,-360,640,360");
    EXPECT_EQ(map.GetWH(), (Vector4{1280, 720, 0, 0}));
    EXPECT_FLOAT_EQ(map.GetMinMaxMap().minX, -640);
    map.InitMapInfo("1600,800,-800,-400,800,400,ignored");
    EXPECT_FLOAT_EQ(map.GetHeight(), 800);
}

TEST(ZUMapTest, PictureTemplateStandsBehindTheBattleAndTakesTheMapsSize)
{
    engine::testing::TestHarness h;
    // The template has to be registered before the registry can instantiate it under "maps/" and
    // the same name.
    ZUMap::RegisterTemplate(h.app().resources(), "lava_a_1");
    engine::GameObject* root = h.app().resources().instantiate("maps/lava_a_1");
    ASSERT_NE(root, nullptr);
    auto* map = root->get<ZUMap>();
    ASSERT_NE(map, nullptr);
    EXPECT_FLOAT_EQ(root->world_position().z, 500.0f);
    // The picture follows the info text: the size checked below is its first two fields.
    map->InitMapInfo("1760,880,-880,-440,880,440");
    auto* picture = root->get<engine::SpriteRenderer>();
    EXPECT_EQ(picture->sprite(), "maps/lava_a_1");
    EXPECT_EQ(picture->size(), (engine::Vec2{1760, 880}));
}

} // namespace
