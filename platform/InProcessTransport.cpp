/*
 * Serves requests by calling a handler directly inside Exchange, so the result is stored before
 * Invoke posts the first Poll. A standard exception from the handler is caught in Invoke and
 * becomes a failed result.
 */
#include "platform/InProcessTransport.h"

#include <stdexcept>

namespace platform {

InProcessTransport::InProcessTransport(Handler handler)
{
    // Checked before wrapping, because the lambda below would make m_handler non-empty even around
    // an empty handler.
    if (!handler)
        throw std::invalid_argument("in-process transport without a handler");
    // Adapts a handler that knows no secrets: the secret is ignored and an empty one returned, so
    // the stored secret stays.
    m_handler = [handler = std::move(handler)](const std::string& function, const std::string& json,
                                               const std::string&) { return Reply{handler(function, json), {}}; };
}

InProcessTransport::InProcessTransport(SecretHandler handler) : m_handler(std::move(handler))
{
    if (!m_handler)
        throw std::invalid_argument("in-process transport without a handler");
}

void InProcessTransport::Exchange(const std::string& function, const std::string& requestJson, ReplySink sink)
{
    Reply reply = m_handler(function, requestJson, AccountSecret());
    sink({true, std::move(reply.json), {}, std::move(reply.accountSecret)});
}

} // namespace platform
