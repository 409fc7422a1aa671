/*
 * Records each request and answers it from the front of a queue of prepared results, calling the
 * sink inside Exchange.
 */
#include "platform/testing/ScriptedTransport.h"

namespace platform::testing {

void ScriptedTransport::QueueReply(std::string payload) { m_script.push_back({true, std::move(payload), {}}); }

void ScriptedTransport::QueueFailure(std::string error) { m_script.push_back({false, {}, std::move(error)}); }

void ScriptedTransport::Exchange(const std::string& function, const std::string& requestJson, ReplySink sink)
{
    // Recorded before the script is checked, so Requests() also shows the unanswered ones.
    m_requests.push_back({function, requestJson});
    if (m_script.empty())
        return;
    InvokeResult next = std::move(m_script.front());
    m_script.pop_front();
    sink(std::move(next));
}

} // namespace platform::testing
