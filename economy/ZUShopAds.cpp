// The shop's rewarded videos (entries 0, 3 and 10) through the ad service
// stand-in, and the TNK ad network's rewarded callbacks.
#include <spdlog/spdlog.h>

#include "economy/ZUShopController.h"
#include "engine/App.h"
#include "server/KWAnalytics.h"
#include "shell/POPUP.h"
#include "shell/PopupManager.h"

namespace {

constexpr int SPEED2 = static_cast<int>(SHOP_INDEX::SPEED2_20M);
constexpr int POWER10 = static_cast<int>(SHOP_INDEX::POWERUP10_30M);
constexpr int GET_GOLD = static_cast<int>(SHOP_INDEX::GET_GOLD_FROM_ADS);

// The flag tells analytics whether the grant followed a watched video; without an analytics
// instance the event is dropped.
void SendAdEvent(int shopIndex, bool withAd)
{
    if (KWAnalytics* analytics = KWAnalytics::Instance())
        analytics->EventAd(shopIndex, withAd);
}

void ShowNoAd()
{
    if (PopupManager* pm = PopupManager::Instance())
        pm->Show(POPUP::NO_AD, 0, engine::Value(int32_t{0}));
}

} // namespace

void ZUShopController::ShowRewardedAd_Speed2() { ShowRewardedAd(SPEED2); }
void ZUShopController::ShowRewardedAd_PowerUp() { ShowRewardedAd(POWER10); }
void ZUShopController::ShowRewardedAd_GetGold() { ShowRewardedAd(GET_GOLD); }

void ZUShopController::ShowRewardedAd(int shopIndex)
{
    // Only the three video entries pass, so no other shop product can be granted through this
    // path.
    if (shopIndex != SPEED2 && shopIndex != POWER10 && shopIndex != GET_GOLD)
        return;
    platform::RewardedVideoAds& ads = engine::app().service<platform::RewardedVideoAds>();
    // An ad that is not ready takes the same route as a failed one, so the result handling stays
    // in one place.
    if (!ads.IsReady()) {
        HandleShowResult(shopIndex, platform::AdResult::NOT_READY);
        return;
    }
    // The result may arrive after the shop controller has gone; the reference is tested then, and
    // in that case nothing is granted.
    const engine::Ref<ZUShopController> self(this);
    ads.Show(REWARDED_PLACEMENT, [self, shopIndex](platform::AdResult result) {
        if (ZUShopController* shop = self.get())
            shop->HandleShowResult(shopIndex, result);
    });
}

void ZUShopController::HandleShowResult_SPEED2(platform::AdResult result) { HandleShowResult(SPEED2, result); }
void ZUShopController::HandleShowResult_POWERUP10(platform::AdResult result) { HandleShowResult(POWER10, result); }
void ZUShopController::HandleShowResult_GET_GOLD(platform::AdResult result) { HandleShowResult(GET_GOLD, result); }

// Decides the reward from the ad's outcome: a finished, failed or unready ad grants the entry, and
// only a skipped one gives nothing. The event's flag separates watched videos from grants without
// one.
void ZUShopController::HandleShowResult(int shopIndex, platform::AdResult result)
{
    switch (result) {
    case platform::AdResult::FINISHED:
        ProvideProducts(shopIndex);
        SendAdEvent(shopIndex, true);
        break;
    case platform::AdResult::FAILED:
    case platform::AdResult::NOT_READY:
        // Granted anyway, with the notice.
        ProvideProducts(shopIndex);
        ShowNoAd();
        SendAdEvent(shopIndex, false);
        break;
    case platform::AdResult::SKIPPED:
        spdlog::warn("Video was skipped - Do NOT reward the player");
        break;
    }
}

// The three entries differ in the last argument: speed and gold send an analytics event, the
// power-up does not.
void ZUShopController::HandleTNKShowResult_Speed2(bool skipped) { HandleTNKShowResult(SPEED2, skipped, true); }
void ZUShopController::HandleTNKShowResult_PowerUp(bool skipped) { HandleTNKShowResult(POWER10, skipped, false); }
void ZUShopController::HandleTNKShowResult_GetGold(bool skipped) { HandleTNKShowResult(GET_GOLD, skipped, true); }

// This network reports only skipped or not, so there is no failure case and no notice popup here.
void ZUShopController::HandleTNKShowResult(int shopIndex, bool skipped, bool sendsAdEvent)
{
    spdlog::info("ZUShopController: TNK rewarded result for entry {} (skipped {})", shopIndex, skipped);
    if (skipped) {
        spdlog::info("ZUShopController: TNK video skipped; no reward");
        return;
    }
    ProvideProducts(shopIndex);
    if (sendsAdEvent)
        SendAdEvent(shopIndex, true);
}

const engine::MethodTable* ZUShopController::method_table() const
{
    // Makes the three callbacks reachable by their text names, on top of those of Component. The
    // strings must match what the caller uses, so renaming a method alone does not change its
    // public name. The table is static, built on the first call, which keeps the returned pointer
    // valid.
    static const engine::MethodTable table(engine::Component::method_table(),
                                           {{"HandleTNKShowResult_Speed2", &ZUShopController::HandleTNKShowResult_Speed2},
                                            {"HandleTNKShowResult_PowerUp", &ZUShopController::HandleTNKShowResult_PowerUp},
                                            {"HandleTNKShowResult_GetGold", &ZUShopController::HandleTNKShowResult_GetGold}});
    return &table;
}
