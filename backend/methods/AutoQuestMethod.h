#pragma once
// "auto_quest": the automation of the player's next gold quest for dia. The
// request names no quest, so the server cannot know which one is next (gold
// automations never reach it); it accepts exactly the automation prices of
// the quest table and refuses any other, so no made-up price passes. The
// reply's gate key "auto_quest" is sent only when the spending succeeded.
#include "backend/RequestContext.h"

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace backend {

class AutoQuestMethod {
public:
    // The dia price of automating quest 0, 1, ... (the quest sheet's
    // AutoCostDia column; a test compares them with the built data).
    static constexpr std::array<int64_t, 20> PRICES = {50,  75,  100, 125, 150, 175, 200, 225, 250, 275,
                                                       300, 325, 350, 375, 400, 425, 450, 475, 500, 525};

    static bool IsPrice(int64_t useDia);
    static nlohmann::json Handle(RequestContext& ctx);
};

} // namespace backend
