/*
 * Carries each request from Invoke to its completion in a shared PendingCall. Invoke copies the
 * current settings into it, starts Exchange and posts Poll; the reply side stores its result under
 * the mutex, and Poll posts itself again until that result is due or the time-out has passed.
 * Shared ownership keeps the call's data alive even after the transport is gone.
 */
#include "platform/CloudTransport.h"

#include "engine/Clock.h"
#include "engine/MainLoop.h"

#include <mutex>
#include <optional>

namespace platform {

namespace {
// One request between Invoke and its completion. The reply side (any thread)
// only stores the result; the main loop decides when it is delivered.
struct PendingCall {
    std::mutex mutex;
    std::optional<InvokeResult> arrived;
    bool loseReply = false;
    double startedAt = 0.0;
    double delay = 0.0;
    double timeout = 0.0;
    InvokeCompletion completion;
    std::shared_ptr<long> inFlight;
    std::shared_ptr<AccountSecretStore> secret;

    void Store(InvokeResult result)
    {
        std::lock_guard lock(mutex);
        // The first result wins. With loseReply set even a failure is dropped, so the call can end
        // only by time-out.
        if (!loseReply && !arrived)
            arrived = std::move(result);
    }

    static void KeepSecret(PendingCall& call, InvokeResult& result)
    {
        if (result.ok && !result.accountSecret.empty())
            call.secret->Replace(result.accountSecret);
        result.accountSecret.clear();
    }

    // Runs on the main loop each frame until the call is delivered.
    static void Poll(const std::shared_ptr<PendingCall>& call)
    {
        const double elapsed = engine::clock().monotonic() - call->startedAt;
        std::optional<InvokeResult> deliver;
        {
            std::lock_guard lock(call->mutex);
            // With a delay of 2 and a time-out of 20, a reply stored at 0.5 s waits until 2 s; one
            // first seen at 20 s is passed over and the call times out.
            if (call->arrived && elapsed >= call->delay && elapsed < call->timeout)
                deliver = std::move(call->arrived);
        }
        if (!deliver && elapsed >= call->timeout)
            deliver = InvokeResult{false, {}, "timed out"};
        if (!deliver) {
            engine::post([call] { Poll(call); });
            return;
        }
        // The count and the secret are settled before the completion runs, so a request started
        // inside it already presents the new secret.
        --*call->inFlight;
        KeepSecret(*call, *deliver);
        InvokeCompletion completion = std::move(call->completion);
        if (completion)
            completion(*deliver);
    }
};
} // namespace

void CloudTransport::Invoke(const std::string& function, const std::string& requestJson,
                            InvokeCompletion completion)
{
    auto call = std::make_shared<PendingCall>();
    call->startedAt = engine::clock().monotonic();
    call->delay = m_faults.delaySeconds;
    call->timeout = m_timeoutSeconds;
    call->loseReply = m_faults.loseReplies;
    call->completion = std::move(completion);
    call->inFlight = m_inFlight;
    call->secret = m_secret;
    ++*m_inFlight;

    if (m_faults.failAll) {
        // Needs no lock, as no other thread knows the call yet. Poll still applies the delay and
        // the time-out to it.
        call->arrived = InvokeResult{false, {}, "injected failure"};
    } else {
        try {
            Exchange(function, requestJson, [call](InvokeResult result) { call->Store(std::move(result)); });
        } catch (const std::exception& e) {
            // A standard exception from Exchange becomes an ordinary failed result, so the
            // completion still runs.
            call->Store({false, {}, e.what()});
        }
    }
    engine::post([call] { PendingCall::Poll(call); });
}

void CloudTransport::KeepAccountSecretIn(const std::filesystem::path& file)
{
    m_secret = std::make_shared<AccountSecretStore>(file);
}

} // namespace platform
