/*
 * Redeems coupons and confirms their diamonds. CouponUse checks the attempt limit, finds the
 * coupon, tests expiry and earlier use, then records the use and grants any diamonds. CouponDia is
 * the later confirmation and passes straight to PrepaidDia under the same source.
 */
#include "backend/methods/CouponMethods.h"

#include "backend/CouponStore.h"
#include "backend/DiaCredits.h"
#include "backend/JsonFields.h"
#include "backend/MethodRegistry.h"
#include "backend/methods/PrepaidDia.h"
#include "backend/methods/TransferAttemptLimit.h"

#include <string>

namespace backend {

namespace {
constexpr const char* REPLY_USE = "coupon_use";
constexpr const char* REPLY_DIA = "coupon_dia";

// Failures count per account only, apart from the transfer codes', so no
// number of strangers' wrong coupons refuses anyone else.
TransferAttemptLimit CouponLimit(RequestContext& ctx)
{
    // The COUPONS scope keeps these failures apart from other uses of the limit.
    return TransferAttemptLimit(ctx.db, ctx.now, TransferAttemptLimit::Scope::COUPONS);
}
std::string AttemptClient(const RequestContext& ctx) { return TransferAttemptLimit::AccountClient(ctx.account->uid); }
bool AttemptsExhausted(RequestContext& ctx) { return CouponLimit(ctx).Exhausted(AttemptClient(ctx)); }
void RecordFailedAttempt(RequestContext& ctx) { CouponLimit(ctx).RecordFailure(AttemptClient(ctx)); }

nlohmann::json Failure(const char* errorCode) { return {{"method", REPLY_USE}, {"result", 0}, {"errorCode", errorCode}}; }
} // namespace

void CouponMethods::Register(MethodRegistry& registry)
{
    registry.Add(MethodRegistry::COUPON, "coupon_use", {REPLY_USE, MethodAccess::ACCOUNT, CouponUse});
    registry.Add(MethodRegistry::START_NEW, "coupon_dia", {REPLY_DIA, MethodAccess::ACCOUNT_ON_DEVICE, CouponDia});
}

nlohmann::json CouponMethods::CouponUse(RequestContext& ctx)
{
    // Comes before the lookup, so an exhausted account learns nothing about a further code, even a
    // valid one.
    if (AttemptsExhausted(ctx))
        return Failure("too_many_attempts");
    const auto typed = JsonFields::Text(ctx.request, "cpid", MAX_CPID_BYTES);
    const auto code = typed ? Coupon::Normalize(*typed) : std::nullopt;
    CouponStore store(ctx.db, ctx.now);
    const auto coupon = code ? store.Find(*code) : std::nullopt;
    if (!coupon) {
        // Malformed and unknown codes answer alike.
        RecordFailedAttempt(ctx);
        return Failure("can_not_find");
    }
    const std::string& uid = ctx.account->uid;
    // The expiry second itself is already too late; a coupon without an expiry skips this test.
    if (coupon->expiresAt && ctx.now >= *coupon->expiresAt)
        return Failure("expired_coupon");
    // Tested before the single-use rule, so the account that used such a coupon gets
    // "already_used" and others get "someone_already_used". Neither refusal counts as a failed
    // attempt.
    if (store.UsedBy(*coupon, uid))
        return Failure("already_used");
    if (coupon->globalOnce && coupon->uses > 0)
        return Failure("someone_already_used");

    store.RecordUse(*coupon, uid);
    // Other tokens are granted nothing here; the reply just names the token and value.
    if (coupon->token == Coupon::TOKEN_DIAMOND)
        PrepaidDia::Grant(ctx, DiaCredits::SOURCE_COUPON, coupon->value);
    // Echoes the code as typed, not its normalized form. A found coupon implies typed holds a
    // value.
    return {{"method", REPLY_USE}, {"result", 1}, {"token", coupon->token}, {"value", coupon->value}, {"coupon", *typed}};
}

nlohmann::json CouponMethods::CouponDia(RequestContext& ctx)
{
    return PrepaidDia::Confirm(ctx, REPLY_DIA, DiaCredits::SOURCE_COUPON);
}

} // namespace backend
