#pragma once
// A mail as an administrator writes it, checked before it is stored: texts
// of bounded length, a known message type, rewards in a known currency with
// a positive amount (or no second reward). Refusals name the field.
#include "backend/Mail.h"

#include <cstdint>
#include <optional>
#include <string>

namespace backend {

struct MailDraft {
    static constexpr size_t MAX_TITLE_BYTES = 200;
    static constexpr size_t MAX_TEXT_BYTES = 2000;
    static constexpr int64_t MAX_REWARD = 1'000'000;
    static constexpr int64_t MAX_LVER = 1'000'000;

    int64_t msgType = Mail::TYPE_PLAIN;
    int64_t lver = 0;
    std::string title;
    std::string txt;
    int64_t r0Token = Mail::TOKEN_NONE;
    int64_t r0Value = 0;
    int64_t r1Token = Mail::TOKEN_NONE;
    int64_t r1Value = 0;
    // Seconds the mail stays offered; none: until taken.
    std::optional<int64_t> lifetimeSeconds;

    // Empty when the draft may be sent, else what is wrong with it.
    std::string Problem() const;
};

} // namespace backend
