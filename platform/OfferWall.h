#pragma once
// The offer-wall service stand-in (the Tapjoy client's part the game uses).
// The player's offer-wall currency is kept by the service's server, which
// here is our backend: balance and spending are requests
// "offerwall_balance" and "offerwall_spend" of "zaff_start_new" through the
// game's cloud transport; an administrator command of zubackend (or a test)
// sets the balance. The wall itself has no offers to show: showing its
// content is dismissed on the next frame.
//
// Events are the handler's callbacks; every one runs on the main loop, never
// inside the call that caused it. Spend confirmations report the amount the
// server actually spent.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/CloudTransport.h"

namespace platform {

struct OfferWallEvents {
    std::function<void(const std::string& placement, bool hasContent)> requestSucceeded;
    std::function<void(const std::string& placement, const std::string& error)> requestFailed;
    std::function<void(const std::string& placement)> contentShown;
    std::function<void(const std::string& placement)> contentDismissed;
    std::function<void(const std::string& currency, int64_t balance)> balance;
    std::function<void(const std::string& error)> balanceFailed;
    // `spent` is what the server took off the balance.
    std::function<void(const std::string& currency, int64_t spent, int64_t balance)> spent;
    std::function<void(const std::string& error)> spendFailed;
};

class OfferWall {
public:
    using UidSource = std::function<std::string()>;

    // `uid` names the player for each request.
    OfferWall(std::shared_ptr<CloudTransport> transport, UidSource uid);
    ~OfferWall();
    OfferWall(const OfferWall&) = delete;
    OfferWall& operator=(const OfferWall&) = delete;

    void SetEvents(OfferWallEvents events) { *m_events = std::move(events); }
    void ClearEvents() { *m_events = {}; }

    // A placement's content: succeeds with content unless `SetContent(false)`.
    void RequestContent(const std::string& placement);
    void ShowContent(const std::string& placement);
    void GetBalance();
    void Spend(int64_t amount);

    void SetContent(bool available) { m_hasContent = available; }

private:
    void Send(const std::string& json, std::function<void(const InvokeResult&)> done);

    std::shared_ptr<CloudTransport> m_transport;
    UidSource m_uid;
    // Shared with pending callbacks, which may outlive the service.
    std::shared_ptr<OfferWallEvents> m_events = std::make_shared<OfferWallEvents>();
    bool m_hasContent = true;
};

} // namespace platform
