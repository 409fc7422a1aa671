#pragma once
// How the game reaches its cloud functions. Invoke() sends one JSON request
// to a named function; its completion ALWAYS runs later on the main loop
// (engine::post), never inside Invoke. Every request completes: a reply that
// does not come within the time-out completes as a transport failure.
//
// Delays and time-outs are measured on engine::clock().monotonic(), so tests
// that drive the clock by hand drive them too.
#include "platform/AccountSecretStore.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace platform {

struct InvokeResult {
    // False when the exchange failed: refused, lost, timed out, no reply.
    bool ok = false;
    // The function's reply text when ok.
    std::string payload;
    // Why it failed, for the log; never holds the request or reply.
    std::string error;
    // A new account secret the backend handed over with the reply. The
    // transport keeps it and clears this before the completion runs.
    std::string accountSecret = {};
};

using InvokeCompletion = std::function<void(const InvokeResult&)>;

// Fault injection for tests.
struct TransportFaults {
    // The reply is handed over no earlier than this many seconds after Invoke.
    double delaySeconds = 0.0;
    // Every exchange fails without reaching the backend.
    bool failAll = false;
    // The backend gets and serves the request, but its reply never arrives;
    // the request then ends by time-out.
    bool loseReplies = false;
};

class CloudTransport {
public:
    static constexpr double DEFAULT_TIMEOUT_SECONDS = 20.0;

    CloudTransport() = default;
    virtual ~CloudTransport() = default;
    CloudTransport(const CloudTransport&) = delete;
    CloudTransport& operator=(const CloudTransport&) = delete;

    // Main thread only.
    void Invoke(const std::string& function, const std::string& requestJson, InvokeCompletion completion);

    void SetTimeout(double seconds) { m_timeoutSeconds = seconds; }
    double Timeout() const { return m_timeoutSeconds; }
    void SetFaults(const TransportFaults& faults) { m_faults = faults; }
    const TransportFaults& Faults() const { return m_faults; }

    // Requests whose completion has not run yet.
    size_t InFlight() const { return static_cast<size_t>(*m_inFlight); }

    // Keeps the account secret in `file` (read now, written when a reply
    // brings a new one) instead of in memory only. Main thread only.
    void KeepAccountSecretIn(const std::filesystem::path& file);

protected:
    // The secret to present with the exchange being started (Exchange runs
    // inside Invoke, on the main thread).
    const std::string& AccountSecret() const { return m_secret->Value(); }

    using ReplySink = std::function<void(InvokeResult)>;

    // Starts one exchange. `sink` may be called from any thread, inside this
    // call or later, at most once; a sink called after the time-out is ignored.
    virtual void Exchange(const std::string& function, const std::string& requestJson, ReplySink sink) = 0;

private:
    double m_timeoutSeconds = DEFAULT_TIMEOUT_SECONDS;
    TransportFaults m_faults;
    // Shared with pending calls, which store a secret their reply brings.
    std::shared_ptr<AccountSecretStore> m_secret = std::make_shared<AccountSecretStore>();
    // Shared with pending calls, which may outlive the transport.
    std::shared_ptr<long> m_inFlight = std::make_shared<long>(0);
};

} // namespace platform
