/*
 * Steps the straight, path, tracking and curved movers by hand and checks where they land, which
 * way they face and when they report arrival. The test owns the position: the straight and path
 * movers write the next one into it, and it is handed back through Reset_CurrPos before the
 * following step. Step length comes from the harness's current frame time, so a frame must have
 * run before a mover is asked to move. Only the path tests fill the shared PathController, and
 * they do so before planning a walk.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "battle/PathController.h"
#include "battle/ZUCurveMoveTo.h"
#include "battle/ZUMovePath.h"
#include "battle/ZUMoveTo.h"
#include "battle/ZUMoveTrack.h"
#include "engine/Objects.h"
#include "engine/testing/TestHarness.h"

namespace {

class MoverTest : public ::testing::Test {
protected:
    // The one frame stepped here sets the frame time to 1/60 s, so a speed of 60 moves 1 unit a
    // step in the tests below.
    MoverTest()
    {
        h.build([this] {
            pc = &engine::create_object("PathC").add_component<PathController>();
            pc->Init();
        });
        h.step(dt);
    }
    // Steps a straight segment until reached; the number of steps, or -1.
    int Walk(ZUMoveTo& m, Vector2& at, int maxSteps = 100000)
    {
        // Counts from 1, so a mover that arrives on its first call gives 1. The limit turns a
        // mover that never arrives into -1 instead of a hang.
        for (int i = 1; i <= maxSteps; ++i) {
            bool flip = false, lr = false;
            bool reached = m.Calc_NextPos(at, flip, lr);
            m.Reset_CurrPos(at);
            if (reached)
                return i;
        }
        return -1;
    }

    const double dt = 1.0 / 60;
    engine::testing::TestHarness h;
    PathController* pc = nullptr;
};

TEST_F(MoverTest, StraightSegmentsTable)
{
    struct Case {
        const char* name;
        Vector2 start, end;
        float speed;
        int steps;       // steps until reached
        Vector2 endSeen; // the truncated end
        float minX, maxX;
    };
    // The step counts follow from speed / 60 per step. Speed 130 gives 2.167 units, and 100 /
    // 2.167 = 46.2, so 47 steps; the diagonal is 500 long at 1.667 a step, so 300. In the last
    // case y would change by about 0.0000002 a step, less than a float near 13 can hold, so y
    // never moves and arrival must not wait for it.
    const Case cases[] = {
        {"toward (100.9, 0): reached at x >= 100, overshoot kept", {0, 0}, {100.9f, 0}, 130, 47, {100, 0}, 100.0f,
         100.0f + 130.0f / 60},
        {"negative ends truncate toward zero", {0, 0}, {-15.7f, 0}, 60, 15, {-15, 0}, -16.0f, -15.0f},
        {"start on the truncated end: the first step", {5, 3}, {5.9f, 3.7f}, 100, 1, {5, 3}, 5.0f, 5.0f},
        {"a diagonal takes the steps its length needs", {0, 0}, {300, 400}, 100, 300, {300, 400}, 300.0f, 301.0f},
        {"a sideways part too small to move a float still ends", {-187.17019653f, -12.99998379f}, {-51, -13}, 104,
         79, {-51, -13}, -51.0f, -49.0f},
    };
    for (const auto& c : cases) {
        ZUMoveTo m;
        m.InitInfo(c.start, c.end, c.speed);
        EXPECT_EQ(m.GetEnd(), c.endSeen) << c.name;
        Vector2 at = c.start;
        EXPECT_EQ(Walk(m, at), c.steps) << c.name;
        // The small slack absorbs the rounding that adds up over hundreds of float steps.
        EXPECT_GE(at.x, c.minX - 1e-3f) << c.name;
        EXPECT_LE(at.x, c.maxX + 1e-3f) << c.name;
        EXPECT_TRUE(m.IsReachedEnd()) << c.name;
    }
}

TEST_F(MoverTest, StraightStepFacing)
{
    ZUMoveTo m;
    Vector2 p;
    bool flip = false, lr = false;
    m.InitInfo({0, 0}, {-50, 0}, 60);
    EXPECT_FALSE(m.Calc_NextPos(p, flip, lr));
    EXPECT_TRUE(flip);
    EXPECT_TRUE(lr);
    EXPECT_FLOAT_EQ(p.x, -1.0f);
    // Both flags are still true from the step to the left, so reading false below proves that the
    // mover writes them on each call.
    m.InitInfo({0, 0}, {0, 50}, 60);
    m.Calc_NextPos(p, flip, lr);
    EXPECT_FALSE(flip);
    EXPECT_FALSE(lr) << "no horizontal part: the caller keeps its facing";
    m.InitInfo({3, 3}, {3, 3}, 60);
    EXPECT_TRUE(m.Calc_NextPos(p, flip, lr));
    EXPECT_FALSE(lr);
}

TEST_F(MoverTest, StepsFollowTheScaledFrameTime)
{
    h.set_time_scale(5.0f);
    // The new scale reaches the frame time only with the next frame: 60 * 5 / 60 = 5 units.
    h.step(dt);
    ZUMoveTo m;
    m.InitInfo({0, 0}, {100, 0}, 60);
    Vector2 p;
    bool flip, lr;
    m.Calc_NextPos(p, flip, lr);
    EXPECT_FLOAT_EQ(p.x, 5.0f);
}

// Zig-zag road: points 0..4 with a wall between 1 and 3 so that the walk
// must pass point 2.
const std::vector<std::string> kZigPath = {"-400,0,0", "-300,0,0", "0,200,0", "300,0,0", "400,0,0"};
// The outline runs along the lower edge from left to right and back along the upper one. At x = 0
// the band spans y 140 to 260, so the straight line from point 1 to point 3 at y = 0 leaves it.
const std::vector<std::string> kZigArea = {"-450,-60", "-250,-60", "0,140", "250,-60", "450,-60",
                                           "450,60",   "250,60",   "0,260", "-250,60", "-450,60"};

TEST_F(MoverTest, PathWalkPassesItsPointsWithTheOffsetButNotTheEnd)
{
    pc->ResetPaths(kZigPath, kZigArea);
    ZUMovePath walk;
    walk.InitInfo(pc, 100, true, {0, 10});
    EXPECT_EQ(walk.GetDistance_ToDestination({0, 0}), std::numeric_limits<float>::max()) << "before any plan";
    walk.ResetInfo({-400, 0}, {400, 0}, 100);
    ASSERT_EQ(walk.GetPointIdxList(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(walk.GetSegment().GetEnd(), (Vector2{-300, 10})) << "path points carry the offset";
    std::vector<Vector2> segmentEnds;
    Vector2 at{-400, 0};
    int arrivedAt = -1;
    for (int i = 0; i < 2000 && arrivedAt < 0; ++i) {
        bool left = false, lr = false;
        // Read before the step so that a change of segment can be noticed afterwards. Only ends
        // switched to are recorded, which is why the first one, (-300, 10), is missing from the
        // list below.
        Vector2 end = walk.GetSegment().GetEnd();
        bool arrived = walk.Calc_NextPos(at, left, lr);
        walk.Reset_CurrPos(at);
        if (walk.GetSegment().GetEnd() != end)
            segmentEnds.push_back(walk.GetSegment().GetEnd());
        if (arrived)
            arrivedAt = i;
    }
    ASSERT_GE(arrivedAt, 0);
    EXPECT_EQ(segmentEnds, (std::vector<Vector2>{{0, 210}, {300, 10}, {400, 0}})) << "the final end has no offset";
    EXPECT_GE(at.x, 400.0f);
    bool left, lr;
    EXPECT_TRUE(walk.Calc_NextPos(at, left, lr)) << "keeps reporting its arrival";
    EXPECT_TRUE(walk.Calc_NextPos(at, left, lr));
    EXPECT_EQ(walk.GetLastPointIndex({390, 0}), 4);
    // The result is a squared length: 9 is 3 * 3, the gap from (-300, 3) to point 1 without its
    // offset.
    EXPECT_FLOAT_EQ(walk.GetDistance_ToDestination({-300, 3}), 0.0f + 9.0f);
}

TEST_F(MoverTest, PathWalkWithAnEmptyListGoesStraightAndNonWalkersHaveNoOffset)
{
    pc->ResetPaths(kZigPath, kZigArea);
    ZUMovePath walk;
    walk.InitInfo(pc, 120, false, {0, 40});
    walk.ResetInfo({-420, 0}, {-260, 10}, 120);
    EXPECT_TRUE(walk.GetPointIdxList().empty());
    Vector2 at{-420, 0};
    bool left, lr;
    int steps = 0;
    // 160 units at 2 a step take about 80 steps, well under the 100 allowed. The 2.1 tolerance
    // below is one step of overshoot plus rounding.
    while (!walk.Calc_NextPos(at, left, lr) && steps < 1000) {
        walk.Reset_CurrPos(at);
        ++steps;
    }
    EXPECT_LT(steps, 100);
    EXPECT_NEAR(at.x, -260.0f, 2.1f);

    walk.ResetInfo({-400, 0}, {400, 0}, 120);
    EXPECT_EQ(walk.GetSegment().GetEnd(), (Vector2{-300, 0})) << "isForWalker false: no lane offset";
}

TEST_F(MoverTest, TrackStepsClampOnTheDestination)
{
    ZUMoveTrack track;
    track.InitInfo(60); // 1 unit a frame
    Vector2 p;
    // CalcPos returns whether the move faces right, not whether it arrived; arrival is asked for
    // separately. The target is 0.71 away, less than the 1 unit step, so the position stops
    // exactly on it.
    EXPECT_TRUE(track.CalcPos({0, 0}, {0.5f, 0.5f}, p));
    EXPECT_EQ(p, (Vector2{0.5f, 0.5f}));
    EXPECT_TRUE(track.IsReachedEnd());
    EXPECT_TRUE(track.CalcPos({0, 0}, {0, 10}, p)) << "straight up counts as right";
    EXPECT_EQ(p, (Vector2{0, 1}));
    EXPECT_FALSE(track.IsReachedEnd());
    track.CalcPos({0, 9.5f}, {0, 10}, p);
    EXPECT_EQ(p, (Vector2{0, 10}));
    EXPECT_TRUE(track.IsReachedEnd()) << "x equal: reached when y arrives";
    EXPECT_FALSE(track.CalcPos({10, 0}, {0, 0}, p));
    EXPECT_FLOAT_EQ(p.x, 9.0f);
    EXPECT_FALSE(track.IsReachedEnd()) << "cleared at each step";
    track.CalcPos({3, 3}, {3, 3}, p);
    EXPECT_EQ(p, (Vector2{3, 3}));
    EXPECT_TRUE(track.IsReachedEnd());
}

TEST_F(MoverTest, CurvedMoverTurnsPerStep)
{
    ZUCurveMoveTo curve;
    curve.InitInfo(60, 5);
    // The heading starts straight up and turns 5 degrees a step, hence sine for x and cosine for
    // y. The target lies about 6.8 degrees to the right, so 1.8 remain after the turn, less than
    // one more turn.
    Vector2 p = curve.CalcCurrentPosition({0, 0}, {120, 1000});
    EXPECT_NEAR(p.x, std::sin(5 * M_PI / 180), 1e-5);
    EXPECT_NEAR(p.y, std::cos(5 * M_PI / 180), 1e-5);
    EXPECT_TRUE(curve.IsDetect()) << "the target lies within one turn of the heading";
    curve.InitInfo(60, 5);
    curve.InitBack(true);
    p = curve.CalcCurrentPosition({0, 0}, {1000, 0});
    EXPECT_LT(p.x, 0.0f) << "back turns the other way";
    EXPECT_FALSE(curve.IsDetect());
}

} // namespace
