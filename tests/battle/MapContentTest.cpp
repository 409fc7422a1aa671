/*
 * Loads each map of the catalog and checks that it can be played, then compares the catalog with
 * the description files on disk. For each map the description's points and area go into a path
 * controller, which then answers the questions about road, towers and boxes. At the end a walker
 * follows the road from one portal to the other. The catalog test works without a harness and
 * catches descriptions and names that have no counterpart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "battle/PathController.h"
#include "battle/ZUMapCatalog.h"
#include "battle/ZUMapDescription.h"
#include "battle/ZUMapFields.h"
#include "battle/ZUMovePath.h"
#include "data/Formula.h"
#include "engine/Objects.h"
#include "engine/testing/TestHarness.h"

namespace {

// The view is 640 units wide; a map lower than 760 would make the camera widen.
constexpr float kViewWidth = 640;
constexpr float kMinHeight = 760;
// Guards walk back to their tower from up to this far.
constexpr float kGuardReach = 700;

class MapContentTest : public ::testing::TestWithParam<std::string> {
protected:
    // Init must come before any ResetPaths. googletest builds a new fixture for each map, so no
    // path is left over from the one before.
    MapContentTest() : h({}, ZU_TEST_CONTENT_DIR)
    {
        h.build([this] {
            pc = &engine::create_object("PathC").add_component<PathController>();
            pc->Init();
        });
        h.step();
    }
    engine::testing::TestHarness h;
    PathController* pc = nullptr;
};

TEST_P(MapContentTest, PassesTheCheckAndPlaysWell)
{
    const std::string& name = GetParam();
    std::string error;
    auto d = ZUMapDescription::Load(name, &error);
    ASSERT_TRUE(d) << error;

    // The six values are width, height, left, bottom, right and top. A map of 1000 by 800 reads
    // 1000, 800, -500, -400, 500, 400.
    auto e = ZUMapFields::Read(d->info, 6).values;
    const float w = e[4] - e[2], hgt = e[5] - e[3];
    EXPECT_FLOAT_EQ(e[0], w) << name;
    EXPECT_FLOAT_EQ(e[1], hgt) << name;
    EXPECT_FLOAT_EQ(e[2], -e[4]) << name << " is centred on the origin";
    EXPECT_FLOAT_EQ(e[3], -e[5]) << name << " is centred on the origin";
    EXPECT_GE(w, kViewWidth) << name;
    EXPECT_GE(hgt, kMinHeight) << name;

    pc->ResetPaths(d->pathpoint, d->area);
    const int n = pc->GetCountPoints();
    const Vector2 own = pc->GetPosFirstPos(1), enemy = pc->GetPos_AtLastPoint(1);
    EXPECT_NE(own, enemy);
    // On a mirrored map both portals lie on the left and the road turns back, so x cannot keep
    // rising as it must on the others.
    if (ZUMapCatalog::IsMirrored(name)) {
        // Both sides spawn to the right of their portal.
        EXPECT_GT(pc->GetPos_AtPoint(2).x, own.x) << name;
        EXPECT_GT(pc->GetPos_AtPoint(n - 3).x, enemy.x) << name;
        EXPECT_LT(own.x, 0) << name;
        EXPECT_LT(enemy.x, 0) << name;
    } else {
        for (int i = 1; i < n; ++i)
            EXPECT_GT(pc->GetPos_AtPoint(i).x, pc->GetPos_AtPoint(i - 1).x) << name << " runs left to right";
    }
    // Distance values fall toward the enemy end.
    for (int i = 1; i < n; ++i)
        EXPECT_LT(pc->GetDistance_AtPoint(i), pc->GetDistance_AtPoint(i - 1)) << name;

    for (const auto& t : d->towerpos) {
        Vector2 p = ZUMapFields::ReadPoint(t);
        int closest = pc->GetIdx_ClosestFrom(p);
        // The length is left squared, so the reach is squared too: 700 becomes 490000.
        EXPECT_LT(Formula::LengthDoubleVector2(p, pc->GetPos_AtPoint(closest)), kGuardReach * kGuardReach) << t;
        EXPECT_FALSE(pc->IsOnArea(p)) << name << ": tower " << t << " stands beside the road, not on it";
        EXPECT_TRUE(p.x > e[2] && p.x < e[4] && p.y > e[3] && p.y < e[5]) << t;
    }
    for (const auto& b : d->boxpos)
        EXPECT_TRUE(pc->IsOnArea(ZUMapFields::ReadPoint(b))) << name << ": box " << b << " lies on the road";

    // A walker from the own portal reaches the enemy end, on the road all the way.
    ZUMovePath walk;
    walk.InitInfo(pc, 100, true, {0, 0});
    Vector2 at = own;
    walk.ResetInfo(at, pc->GetPos_AtLastPoint(0), 100);
    bool arrived = false;
    // At most 7200 steps, so a walker that gets stuck fails the test instead of hanging it.
    for (int i = 0; i < 60 * 120 && !arrived; ++i) {
        h.step();
        bool left, lr;
        // Moves the point one step and returns true at the end of the path. The new point must be
        // handed back to the walk before the next step.
        arrived = walk.Calc_NextPos(at, left, lr);
        walk.Reset_CurrPos(at);
        if (!arrived) {
            ASSERT_TRUE(pc->IsOnArea(at)) << name << " left the road at " << at.x << ", " << at.y;
        }
    }
    EXPECT_TRUE(arrived) << name;
}

// The map name becomes the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(AllMaps, MapContentTest, ::testing::ValuesIn(std::vector<std::string>(ZUMapCatalog::ALL_MAPS.begin(), ZUMapCatalog::ALL_MAPS.end())),
                         [](const auto& info) { return info.param; });

} // namespace

namespace {

TEST(MapCatalogTest, EveryAuthoredDescriptionIsAMapTheGameKnows)
{
    std::set<std::string> known(ZUMapCatalog::ALL_MAPS.begin(), ZUMapCatalog::ALL_MAPS.end());
    EXPECT_EQ(known.size(), ZUMapCatalog::ALL_MAPS.size()) << "no name twice";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(ZU_TEST_SOURCE_DIR) / "content/maps")) {
        std::string file = entry.path().filename().string();
        // Zero as the search position makes this a prefix test; substr(5) below then cuts off
        // exactly "info_".
        if (file.rfind("info_", 0) != 0)
            continue;
        ++files;
        EXPECT_TRUE(known.count(file.substr(5))) << file << " is not a map of the game";
    }
    // Every file is already known by name, so equal counts also prove that no map lacks its
    // description.
    EXPECT_EQ(files, static_cast<int>(known.size()));
    for (auto m : ZUMapCatalog::MIRRORED_MAPS)
        EXPECT_TRUE(known.count(std::string(m))) << m;
}

} // namespace
