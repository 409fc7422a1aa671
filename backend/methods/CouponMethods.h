#pragma once
// "zaff_coupon"'s "coupon_use" and its diamond confirmation "coupon_dia"
// (of "zaff_start_new"). A coupon is used once per account (and a
// single-use coupon once at all); failed lookups count against the same
// attempt limit as transfer codes; diamond coupons are granted at once
// (PrepaidDia) and "coupon_dia" only confirms them.
#include "backend/RequestContext.h"

#include <nlohmann/json.hpp>

namespace backend {

class MethodRegistry;

class CouponMethods {
public:
    static constexpr size_t MAX_CPID_BYTES = 64;

    static void Register(MethodRegistry& registry);
    static nlohmann::json CouponUse(RequestContext& ctx);
    static nlohmann::json CouponDia(RequestContext& ctx);
};

} // namespace backend
