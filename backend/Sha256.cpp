/*
 * Hashes text in one libcrypto call and writes the digest as hex, throwing if the call fails.
 */
#include "backend/Sha256.h"

#include <openssl/evp.h>
#include <stdexcept>

namespace backend {

std::string Sha256::Hex(std::string_view text)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("sha-256 failed");
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (unsigned int i = 0; i < size; ++i) {
        // High half first, so the byte 0xa7 becomes "a7" and a small byte keeps its leading zero.
        out.push_back(digits[digest[i] >> 4]);
        out.push_back(digits[digest[i] & 0xf]);
    }
    return out;
}

} // namespace backend
