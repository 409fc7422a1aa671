#pragma once
// Marks the scene object of the rewarded-video service; the service itself
// is platform::RewardedVideoAds.
#include "engine/Component.h"

class ZUVungleManager : public engine::Component {};
