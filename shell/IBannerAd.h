#pragma once
// The banner ad as the shell sees it. The ad handler of the server layer
// implements it on its scene object; the shell finds it when it needs it
// (engine::find_first<IBannerAd>()), so the shell does not depend on that
// layer. Without one, requesting and hiding do nothing.
class IBannerAd {
public:
    virtual ~IBannerAd() = default;
    // Loads a new banner at the top of the screen and shows it; no result.
    virtual void RequestBanner() = 0;
    virtual void HideBanner() = 0;
};
