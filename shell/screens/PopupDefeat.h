#pragma once
// The static notice: a lost stage (POPUP_DEFEATED).
#include "shell/screens/PopupInert.h"

class PopupDefeat final : public PopupInert {};
