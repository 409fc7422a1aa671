// The coupon requests: the code itself, and the confirmation of a diamond
// coupon's dia.
#include "server/ZULambdaAPI.h"

#include <string>

#include "server/ZUReplyFields.h"
#include "state/ZULocalUser.h"

namespace {
namespace js = engine::json;

// Sends a coupon code and turns the reply into a reward and a COUPON_USE notification.
// ResponseCouponUse handles refusals and ungrantable rewards first, then grants by kind. An
// ordinary currency is added at once, while diamonds start a second request through CallCouponDia,
// whose reply reaches ResponseCouponDia. Listeners get either an "errorCode" or a "token" with its
// "value", under the same "req" number.
constexpr int32_t REQ_COUPON_USE = static_cast<int32_t>(ZU_REQUEST::COUPON_USE);
constexpr int32_t TOKEN_RANDOM_MINION = 100;
constexpr int32_t ERROR_OTHER = 5;

// Listeners receive this number instead of the server's text. An unknown or empty code falls
// through to ERROR_OTHER.
int32_t ErrorNumber(const std::string& code)
{
    if (code == "can_not_find")
        return 0;
    if (code == "expired_coupon")
        return 1;
    if (code == "someone_already_used")
        return 2;
    if (code == "need_uid")
        return 3;
    if (code == "already_used")
        return 4;
    return ERROR_OTHER;
}

engine::Value Note(engine::ValueMap extra)
{
    engine::ValueMap note{{"req", REQ_COUPON_USE}};
    note.insert(note.end(), extra.begin(), extra.end());
    return engine::Value(std::move(note));
}
} // namespace

bool ZULambdaAPI::CallUseCoupon(const std::string& coupon)
{
    Json req = NewRequest("coupon_use");
    req["cpid"] = coupon;
    return CallLambda(AWS_FUNC_COUPON, req.dump());
}

bool ZULambdaAPI::CallCouponDia(int addDia)
{
    Json req = NewRequest("coupon_dia");
    // The amount travels as "add_dia" with a cost of 0. The local balance stays as it is until
    // SynchDia adopts "server_dia" from the reply.
    PreProcessForDia(req, 0, addDia);
    return QueueLambda(AWS_FUNC_START, req.dump());
}

void ZULambdaAPI::ResponseCouponUse(const Json& dict)
{
    // A missing "result" also reads as 0 and is handled as a refusal.
    if (js::get_int(dict, "result") == 0) {
        const int32_t code = ErrorNumber(js::has(dict, "errorCode") ? js::get_text(dict, "errorCode") : std::string());
        NotifyRequest(ZU_REQUEST::COUPON_USE, Note({{"errorCode", code}}));
        return;
    }
    // The reward's kind must be named: a missing or unusable token is no
    // gold coupon.
    const std::optional<int32_t> kind = ZUReplyFields::Int(dict, "token");
    // The lower limit of 1 leaves amount empty for a value of 0, which fails the check below.
    const std::optional<int32_t> amount = ZUReplyFields::Int(dict, "value", 1);
    const bool currency = kind && *kind < static_cast<int32_t>(TOKEN::MAX);
    const bool minion = kind && *kind == TOKEN_RANDOM_MINION;
    // A reward the game cannot give (an unknown kind, nothing or less) is
    // an error: no currency is ever taken away by a reply.
    if (!minion && !(currency && amount)) {
        NotifyRequest(ZU_REQUEST::COUPON_USE, Note({{"errorCode", ERROR_OTHER}}));
        return;
    }
    // Past the check above, kind is set, and amount is set too unless this is a minion, so both
    // dereferences are valid.
    const int32_t token = *kind;
    const int32_t value = minion ? js::get_int(dict, "value") : *amount;
    ZULocalUser& user = ZULocalUser::Instance();
    user.SetLastCoupon(js::get_text(dict, "coupon"));
    if (token == TOKEN_RANDOM_MINION) {
        NotifyRequest(ZU_REQUEST::COUPON_USE, Note({{"token", token}, {"value", value}}));
    } else if (static_cast<TOKEN>(token) == TOKEN::DIAMOND) {
        // No notification here: ResponseCouponDia sends it once the server has answered.
        CallCouponDia(value);
    } else {
        user.AddToken(static_cast<TOKEN>(token), ZUDouble(value));
        NotifyRequest(ZU_REQUEST::COUPON_USE, Note({{"token", token}, {"value", value}}));
    }
}

void ZULambdaAPI::ResponseCouponDia(const Json& dict)
{
    SynchDia(dict);
    if (js::has(dict, "add_dia"))
        NotifyRequest(ZU_REQUEST::COUPON_USE,
                      Note({{"token", static_cast<int32_t>(TOKEN::DIAMOND)}, {"value", js::get_int(dict, "add_dia")}}));
}
