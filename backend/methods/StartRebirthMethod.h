#pragma once
// "start_rebirth": the client asks the server to confirm a rebirth and sends
// the save it had before it. A double-reward rebirth costs 500 dia, settled
// by the server like any dia request (777 when the player has too few); a
// plain one costs nothing and its reply carries no "server_dia", so the
// client's unconfirmed dia stay as they are. An accepted rebirth keeps the
// save for a later rebirth code and answers "reward". The reward asked must
// be the one the server computes itself (or the tutorial's first one); any
// other is refused ("wrong_reward"). The stage may be no further than the
// stage of the save sent, which must be the account's own ("wrong_stage",
// "wrong_data").
#include "backend/RequestContext.h"

#include <cstdint>
#include <nlohmann/json.hpp>

namespace backend {

class StartRebirthMethod {
public:
    static constexpr int64_t DOUBLE_PRICE = 500;
    // Asked once, by the first rebirth the tutorial makes.
    static constexpr int64_t FIRST_REBIRTH_MEDALS = 1000;

    static nlohmann::json Handle(RequestContext& ctx);
};

} // namespace backend
