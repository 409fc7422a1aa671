#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

// One coupon: a code (kept only as its hash) worth an amount of a currency,
// or a random minion (token 100), usable once per account, or once at all.
struct Coupon {
    // The client's currencies 0 to 13, and its "random minion" reward.
    static constexpr int64_t TOKEN_MAX = 14;
    static constexpr int64_t TOKEN_DIAMOND = 2;
    static constexpr int64_t TOKEN_RANDOM_MINION = 100;
    // The client sends codes longer than 6 characters, and its keypad takes
    // at most 19.
    static constexpr size_t MIN_CODE_LENGTH = 7;
    static constexpr size_t MAX_CODE_LENGTH = 19;

    std::string codeHash;
    int64_t token = 0;
    int64_t value = 0;
    std::optional<int64_t> expiresAt;
    // True: the first account to use it uses it up.
    bool globalOnce = false;
    int64_t uses = 0;

    // The code in its stored spelling (ASCII letters upper-cased), or nothing
    // when it cannot be a coupon code (length, characters other than ASCII
    // letters and digits).
    static std::optional<std::string> Normalize(std::string_view typed);
    static bool ValidToken(int64_t token);
};

} // namespace backend
