#pragma once
// The tutorial's dia gifts: an "add_dia" that names a tutorial step ("tuto")
// asks for that step's 500 dia. The server grants each step's gift once per
// account, at the first request; asking again is refused and adds nothing
// (a grant whose reply was lost is already in the count).
#include "backend/RequestContext.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace backend {

class TutorialGifts {
public:
    static constexpr int64_t GIFT_DIA = 500;
    static constexpr const char* SOURCE = "tutorial";

    // The steps that end with a gift.
    static bool HasGift(int64_t step);
    static nlohmann::json Handle(RequestContext& ctx);
};

} // namespace backend
