#pragma once
// The tables of the shop: each account's purchase count per catalogue entry
// (the rising prices and the purchase limits are counted here, never taken
// from the client) and the app-store orders already credited.
namespace backend {

class Database;

class ShopSchema {
public:
    static void Apply(Database& db);
};

} // namespace backend
