#pragma once
// The refresh button of a random shop (minion or relic): with a ticket, the
// ticket redraws (through the server once it synchronised the account this
// run, else at once); without one, the diamond confirmation at the given
// price, whose confirm redraws through the server or locally for the
// diamonds. The shop supplies its own steps; each is called only while the
// shop lives (the caller's hooks test their own weak handle).
#include <cstdint>
#include <functional>

#include "state/LocalUserEnums.h"

class ShopRefreshFlow {
public:
    struct Hooks {
        // Sends the shop's ticket request with this dia price (0: the ticket).
        std::function<void(int32_t useDia)> request;
        // The local redraw.
        std::function<void()> refresh;
        // Analytics of a refresh, free or for dia.
        std::function<void(bool isFree)> record;
    };

    static void Click(TOKEN ticketToken, int32_t diaPrice, const Hooks& hooks);
};
