#pragma once
// The app-store stand-in for the shop's cash entries. There is no store
// here, so nothing is ever charged: a purchase is approved only while the
// settings allow it (off by default; tests and a deployment that wants the
// cash entries turn it on), and every outcome is logged. An approval carries
// a fresh order id, which the backend credits once. Every Purchase reaches
// its callback exactly once, on the main loop, never inside Purchase.
#include <functional>
#include <memory>
#include <string>

namespace platform {

struct StoreSettings {
    bool approvePurchases = false;
};

struct StoreReceipt {
    bool approved = false;
    std::string productId;
    // Unique per approval; empty when refused.
    std::string orderId;
};

class AppStore {
public:
    using Completion = std::function<void(const StoreReceipt&)>;

    explicit AppStore(StoreSettings settings = {}) : m_settings(settings) {}

    void SetSettings(StoreSettings settings) { m_settings = settings; }
    const StoreSettings& Settings() const { return m_settings; }

    void Purchase(const std::string& productId, Completion done);
    // Purchases approved so far.
    int Approved() const { return m_approved; }

private:
    StoreSettings m_settings;
    int m_approved = 0;
};

} // namespace platform
