#pragma once
// The static notice: no rewarded ad is ready (POPUP_NO_AD).
#include "shell/screens/PopupInert.h"

class PopupNoAds final : public PopupInert {};
