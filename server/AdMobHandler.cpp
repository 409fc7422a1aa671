/*
 * Gives the run one banner component and passes show and hide requests to its view. Instance and
 * awake share _api, which awake claims for the first component and Instance reads before searching
 * the scene or making an object.
 */
#include "server/AdMobHandler.h"

#include <spdlog/spdlog.h>

#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "server/ZUAdSettings.h"

engine::Ref<AdMobHandler> AdMobHandler::_api;

AdMobHandler& AdMobHandler::Instance()
{
    if (AdMobHandler* api = _api.get())
        return *api;
    if (AdMobHandler* found = engine::find_first<AdMobHandler>()) {
        _api = found;
        return *found;
    }
    return engine::create_object("AdMobHandler").add_component<AdMobHandler>();
}

void AdMobHandler::awake()
{
    // _api can already be this component when Instance found it before awake ran; the second test
    // keeps it from destroying itself.
    if (AdMobHandler* existing = _api.get(); existing && existing != this) {
        spdlog::warn("A singleton already exists! Destroying new one.");
        engine::destroy(this);
        return;
    }
    _api = this;
    engine::keep_across_loads(&game_object());
}

void AdMobHandler::RequestBanner()
{
    // The unit id is read only when the view is made, so a later ZUAdSettings::Set does not reach
    // it.
    if (!_bannerView)
        _bannerView = std::make_unique<platform::BannerAds>(ZUAdSettings::Current().bannerUnitId);
    _bannerView->LoadAndShow();
}

void AdMobHandler::HideBanner()
{
    if (_bannerView)
        _bannerView->Hide();
}
