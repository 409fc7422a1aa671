#include "data/ZUExclusiveRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/Random.h"

namespace {

class ExclusiveRandom : public ::testing::Test {
protected:
    void SetUp() override {
        engine::rng().clear_script();
        engine::rng().Seed(7);
    }
    // Draws with removal until empty, sorted.
    std::vector<int32_t> DrainSorted() {
        std::vector<int32_t> got;
        while (r.Count() > 0)
            got.push_back(r.GetExclusive(true));
        std::sort(got.begin(), got.end());
        return got;
    }
    ZUExclusiveRandom r;
};

TEST_F(ExclusiveRandom, DrawsWithRemovalGiveEachCandidateOnce) {
    r.SetRange(0, 5);
    EXPECT_EQ(DrainSorted(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(r.GetExclusive(true), -1);  // empty: defined, draws nothing
    EXPECT_EQ(r.Count(), 0);

    r.SetRange(-2, 2);
    EXPECT_EQ(DrainSorted(), (std::vector<int32_t>{-2, -1, 0, 1}));
}

TEST_F(ExclusiveRandom, SetRangeReplacesAndEmptyRanges) {
    r.SetRange(0, 10);
    r.SetRange(3, 6);
    EXPECT_EQ(DrainSorted(), (std::vector<int32_t>{3, 4, 5}));
    r.SetRange(3, 3);
    EXPECT_EQ(r.Count(), 0);
    r.SetRange(5, 2);
    EXPECT_EQ(r.Count(), 0);
}

TEST_F(ExclusiveRandom, Exclusions) {
    r.SetRange(0, 5);
    r.ExclusiveInt(9);  // not a candidate: nothing changes
    EXPECT_EQ(r.Count(), 5);
    r.ExclusiveIntList(std::vector<int32_t>{1, 3, 3, 9});
    EXPECT_EQ(DrainSorted(), (std::vector<int32_t>{0, 2, 4}));
}

TEST_F(ExclusiveRandom, DrawWithoutRemovalKeepsTheListAndIsUniform) {
    r.SetRange(10, 14);
    int counts[4] = {};
    for (int i = 0; i < 4000; ++i) {
        const int32_t v = r.GetExclusive(false);
        ASSERT_GE(v, 10);
        ASSERT_LT(v, 14);
        ++counts[v - 10];
    }
    EXPECT_EQ(r.Count(), 4);
    for (int c : counts)
        EXPECT_NEAR(c, 1000, 150);
}

TEST_F(ExclusiveRandom, DrawsFollowTheSharedSource) {
    r.SetRange(0, 5);
    engine::rng().queue_int(3);
    engine::rng().queue_int(0);
    EXPECT_EQ(r.GetExclusive(true), 3);  // position 3 of 0..4
    EXPECT_EQ(r.GetExclusive(true), 0);  // position 0 of 0, 1, 2, 4

    auto run = [&] {
        engine::rng().Seed(99);
        r.SetRange(0, 12);
        std::vector<int32_t> order;
        while (r.Count() > 0)
            order.push_back(r.GetExclusive(true));
        return order;
    };
    EXPECT_EQ(run(), run());
}

} // namespace
