#pragma once
// A transport for client tests: records every request and answers from a
// script, in order. The completion still arrives on the main loop like any
// transport's, and the fault injection of CloudTransport applies.
#include "platform/CloudTransport.h"

#include <deque>
#include <string>
#include <vector>

namespace platform::testing {

struct ScriptedRequest {
    std::string function;
    std::string json;
};

class ScriptedTransport : public CloudTransport {
public:
    // The next request is answered with this reply text.
    void QueueReply(std::string payload);
    // The next request fails as a transport error.
    void QueueFailure(std::string error = "scripted failure");

    const std::vector<ScriptedRequest>& Requests() const { return m_requests; }
    size_t PendingScript() const { return m_script.size(); }

protected:
    // A request with no scripted answer gets no reply and ends by time-out.
    void Exchange(const std::string& function, const std::string& requestJson, ReplySink sink) override;

private:
    std::vector<ScriptedRequest> m_requests;
    std::deque<InvokeResult> m_script;
};

} // namespace platform::testing
