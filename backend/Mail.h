#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace backend {

// One row of `mails`: a gift to one account with up to two currency rewards.
struct Mail {
    // The client's message types; any other value is a plain mail.
    static constexpr int64_t TYPE_PLAIN = 0;
    static constexpr int64_t TYPE_WEEK_LEAGUE = 1;
    static constexpr int64_t TYPE_EVENT = 2;
    static constexpr int64_t TYPE_LEAGUE_REWARD = 3;
    // The currency numbers of the client (GOLD 0 .. MATERIAL_4 13), and the
    // "no second reward" mark.
    static constexpr int64_t TOKEN_NONE = -1;
    static constexpr int64_t TOKEN_DIAMOND = 2;
    static constexpr int64_t TOKEN_MAX = 14;

    std::string msgid;
    std::string uid;
    int64_t msgType = TYPE_PLAIN;
    int64_t lver = 0;
    // Shown only for plain mails; the client words the other types itself.
    std::string title;
    std::string txt;
    int64_t r0Token = TOKEN_NONE;
    int64_t r0Value = 0;
    int64_t r1Token = TOKEN_NONE;
    int64_t r1Value = 0;
    int64_t ctime = 0;
    std::optional<int64_t> expiresAt;
    std::optional<int64_t> takenAt;

    // The dia this mail pays when taken.
    int64_t Dia() const;
};

} // namespace backend
