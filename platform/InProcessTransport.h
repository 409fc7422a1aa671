#pragma once
// The default transport: the backend runs inside the game process, so the
// game needs no server. The backend answers inside Invoke; the completion
// still comes on a later frame.
#include "platform/CloudTransport.h"

#include <functional>
#include <memory>
#include <string>

namespace backend {
class Backend;
}

namespace platform {

class InProcessTransport : public CloudTransport {
public:
    // (function, request JSON) -> reply JSON.
    using Handler = std::function<std::string(const std::string&, const std::string&)>;

    explicit InProcessTransport(Handler handler);
    explicit InProcessTransport(std::shared_ptr<backend::Backend> backend);

protected:
    void Exchange(const std::string& function, const std::string& requestJson, ReplySink sink) override;

private:
    Handler m_handler;
};

} // namespace platform
