#pragma once
// POPUP_OPTION_COUPON ("UI/Popup/Option Coupon"): the coupon typed on its
// keypad (ZUCouponButton), sent to the backend, and the outcome: the
// currency or diamonds received, a random minion of the coupon table, or
// why the coupon was refused. The typed code stays after an error, for
// correction, and is emptied after a success.
#include <array>
#include <string>

#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "engine/Value.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"
#include "shell/ZUValueReciever.h"

class PopupOptionCoupon : public ZUValueReciever, public IPopup {
public:
    // The minion data indexes a random-minion coupon draws from.
    static constexpr std::array<int, 14> COUPON_MINIONS = {119, 120, 121, 122, 124, 125, 126,
                                                           128, 129, 130, 131, 133, 134, 135};
    // Codes of this length or shorter are not sent.
    static constexpr size_t MIN_SENT_LENGTH_EXCLUSIVE = 6;
    // GetLastCoupon texts shorter than this are no coupon.
    static constexpr size_t MIN_LAST_COUPON_LENGTH = 7;

    engine::Ref<engine::Text> _currCoupon;
    engine::Ref<engine::Text> _lastCoupon;
    engine::Ref<engine::Text> _tWarnning;
    engine::Ref<engine::Button> _btnConfirm;
    bool isLoad = false;

    void GoActive() override;
    void GoActive(PopupAction) override {}
    // The keypad changed the code (the value is not used).
    void Notify(int value) override;
    void ClickCoupon();
    // COUPON_USE: an error, or the reward.
    void NotifyReq(const engine::Value& dict);

    // The message key of a coupon error number of the notification.
    static const char* ErrorMessageKey(int errorCode);

    const engine::MethodTable* method_table() const override;

protected:
    void start() override;

private:
    void ShowCurrCoupon();
    // Empties the typed code and shows it so.
    void ClearTypedCoupon();
    void ShowLastCoupon();
    void ShowMessage(const char* key);
};
