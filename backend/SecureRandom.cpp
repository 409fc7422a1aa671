/*
 * Reads random bytes from the kernel and can spell them as hex. HexToken draws through Bytes, so a
 * failing source throws and no partly filled value is returned.
 */
#include "backend/SecureRandom.h"

#include <stdexcept>
#include <sys/random.h>
#include <vector>

namespace backend {

std::vector<unsigned char> SecureRandom::Bytes(size_t bytes)
{
    std::vector<unsigned char> buffer(bytes);
    size_t filled = 0;
    while (filled < bytes) {
        // getrandom may deliver fewer bytes than asked, so each call continues where the last one
        // stopped.
        const ssize_t got = getrandom(buffer.data() + filled, bytes - filled, 0);
        if (got < 0) {
            // A signal interrupted the call before it delivered anything; try again.
            if (errno == EINTR)
                continue;
            throw std::runtime_error("no secure random source");
        }
        filled += static_cast<size_t>(got);
    }
    return buffer;
}

std::string SecureRandom::HexToken(size_t bytes)
{
    const std::vector<unsigned char> buffer = Bytes(bytes);
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes * 2);
    for (unsigned char b : buffer) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0xf]);
    }
    return out;
}

} // namespace backend
