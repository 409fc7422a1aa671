#pragma once
// Unguessable values (account ids, launch tokens) from the operating
// system's CSPRNG; never from the game's seedable random source.
#include <cstddef>
#include <string>
#include <vector>

namespace backend {

class SecureRandom {
public:
    // `bytes` random bytes as lower-case hex (2 characters per byte).
    static std::string HexToken(size_t bytes);
    // `count` raw random bytes.
    static std::vector<unsigned char> Bytes(size_t count);
};

} // namespace backend
