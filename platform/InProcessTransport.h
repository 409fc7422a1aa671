#pragma once
// The default transport: the backend runs inside the game process, so the
// game needs no server. The handler (the code that picks the transport wraps
// the backend in one) answers inside Invoke; the completion still comes on a
// later frame.
#include "platform/CloudTransport.h"

#include <functional>
#include <string>

namespace platform {

class InProcessTransport : public CloudTransport {
public:
    // (function, request JSON) -> reply JSON.
    using Handler = std::function<std::string(const std::string&, const std::string&)>;
    struct Reply {
        std::string json;
        // A new account secret for the device, or empty.
        std::string accountSecret;
    };
    // (function, request JSON, presented account secret) -> reply: the
    // secret travels beside the JSON, as it does over HTTP.
    using SecretHandler = std::function<Reply(const std::string&, const std::string&, const std::string&)>;

    explicit InProcessTransport(Handler handler);
    explicit InProcessTransport(SecretHandler handler);

protected:
    void Exchange(const std::string& function, const std::string& requestJson, ReplySink sink) override;

private:
    SecretHandler m_handler;
};

} // namespace platform
