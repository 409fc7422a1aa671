#pragma once
// The minion and relic shop refresh tickets: at most one each, refilled
// lazily one hour after it was used.
#include "backend/Account.h"

#include <cstdint>

namespace backend {

class ShopTickets {
public:
    static constexpr int64_t CAP = 1;
    static constexpr int64_t REFILL_SECONDS = 3600;

    // Grants the refilled tickets; true when anything changed.
    static bool Refill(Account& account, int64_t now);
    // Seconds until the next ticket, 0 while the shop holds one.
    static int64_t RemainingMinion(const Account& account, int64_t now);
    static int64_t RemainingRelic(const Account& account, int64_t now);
};

} // namespace backend
