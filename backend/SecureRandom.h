#pragma once
// Unguessable values (account ids, launch tokens) from the operating
// system's CSPRNG; never from the game's seedable random source.
#include <cstddef>
#include <string>

namespace backend {

class SecureRandom {
public:
    // `bytes` random bytes as lower-case hex (2 characters per byte).
    static std::string HexToken(size_t bytes);
};

} // namespace backend
