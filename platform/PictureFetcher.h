#pragma once
// Fetches a picture by its address, as the profile pictures of friends are
// fetched. This build has no network access: "file://" addresses are read
// from disk and every other address fails. The result arrives on the main
// loop, never inside Fetch.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class PictureFetcher {
public:
    static constexpr size_t MAX_BYTES = 4 * 1024 * 1024;

    // ok false: `error` says why.
    using Done = std::function<void(bool ok, std::vector<uint8_t> bytes, const std::string& error)>;
    static void Fetch(const std::string& url, Done done);
};

} // namespace platform
