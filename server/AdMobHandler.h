#pragma once
// The banner ad shown while the exit popup is open: a medium rectangle
// (300 x 250) at the top of the screen for the configured ad unit. Its view is
// made on the first request, then reloaded and shown on every request and
// hidden when the exit popup closes. A load that fills nothing shows nothing.
//
// One per run, on a scene object "AdMobHandler" that Instance() makes when
// there is none and that is kept across scene loads; a second one destroys
// itself.
#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "platform/BannerAds.h"
#include "shell/IBannerAd.h"

class AdMobHandler : public engine::Component, public IBannerAd {
public:
    static constexpr int BANNER_WIDTH = 300;
    static constexpr int BANNER_HEIGHT = 250;

    static AdMobHandler& Instance();

    void RequestBanner() override;
    void HideBanner() override;

    // The banner view, null before the first request.
    platform::BannerAds* BannerView() const { return _bannerView.get(); }

protected:
    void awake() override;

private:
    static engine::Ref<AdMobHandler> _api;
    std::unique_ptr<platform::BannerAds> _bannerView;
};
