#include "platform/InProcessTransport.h"

#include "backend/Backend.h"

#include <stdexcept>

namespace platform {

InProcessTransport::InProcessTransport(Handler handler) : m_handler(std::move(handler))
{
    if (!m_handler)
        throw std::invalid_argument("in-process transport without a handler");
}

InProcessTransport::InProcessTransport(std::shared_ptr<backend::Backend> backend)
    : InProcessTransport([backend = std::move(backend)](const std::string& function, const std::string& json) {
          return backend->Handle(function, json);
      })
{
}

void InProcessTransport::Exchange(const std::string& function, const std::string& requestJson, ReplySink sink)
{
    sink({true, m_handler(function, requestJson), {}});
}

} // namespace platform
