/*
 * Decides which typed texts can be coupon codes and which reward numbers are allowed: "abc1234"
 * becomes "ABC1234", while "abc-123" is refused whole, not stripped of its hyphen.
 */
#include "backend/Coupon.h"

namespace backend {

std::optional<std::string> Coupon::Normalize(std::string_view typed)
{
    if (typed.size() < MIN_CODE_LENGTH || typed.size() > MAX_CODE_LENGTH)
        return std::nullopt;
    std::string code;
    code.reserve(typed.size());
    for (char c : typed) {
        // Plain range tests keep the result independent of the locale.
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!ok)
            return std::nullopt;
        code.push_back(c);
    }
    return code;
}

bool Coupon::ValidToken(int64_t token) { return (token >= 0 && token < TOKEN_MAX) || token == TOKEN_RANDOM_MINION; }

} // namespace backend
