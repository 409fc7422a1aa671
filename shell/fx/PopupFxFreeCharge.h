#pragma once
// Gems received for free (POPUP_FX_FREE_CHARGE), argument = the gems;
// closes itself 2.5 s (game time) after the latest show. Nothing opens it.
#include "shell/fx/PopupFxGemNotice.h"

class PopupFxFreeCharge : public PopupFxGemNotice {
public:
    PopupFxFreeCharge() : PopupFxGemNotice(POPUP::FX_FREE_CHARGE) {}

protected:
    // The game's own fixed text, in every language.
    std::string DescFormat() override { return "{0}개의 보석을 받았습니다."; }
};
