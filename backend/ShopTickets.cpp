/*
 * Works out the two shop tickets from a stored count and refill time, with no timer running.
 * Refill changes the account in memory only, so a caller that gets true has to store it.
 */
#include "backend/ShopTickets.h"

#include <algorithm>

namespace backend {

namespace {
bool RefillOne(int64_t& count, int64_t refillEnd, int64_t now)
{
    if (count >= ShopTickets::CAP || now < refillEnd)
        return false;
    count = ShopTickets::CAP;
    return true;
}

int64_t Remaining(int64_t count, int64_t refillEnd, int64_t now)
{
    return count >= ShopTickets::CAP ? 0 : std::max<int64_t>(0, refillEnd - now);
}
} // namespace

bool ShopTickets::Refill(Account& account, int64_t now)
{
    const bool m = RefillOne(account.ticketsShopM, account.shopMRefillEnd, now);
    // Both calls run before the results are joined; a direct || would skip the second shop
    // whenever the first refilled.
    const bool r = RefillOne(account.ticketsShopR, account.shopRRefillEnd, now);
    return m || r;
}

int64_t ShopTickets::RemainingMinion(const Account& a, int64_t now)
{
    return Remaining(a.ticketsShopM, a.shopMRefillEnd, now);
}

int64_t ShopTickets::RemainingRelic(const Account& a, int64_t now)
{
    return Remaining(a.ticketsShopR, a.shopRRefillEnd, now);
}

} // namespace backend
