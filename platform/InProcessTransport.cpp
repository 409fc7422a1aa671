#include "platform/InProcessTransport.h"

#include <stdexcept>

namespace platform {

InProcessTransport::InProcessTransport(Handler handler) : m_handler(std::move(handler))
{
    if (!m_handler)
        throw std::invalid_argument("in-process transport without a handler");
}

void InProcessTransport::Exchange(const std::string& function, const std::string& requestJson, ReplySink sink)
{
    sink({true, m_handler(function, requestJson), {}});
}

} // namespace platform
