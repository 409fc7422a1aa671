/*
 * Shows the payout of a won PVP battle. The rating gain and the honor come from the popup's
 * parameter, the current rating from the PVP controller and the diamonds from a fixed constant.
 */
#include "modes/screens/PopupWinPvp.h"

#include "data/Defs.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "modes/ZUPVPController.h"
#include "modes/screens/PvpTexts.h"
#include "shell/PanelParam.h"

void PopupWinPvp::GoActive()
{
    const PanelParam* param = game_object().get<PanelParam>();
    if (!param)
        return;
    using engine::text::format;
    const ZUPVPController* pvp = ZUPVPController::Find();
    PvpTexts::Set(_txtPvpReward.get(), format("+{0}", param->GetParam()));
    // The rating falls back to 0 when there is no controller, while the other three lines don't
    // depend on it.
    PvpTexts::Set(_txtPvpRating.get(), format("{0} {1}", PvpTexts::Localized("uiPvpCurrRating:"),
                                              pvp ? pvp->GetPvpRating() : 0));
    PvpTexts::Set(_txtPvpDia.get(), format("{0}", Defs::REWARD_DIA_FOR_PVP_WIN));
    PvpTexts::Set(_txtPvpHonor.get(), format("{0}", param->GetParamObj().as_int64()));
}
