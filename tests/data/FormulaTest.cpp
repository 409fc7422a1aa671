/*
 * Checks the pure arithmetic of Formula: percentage effects, game time and local ids, and plane
 * geometry. The effect and geometry tests are tables of inputs and results chosen around
 * truncation, overflow, shared edges and zero divisors. The time tests use the process-wide clock
 * and random source, so their fixture takes manual control of the clock, sets the time through
 * SetNow and restores both sources afterwards.
 */
#include "data/Formula.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/Clock.h"
#include "engine/Random.h"

namespace {

constexpr int32_t I32_MAX = std::numeric_limits<int32_t>::max();
constexpr int32_t I32_MIN = std::numeric_limits<int32_t>::min();

struct EffectCase {
    int32_t origin;
    int32_t effect;
    int32_t expected;
};

TEST(FormulaEffects, IncreaseEffect) {
    // The result is origin x (100 + effect) / 100, truncated and then held within int32_t. Even
    // the factor can pass 32 bits: 1 x (100 + 2147483647) / 100 = 21474837, so the steps need a
    // wider type.
    const EffectCase cases[] = {
        {200, 50, 300},
        {0, 50, 0},
        {100, 0, 100},
        {100, -50, 50},
        {7, 10, 7},        // 7.7 truncates
        {-7, 10, -7},      // toward zero, not down
        {-200, 50, -300},
        // Products past 32 bits whose result still fits stay exact.
        {I32_MAX, 0, I32_MAX},
        {I32_MIN, 0, I32_MIN},
        {1000000, 1000, 11000000},
        {1, I32_MAX, 21474837},
        // Results past 32 bits saturate.
        {2000000000, 100, I32_MAX},
        {-2000000000, 100, I32_MIN},
        {I32_MAX, I32_MAX, I32_MAX},
        {I32_MAX, I32_MIN, I32_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Formula::IncreaseEffect(c.origin, c.effect), c.expected) << c.origin << " by " << c.effect;
}

TEST(FormulaEffects, DecreaseEffect) {
    // In whole numbers, f = 100000 / (100 + effect) and the result is origin x f / 1000. Both
    // divisions truncate, so 1500 at effect 50 gives f = 666 and then 999, not 1000.
    const EffectCase cases[] = {
        {5, 100, 2},        // 5 x 500 = 2500, / 1000
        {1, 100, 1},        // 500 lies within -999..999: never 0
        {0, 50, 0},
        {7, 0, 7},
        {1500, 50, 999},    // f = 666
        {-5, 100, -2},
        {1000, -50, 2000},  // a negative decrease raises
        {100, I32_MAX, 1},  // f = 0, still not 0
        // No divisor at -100 and below: the value is kept.
        {1000, -100, 1000},
        {1000, -150, 1000},
        {1000, I32_MIN, 1000},
        // Wide products.
        {I32_MAX, 10, 1952062635},
        {2000000000, -99, I32_MAX},
        {-2000000000, -99, I32_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Formula::DecreaseEffect(c.origin, c.effect), c.expected) << c.origin << " by " << c.effect;
}

TEST(FormulaEffects, ConvertDisplayDecreasePercent1000) {
    // The value is 1000 - f, with f the factor from DecreaseEffect: effect 10 gives f = 909 and
    // shows 91. An effect of -50 gives f = 2000 and shows -1000, a raise.
    const std::pair<int32_t, int32_t> cases[] = {
        {0, 0}, {100, 500}, {10, 91}, {-50, -1000}, {I32_MAX, 1000},
        {-100, 0}, {-150, 0}, {I32_MIN, 0},  // agrees with DecreaseEffect keeping the value
    };
    for (const auto& [effect, expected] : cases)
        EXPECT_EQ(Formula::ConvertDisplayDecreasePercent1000(effect), expected) << effect;
}

// Drives the shared clock and random source; puts both back afterwards.
class FormulaClock : public ::testing::Test {
protected:
    void SetUp() override {
        auto& c = engine::clock();
        m_wasManual = c.manual();
        c.set_manual(true);
        // Steady UTC is the start time plus the monotonic time, so this difference is the start,
        // the value SetNow overwrites and TearDown puts back.
        m_startUtc = c.steady_utc_now() - c.monotonic();
        engine::rng().clear_script();
    }
    void TearDown() override {
        auto& c = engine::clock();
        c.set_start_utc(m_startUtc);
        c.set_manual(m_wasManual);
        engine::rng().clear_script();
    }
    // Makes the steady clock read utc now.
    void SetNow(double utc) { engine::clock().set_start_utc(utc - engine::clock().monotonic()); }

private:
    bool m_wasManual = false;
    double m_startUtc = 0.0;
};

TEST_F(FormulaClock, GameTimeSubtractsServerOffsetAndIgnoresDeviceClock) {
    SetNow(1700000000.25);
    EXPECT_DOUBLE_EQ(Formula::GetUnixTimeStampUTC(100.0), 1699999900.25);
    EXPECT_DOUBLE_EQ(Formula::GetUnixTimeStampUTC(-3.5), 1700000003.75);

    // Setting the device clock back a day must leave game time where it was, while advance() moves
    // it by its 10 seconds.
    engine::clock().jump_device_clock(-86400.0);
    EXPECT_DOUBLE_EQ(Formula::GetUnixTimeStampUTC(0.0), 1700000000.25);
    engine::clock().advance(10.0);
    EXPECT_DOUBLE_EQ(Formula::GetUnixTimeStampUTC(0.0), 1700000010.25);
}

TEST_F(FormulaClock, LocalIdIsSecondsTimesHundredPlusDrawModulo2To32) {
    struct Case { double now; int draw; uint32_t expected; };
    // The fraction of a second is dropped, and the sum wraps at 32 bits: (2^32 + 5) x 100 + 7
    // leaves 507. Ids made within one second differ only by their draw, so they can coincide.
    const Case cases[] = {
        {1700000000.9, 1234, 2496276690u},  // (1700000000 x 100 + 1234) mod 2^32
        {4294967296.0 + 5.0, 7, 507u},      // seconds past 2^32 wrap
        {0.0, 9999, 9999u},
        {-20.0, 3, 3u},                     // a clock before 1970 counts as 0
    };
    for (const auto& c : cases) {
        SetNow(c.now);
        // The scripted value replaces the random draw, which lets the id be checked exactly.
        engine::rng().queue_int(c.draw);
        EXPECT_EQ(Formula::GetLocalID(), c.expected) << c.now;
    }
}

TEST_F(FormulaClock, LocalIdDrawCoversZeroTo9999) {
    // At second 0 the id is the bare draw, which exposes the range of the draw itself.
    SetNow(0.0);
    engine::rng().Seed(42);
    uint32_t lo = 10000, hi = 0;
    for (int i = 0; i < 5000; ++i) {
        const uint32_t id = Formula::GetLocalID();
        ASSERT_LT(id, 10000u);
        lo = std::min(lo, id);
        hi = std::max(hi, id);
    }
    // 5000 even draws from 10000 values would miss the lowest 50 with a chance of about e^-25, and
    // the fixed seed makes the outcome repeatable.
    EXPECT_LT(lo, 50u);
    EXPECT_GT(hi, 9950u);
}

TEST(FormulaGeometry, DiffAndBombDamage) {
    EXPECT_FLOAT_EQ(Formula::Diff(3.0f, 5.5f), 2.5f);
    EXPECT_FLOAT_EQ(Formula::Diff(5.5f, 3.0f), 2.5f);

    struct Case { float dam, dist, maxDist, expected; };
    // Damage falls in a straight line, dam x (1 - dist / maxDist), and is 0 from maxDist outwards:
    // 100 x (1 - 25 / 100) = 75.
    const Case cases[] = {
        {100, 150, 100, 0}, {100, 25, 100, 75}, {100, 0, 100, 100}, {100, 100, 100, 0},
        // No reach: full damage only on the spot.
        {100, 0, 0, 100}, {100, 5, 0, 0}, {100, 5, -1, 0},
    };
    for (const auto& c : cases) {
        const float got = Formula::GetBombTypeDamage(c.dam, c.dist, c.maxDist);
        // With dist and maxDist both 0 the quotient would be 0 / 0, so zero reach has to be
        // settled without that division.
        EXPECT_FALSE(std::isnan(got));
        EXPECT_FLOAT_EQ(got, c.expected) << c.dist << " of " << c.maxDist;
    }
}

TEST(FormulaGeometry, AnglesAndDirections) {
    struct Case { Vector2 v; float angle; };
    // Angles run clockwise from +y and are not negative, so (-1, 1) gives 315 rather than -45.
    const Case cases[] = {
        {{0, 1}, 0}, {{1, 0}, 90}, {{0, -1}, 180}, {{-1, 0}, 270}, {{1, 1}, 45}, {{-1, 1}, 315},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Formula::Vector2Angle(c.v), c.angle, 1e-3f) << c.v.x << "," << c.v.y;
        const Vector2 unit = Formula::Angle2Vector(c.angle);
        const float len = std::sqrt(c.v.x * c.v.x + c.v.y * c.v.y);
        EXPECT_NEAR(unit.x, c.v.x / len, 1e-5f) << c.angle;
        EXPECT_NEAR(unit.y, c.v.y / len, 1e-5f) << c.angle;
    }
    // The two conversions must undo each other. 17.5 is exact in binary, so the loop gathers no
    // rounding error and ends at 350.
    for (float a = 0.0f; a < 360.0f; a += 17.5f)
        EXPECT_NEAR(Formula::Vector2Angle(Formula::Angle2Vector(a)), a, 1e-3f);

    EXPECT_NEAR(Formula::GetYRotFromVec({1, 0}, {0, 0}), 90.0f, 1e-4f);
    EXPECT_NEAR(Formula::GetYRotFromVec({0, 0}, {1, 0}), -90.0f, 1e-4f);
    // Unlike Vector2Angle, this rotation is signed and grows counterclockwise: seen from the first
    // point, a target to the right gives -90 and one to the left 90.
    EXPECT_NEAR(Formula::GetRotFromVectors({0, 0}, {1, 0}), -90.0f, 1e-4f);
    EXPECT_NEAR(Formula::GetRotFromVectors({2, 2}, {2, 5}), 0.0f, 1e-4f);
    EXPECT_NEAR(Formula::GetRotFromVectors({0, 0}, {-1, 0}), 90.0f, 1e-4f);
}

TEST(FormulaGeometry, IsBetweenEitherOrderEndsIncluded) {
    struct Case { float v, s1, s2; bool expected; };
    const Case cases[] = {
        {5, 7, 3, true}, {3, 3, 7, true}, {7, 3, 7, true}, {8, 3, 7, false}, {2.9f, 7, 3, false}, {4, 4, 4, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Formula::isBetween(c.v, c.s1, c.s2), c.expected) << c.v << " in " << c.s1 << ".." << c.s2;
}

TEST(FormulaGeometry, SquaredDistancesAndCircles) {
    EXPECT_FLOAT_EQ(Formula::LengthDoubleVector2({1, 2}, {4, 6}), 25.0f);
    EXPECT_FLOAT_EQ(Formula::LengthDouble2(4, 6, 1, 2), 25.0f);

    // The comparison is strict: (3, 4) has the squared distance 9 + 16 = 25, equal to 5 x 5, and
    // counts as outside.
    EXPECT_FALSE(Formula::ContainPoint_inCircle({0, 0}, 5, {3, 4}));  // on the circle
    EXPECT_TRUE(Formula::ContainPoint_inCircle({0, 0}, 5, {3, 3.9f}));
    EXPECT_FALSE(Formula::ContainPoint_inCircle({0, 0}, 5, {6, 0}));

    EXPECT_FALSE(Formula::OverlapCircle_inCircle({0, 0}, 2, {5, 0}, 3));  // touching
    EXPECT_TRUE(Formula::OverlapCircle_inCircle({0, 0}, 2, {4.9f, 0}, 3));

    // The oval is half as tall: a vertical gap counts double.
    EXPECT_TRUE(Formula::OverlapOval_inCircle({0, 0}, 4, {9, 0}, 6));
    // The gap of 6 counts as 12, more than the radii's sum of 10, while the plain circles below
    // still overlap. A gap of 4.9 counts as 9.8 and just overlaps.
    EXPECT_FALSE(Formula::OverlapOval_inCircle({0, 0}, 4, {0, 6}, 6));
    EXPECT_TRUE(Formula::OverlapCircle_inCircle({0, 0}, 4, {0, 6}, 6));
    EXPECT_TRUE(Formula::OverlapOval_inCircle({0, 0}, 4, {0, 4.9f}, 6));
}

TEST(FormulaGeometry, PointInPolygon) {
    const std::vector<Vector2> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::vector<Vector2> triangle = {{0, 0}, {10, 0}, {5, 10}};
    // An L: the notch at the top right is outside.
    const std::vector<Vector2> ell = {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}};
    struct Case { const std::vector<Vector2>* poly; Vector2 p; bool expected; };
    // The triangle's (1, 8) and the L's (8, 8) lie inside the bounding boxes of their polygons, so
    // a box test alone would wrongly accept them.
    const Case cases[] = {
        {&square, {5, 5}, true},
        {&square, {10, 5}, true},   // on a vertical edge
        {&square, {0, 5}, true},
        {&square, {5, -1}, false},
        {&square, {5, 11}, false},
        {&square, {15, 5}, false},
        {&triangle, {5, 5}, true},
        {&triangle, {1, 8}, false},
        {&ell, {2, 8}, true},
        {&ell, {8, 2}, true},
        {&ell, {8, 8}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Formula::ContainPoint_inPoligon(*c.poly, c.p), c.expected) << c.p.x << "," << c.p.y;
    EXPECT_FALSE(Formula::ContainPoint_inPoligon({}, {0, 0}));
}

TEST(FormulaGeometry, SegmentCrossing) {
    struct Case { Vector2 a1, a2, b1, b2; bool expected; const char* what; };
    // Touching at an end counts as crossing, but parallel segments do not cross even where they
    // overlap. In the last case a's line meets b at (5, 5), past a's end at (4, 4), although the
    // boxes overlap.
    const Case cases[] = {
        {{0, 0}, {10, 10}, {0, 10}, {10, 0}, true, "an X"},
        {{0, 0}, {10, 0}, {5, 0}, {5, 5}, true, "touching at an end"},
        {{0, 0}, {10, 0}, {5, 0}, {15, 0}, false, "parallel and overlapping"},
        {{0, 0}, {10, 0}, {0, 1}, {10, 1}, false, "parallel"},
        {{0, 0}, {1, 1}, {5, 0}, {6, 1}, false, "apart"},
        {{0, 0}, {10, 10}, {12, 0}, {20, 5}, false, "boxes apart"},
        // b's line meets a at (5,5), past b's end at (4,6): boxes overlap, no crossing.
        {{0, 0}, {10, 10}, {0, 10}, {4, 6}, false, "crossing beyond b's end"},
        {{0, 0}, {4, 4}, {0, 10}, {10, 0}, false, "crossing beyond a's end"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Formula::IsCross(c.a1, c.a2, c.b1, c.b2), c.expected) << c.what;
        // The answer must not depend on which segment comes first, so each limit is probed from
        // both sides.
        EXPECT_EQ(Formula::IsCross(c.b1, c.b2, c.a1, c.a2), c.expected) << c.what << ", swapped";
    }
}

TEST(FormulaGeometry, OppositeAndRoughStep) {
    // The attacker is mirrored through the first point: 2 x (1, 2) - (4, 6) = (-2, -2).
    EXPECT_EQ(Formula::GetOppositePosOfAttacker({1, 2}, {4, 6}), Vector2(-2, -2));

    const Vector2 p{3, 4};
    // With no distance left the squared shares would be 0 / 0, yet the point must come back
    // unchanged.
    EXPECT_EQ(Formula::GetRoughPos_withSpeed(p, p, 100, 1), p);
    EXPECT_EQ(Formula::GetRoughPos_withSpeed({0, 0}, {3, 4}, 1000, 1), Vector2(3, 4));  // stops on t
    EXPECT_EQ(Formula::GetRoughPos_withSpeed({0, 0}, {-3, -4}, 1000, 1), Vector2(-3, -4));

    // The step is split by squared shares: 9 and 16 of 25.
    Vector2 q = Formula::GetRoughPos_withSpeed({0, 0}, {3, 4}, 5, 0.5f);
    // Speed x time is 2.5, so x moves 2.5 x 9 / 25 = 0.9 and y 2.5 x 16 / 25 = 1.6. The straight
    // path is only about 1.84 long, which is why the step is rough.
    EXPECT_FLOAT_EQ(q.x, 0.9f);
    EXPECT_FLOAT_EQ(q.y, 1.6f);
    q = Formula::GetRoughPos_withSpeed({10, 10}, {7, 6}, 5, 0.5f);
    EXPECT_FLOAT_EQ(q.x, 9.1f);
    EXPECT_FLOAT_EQ(q.y, 8.4f);
    // y's share (2000 / 101) would pass the target: it stops there, x moves its share.
    q = Formula::GetRoughPos_withSpeed({0, 0}, {1, 10}, 20, 1);
    // x moves 20 x 1 / 101. Each axis stops at the target on its own, and what y could not use is
    // not handed to x.
    EXPECT_NEAR(q.x, 0.1980198f, 1e-6f);
    EXPECT_FLOAT_EQ(q.y, 10.0f);
}

} // namespace
