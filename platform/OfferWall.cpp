/*
 * Sends balance and spending requests through the cloud transport and turns the replies into
 * events, while the content events are produced locally through ServiceDelay. Callbacks capture
 * the shared event table rather than the OfferWall, so they can run after it is gone. They look
 * their handler up when they fire, so SetEvents and ClearEvents also affect requests already under
 * way.
 */
#include "platform/OfferWall.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Json.h"
#include "platform/ServiceDelay.h"

namespace platform {

namespace {
constexpr const char* FUNCTION = "zaff_start_new";
constexpr const char* CURRENCY = "dia";

// The reply object when the exchange worked and the server said yes.
std::optional<engine::json::Json> Accepted(const InvokeResult& r, std::string& error)
{
    // Three gates in order: the exchange worked, the payload is a JSON object, and "result" is 1.
    // For example {"result": 0, "error_code": "x"} gives the error "x", and without a code it is
    // "refused".
    if (!r.ok) {
        error = r.error.empty() ? "no connection" : r.error;
        return std::nullopt;
    }
    auto reply = engine::json::parse(r.payload);
    if (!reply || !reply->is_object()) {
        error = "unreadable reply";
        return std::nullopt;
    }
    if (engine::json::get_int(*reply, "result") != 1) {
        error = engine::json::get_text(*reply, "error_code", "refused");
        return std::nullopt;
    }
    return reply;
}
} // namespace

OfferWall::OfferWall(std::shared_ptr<CloudTransport> transport, UidSource uid)
    : m_transport(std::move(transport)), m_uid(std::move(uid))
{
}

// Empties the table that pending callbacks share, so those firing later find no handler and do
// nothing.
OfferWall::~OfferWall() { *m_events = {}; }

void OfferWall::RequestContent(const std::string& placement)
{
    // Read now, so a SetContent before the callback runs does not change this answer.
    const bool hasContent = m_hasContent;
    ServiceDelay::After(0.0, [events = m_events, placement, hasContent] {
        if (events->requestSucceeded)
            events->requestSucceeded(placement, hasContent);
    });
}

void OfferWall::ShowContent(const std::string& placement)
{
    ServiceDelay::After(0.0, [events = m_events, placement] {
        if (events->contentShown)
            events->contentShown(placement);
        // Queued from inside the first callback, so the dismissal comes after contentShown, in a
        // callback of its own.
        ServiceDelay::After(0.0, [events, placement] {
            if (events->contentDismissed)
                events->contentDismissed(placement);
        });
    });
}

void OfferWall::GetBalance()
{
    // The uid source is asked anew for each request, so a change of player is picked up; without a
    // source the uid is empty.
    nlohmann::ordered_json req = {{"method", "offerwall_balance"}, {"uid", m_uid ? m_uid() : std::string()}};
    Send(req.dump(), [events = m_events](const InvokeResult& r) {
        std::string error;
        auto reply = Accepted(r, error);
        if (!reply) {
            if (events->balanceFailed)
                events->balanceFailed(error);
            return;
        }
        if (events->balance)
            events->balance(CURRENCY, engine::json::get_int64(*reply, "balance"));
    });
}

void OfferWall::Spend(int64_t amount)
{
    nlohmann::ordered_json req = {
        {"method", "offerwall_spend"}, {"uid", m_uid ? m_uid() : std::string()}, {"amount", amount}};
    Send(req.dump(), [events = m_events](const InvokeResult& r) {
        std::string error;
        auto reply = Accepted(r, error);
        if (!reply) {
            if (events->spendFailed)
                events->spendFailed(error);
            return;
        }
        if (events->spent)
            events->spent(CURRENCY, engine::json::get_int64(*reply, "spent"),
                          engine::json::get_int64(*reply, "balance"));
    });
}

void OfferWall::Send(const std::string& json, std::function<void(const InvokeResult&)> done)
{
    if (!m_transport) {
        // The failure is delayed too, so the caller's event does not fire inside its own call.
        // Accepted passes "no service" on as the error text.
        ServiceDelay::After(0.0, [done = std::move(done)] { done({false, {}, "no service"}); });
        return;
    }
    m_transport->Invoke(FUNCTION, json, std::move(done));
}

} // namespace platform
