#pragma once
// The tables of mail and coupons, and of the dia credits they leave for the
// confirming dia request ("add_dia", "coupon_dia").
namespace backend {

class Database;

class GiftSchema {
public:
    static void Apply(Database& db);
};

} // namespace backend
