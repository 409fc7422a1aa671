/*
 * Shows what a rebirth would earn and sends the request for a normal or double one. The display
 * and both requests take their figures from Current, which works them out anew from the floor and
 * the medal-buff purchases. A request therefore uses the state at the press, even if the text was
 * written earlier.
 */
#include "economy/tutorial/PopupRebirth.h"

#include "data/RebirthMedals.h"
#include "economy/tutorial/RebirthRequest.h"
#include "engine/Text.h"
#include "shell/PopupManager.h"
#include "shell/screens/PopupCommon.h"
#include "state/ZULocalUser.h"

namespace {

RebirthMedals::Reward Current()
{
    return RebirthMedals::For(ZULocalUser::Instance().GetCurrentFloor(), RebirthRequest::MedalBuffPurchases());
}

} // namespace

std::string PopupRebirth::RewardText(int base, int bonus)
{
    // Without a bonus the plain number stands alone; base 120 and bonus 30 give "120" followed by
    // a coloured "+30".
    if (bonus <= 0)
        return engine::text::format("{0}", base);
    return engine::text::format("{0} <color=#885A00FF>+{1}</color>", base, bonus);
}

void PopupRebirth::awake()
{
    if (auto* b = _btnRebirth.get()) {
        b->on_click.remove_all();
        b->on_click.add([this] { Rebirth(); }, engine::Ref<engine::Object>(this));
    }
    if (auto* b = _btnRebirthTwice.get()) {
        b->on_click.remove_all();
        b->on_click.add([this] { RebirthTwice(); }, engine::Ref<engine::Object>(this));
    }
}

void PopupRebirth::GoActive()
{
    const RebirthMedals::Reward reward = Current();
    if (auto* t = _tRebirthReward.get())
        t->set_text(RewardText(reward.base, reward.bonus));
    if (auto* t = _tRewardTwice.get())
        t->set_text(engine::text::format("{0}", DOUBLE_PRICE_DIA));
}

bool PopupRebirth::Rebirth() { return RebirthRequest::Send(RebirthMedals::Asked(Current(), false), false); }

bool PopupRebirth::RebirthTwice()
{
    // Checked before sending, so too little dia brings up a notice and returns false without a
    // request. Exactly 500 is enough. Nothing is deducted here.
    if (ZULocalUser::Instance().GetToken(TOKEN::DIAMOND).GetDouble() < DOUBLE_PRICE_DIA) {
        if (PopupManager* pm = PopupManager::Instance())
            pm->Show(POPUP::COMMON, static_cast<uint32_t>(PopupCommon::TYPE::ONLY_CONFIRM),
                     engine::Value(static_cast<int32_t>(PopupCommon::DESC::NOT_ENOUGH_DIA)));
        return false;
    }
    return RebirthRequest::Send(RebirthMedals::Asked(Current(), true), true);
}
