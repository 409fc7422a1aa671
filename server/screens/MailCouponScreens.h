#pragma once
// The screen resources of mail and coupons: the mailbox ("UI/Popup/Mail
// Box") with its row template ("UI/Popup/Mail Cell"), the mail detail
// ("UI/Popup/Mail Detail") and the coupon popup with its keypad
// ("UI/Popup/Option Coupon"). Registering replaces their placeholders.
#include "engine/ResourceRegistry.h"

namespace MailCouponScreens {

void Register(engine::ResourceRegistry& registry);

} // namespace MailCouponScreens
