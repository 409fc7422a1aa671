#pragma once
// The static notice: waiting for the offer wall (POPUP_WAITING).
#include "shell/screens/PopupInert.h"

class PopupWaiting final : public PopupInert {};
