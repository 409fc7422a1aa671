/*
 * Checks that each rewarded video request reports one result to its caller, on a later frame and
 * not inside Show. The fixture's clock decides when an ad ends: its frames advance the time and
 * then run the posted work.
 */
#include "ServiceFixture.h"

#include <vector>

#include "platform/RewardedVideoAds.h"

namespace platform::testing {
namespace {

using RewardedVideoAdsTest = ServiceFixture;

struct AdCase {
    AdBehaviour behaviour;
    AdResult expected;
};

TEST_F(RewardedVideoAdsTest, EveryOutcomeReachesItsCallerOnceAndNeverInsideShow)
{
    // Each behaviour gives readiness, the result and the play time in seconds. In the last row the
    // ad is not ready, which overrides its FINISHED result.
    const std::vector<AdCase> cases = {
        {{true, AdResult::FINISHED, 0.5}, AdResult::FINISHED},
        {{true, AdResult::FAILED, 0.5}, AdResult::FAILED},
        {{true, AdResult::SKIPPED, 0.5}, AdResult::SKIPPED},
        {{false, AdResult::FINISHED, 0.5}, AdResult::NOT_READY},
    };
    for (const AdCase& c : cases) {
        RewardedVideoAds ads;
        ads.SetBehaviour(c.behaviour);
        std::vector<AdResult> got;
        ads.Show("shop", [&got](AdResult r) { got.push_back(r); });
        EXPECT_TRUE(got.empty()) << "reported inside Show";
        // 60 frames of 1/60 s make about 1 s, twice the play time, so a second report would show
        // up too.
        Frames(60);
        ASSERT_EQ(got.size(), 1u) << static_cast<int>(c.expected);
        EXPECT_EQ(got[0], c.expected);
        EXPECT_FALSE(ads.IsPlaying());
    }
}

TEST_F(RewardedVideoAdsTest, AnAdEndsAfterItsPlayTimeNotBefore)
{
    RewardedVideoAds ads;
    ads.SetBehaviour({true, AdResult::FINISHED, 1.0});
    int calls = 0;
    ads.Show("box", [&calls](AdResult) { ++calls; });
    // 5 × 0.19 = 0.95 s is short of the 1.0 s play time; two more frames bring 1.33 s.
    Frames(5, 0.19);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(ads.IsPlaying());
    Frames(2, 0.19);
    EXPECT_EQ(calls, 1);
    Frames(30);
    EXPECT_EQ(calls, 1);
}

TEST_F(RewardedVideoAdsTest, ASecondAdWhilePlayingIsNotReadyAndTheFirstStillFinishes)
{
    RewardedVideoAds ads;
    std::vector<AdResult> first;
    std::vector<AdResult> second;
    ads.Show("a", [&first](AdResult r) { first.push_back(r); });
    // The refusal goes to the second caller alone and does not disturb the ad already playing.
    ads.Show("b", [&second](AdResult r) { second.push_back(r); });
    Frames(60);
    EXPECT_EQ(first, std::vector<AdResult>{AdResult::FINISHED});
    EXPECT_EQ(second, std::vector<AdResult>{AdResult::NOT_READY});
    EXPECT_EQ(ads.Played(), 1);
}

TEST_F(RewardedVideoAdsTest, TheCallerHearsOnceEvenWhenTheServiceIsGone)
{
    int calls = 0;
    {
        RewardedVideoAds ads;
        ads.Show("a", [&calls](AdResult) { ++calls; });
    }
    // The service was destroyed before any frame ran, yet its caller must still hear once, or it
    // would wait forever. The counter lives outside the block because the callback refers to it.
    Frames(60);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace platform::testing
