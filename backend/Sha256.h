#pragma once
// SHA-256 through libcrypto, for values the server must recognise but never
// keep in the clear (transfer and rebirth codes).
#include <string>
#include <string_view>

namespace backend {

class Sha256 {
public:
    // The digest as 64 lower-case hex characters.
    static std::string Hex(std::string_view text);
};

} // namespace backend
