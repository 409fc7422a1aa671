/*
 * Reads a picture from disk inside Fetch itself and leaves only the delivery of bytes or error to
 * ServiceDelay.
 */
#include "platform/PictureFetcher.h"

#include <string_view>

#include "engine/FileUtil.h"
#include "platform/ServiceDelay.h"

namespace platform {

void PictureFetcher::Fetch(const std::string& url, Done done)
{
    constexpr std::string_view FILE_SCHEME = "file://";
    bool ok = false;
    std::vector<uint8_t> bytes;
    std::string error;
    if (std::string_view(url).substr(0, FILE_SCHEME.size()) != FILE_SCHEME) {
        error = "no network access";
    } else if (auto text = engine::read_file(url.substr(FILE_SCHEME.size())); !text) {
        error = "cannot read the picture";
    } else if (text->size() > MAX_BYTES) {
        error = "picture too large";
    } else {
        bytes.assign(text->begin(), text->end());
        ok = true;
    }
    // Without mutable the captured bytes would be const and the move into done would copy them.
    ServiceDelay::After(0.0, [done = std::move(done), ok, bytes = std::move(bytes), error]() mutable {
        if (done)
            done(ok, std::move(bytes), error);
    });
}

} // namespace platform
