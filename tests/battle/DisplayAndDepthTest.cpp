/*
 * Checks three small display helpers through the numbers they return: the hit-point bar, the depth
 * given to objects by layer and height, and the line through two points. The bar tests run on an
 * instance made from a registered template inside a test harness, and read the result from the
 * scales and colours of its child objects. The depth and line tests need no harness. Many cases
 * sit on the edges: hit points below zero or above the maximum, a maximum of zero, and vertical or
 * horizontal lines.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BattleFixture.h"
#include "battle/DirectionLine.h"
#include "battle/ZUZOrderController.h"
#include "engine/anim/SpriteRenderer.h"

namespace {

class DisplayBarTest : public ::testing::Test {
protected:
    DisplayBarTest()
    {
        // The template must be registered before the build below instantiates it by path.
        DisplayBar::RegisterTemplate(h.app().resources());
        h.build([this] { bar = h.app().resources().instantiate(DisplayBar::TEMPLATE_PATH)->get<DisplayBar>(); });
    }
    // The horizontal scale is what hit points change, so it stands for the visible length of the
    // bar.
    float BarScale() const { return bar->GetBarObject()->local_scale().x; }

    engine::testing::TestHarness h;
    // Points into the scene held by h and is valid only as long as that is.
    DisplayBar* bar = nullptr;
};

TEST_F(DisplayBarTest, TheBarFollowsHitPointsWithoutACapAndNeverBelowZero)
{
    ASSERT_NE(bar, nullptr);
    float halfX = 0;
    bar->InitBarInfo(200, Defs::SIZE_HP_BAR::NORMAL, halfX);
    // NORMAL has a full scale of 3, and the call hands back half of the resulting width through
    // halfX.
    EXPECT_FLOAT_EQ(halfX, DisplayBar::BAR_SPRITE_WIDTH * 3 * 0.5f);
    EXPECT_FLOAT_EQ(BarScale(), 3.0f);
    EXPECT_FLOAT_EQ(bar->GetBackground()->local_scale().x, 3.0f);
    struct Case {
        float hp, shown, scale;
    };
    // With a maximum of 200 the scale is hp / 200 x 3: 100 gives 1.5 and 400 gives 6, twice the
    // full length. -5 is stored as 0, so the scale cannot turn negative.
    for (auto c : {Case{100, 100, 1.5f}, Case{-5, 0, 0}, Case{400, 400, 6.0f}}) {
        bar->SetHP(c.hp);
        EXPECT_FLOAT_EQ(bar->GetCurrHP(), c.shown) << c.hp;
        EXPECT_FLOAT_EQ(BarScale(), c.scale) << c.hp;
    }
    EXPECT_FLOAT_EQ(bar->GetBackground()->local_scale().x, 3.0f) << "the background keeps the full length";
}

TEST_F(DisplayBarTest, AZeroMaximumLeavesTheBarAsItWas)
{
    float halfX = 0;
    bar->InitBarInfo(100, Defs::SIZE_HP_BAR::SMALL, halfX);
    bar->SetHP(50); // scale 1
    // Dividing by this maximum would give no usable ratio, so the scale of 1 has to survive both
    // this call and the next SetHP, although the hit points themselves are still taken over as 30.
    bar->InitBarInfo(0, Defs::SIZE_HP_BAR::BIG, halfX);
    EXPECT_FLOAT_EQ(BarScale(), 1.0f);
    bar->SetHP(30);
    EXPECT_FLOAT_EQ(BarScale(), 1.0f);
    EXPECT_FLOAT_EQ(bar->GetCurrHP(), 30.0f);
    EXPECT_FALSE(std::isnan(bar->GetCurrXScale()));
}

TEST_F(DisplayBarTest, SizeClassesScaleTheWidthInProportion)
{
    float minHalf = 0, maxHalf = 0;
    bar->InitBarInfo(10, Defs::SIZE_HP_BAR::MIN, minHalf);
    bar->InitBarInfo(10, Defs::SIZE_HP_BAR::MAX, maxHalf);
    // The full scale is 1 for MIN and 7 for MAX, and the half width handed back grows by the same
    // factor.
    EXPECT_FLOAT_EQ(maxHalf, 7 * minHalf);
    EXPECT_FLOAT_EQ(BarScale(), 7.0f);
}

TEST_F(DisplayBarTest, ColourGoesToTheBarOnly)
{
    auto* bg = bar->GetBackground()->get<engine::SpriteRenderer>();
    engine::Color before = bg->color();
    bar->ResetBarColor({0, 1, 0, 1});
    EXPECT_EQ(bar->GetBarObject()->get<engine::SpriteRenderer>()->color(), (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(bg->color(), before);
}

TEST(ZUZOrderControllerTest, DepthByLayerAndHeight)
{
    struct Case {
        float (*fn)(Vector2);
        float y, z;
    };
    // Depth is y / 100 plus a base for the layer: 0 for ground, -200 for bullets, 100 for under,
    // -100 for wings and -300 for effects. Under at y -100 gives -1 + 100 = 99. The x passed in is
    // 123 throughout and must not matter.
    const Case cases[] = {
        {ZUZOrderController::GetZOrderForGroundObject, 10, 0.1f},
        {ZUZOrderController::GetZOrderForGroundObject, 20, 0.2f},
        {ZUZOrderController::GetZOrderForGroundObject, 0, 0.0f},
        {ZUZOrderController::GetZOrderForBullet, 0, -200.0f},
        {ZUZOrderController::GetZOrderForUnder, -100, 99.0f},
        {ZUZOrderController::GetZOrderForWing, 100, -99.0f},
        {ZUZOrderController::GetZOrderForFX, 0, -300.0f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(c.fn({123, c.y}), c.z) << c.y;
    EXPECT_FLOAT_EQ(ZUZOrderController::GetZOrderForGUI(5), -305.0f);
    // A lower object on the same layer is in front; a nearer layer wins
    // against a much lower object of the layer behind.
    EXPECT_LT(ZUZOrderController::GetZOrderForGroundObject({0, 10}),
              ZUZOrderController::GetZOrderForGroundObject({0, 20}));
    // The bullet lies at 9 - 200 = -191 and the ground object at -9, so the layer decides although
    // the bullet is 1800 higher.
    EXPECT_LT(ZUZOrderController::GetZOrderForBullet({0, 900}),
              ZUZOrderController::GetZOrderForGroundObject({0, -900}));
}

TEST(DirectionLineTest, SlopedVerticalAndHorizontalLines)
{
    DirectionLine line;
    // Starts at a value the line cannot give, so the 0 below proves that the call wrote it.
    float v = -1;
    EXPECT_TRUE(line.GetYFromX(5, v)) << "before any reset it is y = 0";
    EXPECT_EQ(v, 0.0f);

    line.ResetInfo({0, 0}, {2, 4});
    EXPECT_FLOAT_EQ(line.GetSlope(), 2.0f);
    EXPECT_FLOAT_EQ(line.GetIntercept(), 0.0f);
    // At y 10 the line is at x 5, outside 0 to 4. The result says so, but the value is written all
    // the same.
    EXPECT_FALSE(line.GetXFromY(10, 0, 4, v));
    EXPECT_FLOAT_EQ(v, 5.0f);
    EXPECT_TRUE(line.GetXFromY(6, 4, 0, v)) << "bounds in either order, inclusive";
    EXPECT_FLOAT_EQ(v, 3.0f);
    // The range holds the single value 2, and the line passes through it at x 1.
    EXPECT_TRUE(line.GetYFromX(1, 2, 2, v));
    EXPECT_FLOAT_EQ(v, 2.0f);

    line.ResetInfo({3, 1}, {3, 9});
    EXPECT_TRUE(line.IsXOnly());
    EXPECT_FLOAT_EQ(line.GetXFromY(-50), 3.0f);
    // A vertical line has no single y for an x. Preset to 7 to show that the failing call
    // overwrites the output with 0 instead of leaving it.
    v = 7;
    EXPECT_FALSE(line.GetYFromX(3, v));
    EXPECT_EQ(v, 0.0f);
    EXPECT_FALSE(line.GetYFromX(3, -10, 10, v));

    line.ResetInfo({-4, 2}, {6, 2});
    EXPECT_FALSE(line.IsXOnly());
    float x = line.GetXFromY(2);
    EXPECT_TRUE(std::isfinite(x)) << "no division by a zero slope";
    // Every x lies on a line of constant y, so there is no answer to put within bounds: the call
    // fails, but must still leave a finite number.
    EXPECT_FALSE(line.GetXFromY(2, -100, 100, v));
    EXPECT_TRUE(std::isfinite(v));
    EXPECT_TRUE(line.GetYFromX(100, v));
    EXPECT_FLOAT_EQ(v, 2.0f);
}

} // namespace
